#include "explore/optimise_search.h"

#include <algorithm>
#include <iterator>
#include <thread>
#include <utility>
#include <variant>

#include "base/number_rules.h"
#include "cost/cost_calculation.h"
#include "design/design_calculation.h"
#include "documents/winding_card.h"
#include "explore/cost_front.h"
#include "explore/silent_words.h"
#include "explore/worker_pool.h"
#include "sheets/cleared_fields.h"

namespace ei {

namespace {

constexpr std::size_t kChunk = 8;  // candidates a worker takes at a time

// What one candidate came to: its row when feasible, the limits it failed,
// or the price that refused.
struct Outcome {
    std::optional<OptimiseRow> row;
    std::array<bool, kOptimiseLimitCount> failed{};
    std::optional<FieldComplaint> refused;
};

double shownSingle(float value) { return *parseNumber(formatSingle(value)); }

// The largest regulation of the outputs in use [%].
double largestRegulation(const PressFigures& f, bool ofLoad) {
    double largest = 0;
    for (std::size_t k = 1; k <= f.inputs.secondariesInUse; ++k) {
        const double U0 = f.regulation.noLoadVoltage[k], U = f.regulation.loadVoltage[k];
        const double r = !ofLoad ? f.regulation.regulationOf[k] : U > 0 ? (U0 - U) / U * 100 : 0;
        largest = k == 1 ? r : std::max(largest, r);
    }
    return largest;
}

// Core and copper of the windings in use, as the sheet shows them [g].
double totalWeight(const FinishedPress& done) {
    double grams = shownSingle(done.module1.Gc) * 1000 + shownSingle(done.module1.G[0]);
    for (std::size_t k = 1; k <= kSecondaryCount; ++k) {
        if (done.window.windings[k].inUse) grams += shownSingle(done.module1.G[k]);
    }
    return grams;
}

bool layersPass(const FinishedPress& done, const DocumentSettings& settings) {
    const WindingCard card = windingCardOf(done, settings);
    return std::all_of(card.sections.begin(), card.sections.end(),
                       [](const CardSection& s) { return s.complete && !s.overLimit; });
}

// The figures of a finished press in the row, and the limits they fail.
void checkLimits(const FinishedPress& done, const OptimiseOrder& order, const OptimiseLimits& limits, OptimiseRow& row,
                 std::array<bool, kOptimiseLimitCount>& failed) {
    const PressFigures& f = done.figures;
    row.loss = f.losses.Pm + f.losses.Pc;
    row.rise = f.losses.temperatureRise;
    row.regulation = largestRegulation(f, limits.regulationOfLoad);
    const double input = f.inputs.P2 + row.loss;
    row.efficiency = input > 0 ? f.inputs.P2 / input * 100 : 0;
    row.noLoad = f.losses.noLoadCurrent;
    row.weight = totalWeight(done);
    row.K1 = f.regulation.K1;
    row.K2 = f.regulation.K2;
    const auto fail = [&failed](OptimiseLimit limit, bool bad) { failed[static_cast<std::size_t>(limit)] = bad; };
    fail(OptimiseLimit::Rise, limits.rise && row.rise > *limits.rise);
    fail(OptimiseLimit::Regulation, limits.regulation && row.regulation > *limits.regulation);
    fail(OptimiseLimit::Efficiency, limits.efficiency && row.efficiency < *limits.efficiency);
    fail(OptimiseLimit::NoLoad, limits.noLoad && row.noLoad > *limits.noLoad);
    fail(OptimiseLimit::Weight, limits.weight && row.weight > *limits.weight);
    fail(OptimiseLimit::Layers, limits.layers && !layersPass(done, order.settings));
}

// One worker's copies of the order's sheets: the cleared design sheet and
// the cost sheet whose copper prices the price list fills for each wire.
struct Worker {
    DesignSheet sheet;
    CostSheet cost;
    SilentWords words;
};

Outcome evaluate(Worker& w, const Candidate& candidate, std::size_t index, const OptimiseOrder& order,
                 const OptimiseLimits& limits) {
    Outcome out;
    typeCandidate(w.sheet, candidate, order.keepDiameters);
    const PressInputs inputs{w.sheet, order.module1, order.date, &order.catalogue, &w.words};
    const PressResult result =
        pressAnswering(inputs, [&candidate](const PressQuestion& q) { return answerCandidate(q, candidate); });
    const auto* done = std::get_if<FinishedPress>(&result);
    if (!done || done->verdict != Verdict::Fits) {
        out.failed[static_cast<std::size_t>(OptimiseLimit::Fit)] = true;
        return out;
    }
    OptimiseRow row{index, candidate};
    checkLimits(*done, order, limits, row, out.failed);
    if (std::find(out.failed.begin(), out.failed.end(), true) != out.failed.end()) return out;
    const CostFacts facts{done->figures.inputs.wireMetal ? done->figures.inputs.wireMetal->option : "", {}};
    const CostResult priced =
        quoteDesign(w.cost, done->module1, order.date, order.catalogue, order.prices, order.editedPrices, facts);
    if (const auto* complaint = std::get_if<FieldComplaint>(&priced)) {
        out.refused = *complaint;
        return out;
    }
    row.cost = std::get<PricedDesign>(priced).quote.value;
    out.row = std::move(row);
    return out;
}

// The copies a worker starts from.
Worker makeWorker(const OptimiseOrder& order) {
    Worker w{order.sheet, order.cost, {}};
    w.sheet.setWriteListener({});
    w.sheet.setUndoListener({});
    w.cost.setWriteListener({});
    w.cost.setUndoListener({});
    // A price typed for the sheet's old wire is not carried over.
    for (const CostRowFields& row : kCostRows) w.cost.setText(row.price, "0");
    return w;
}

// What one worker found: its feasible rows, its count of each limit failed,
// and the first refusal of a price in the candidates' order.
struct Tally {
    std::vector<OptimiseRow> rows;
    std::array<std::size_t, kOptimiseLimitCount> failed{};
    std::optional<std::pair<std::size_t, FieldComplaint>> refused;  // at that candidate

    void take(Outcome&& o, std::size_t index) {
        for (std::size_t l = 0; l < kOptimiseLimitCount; ++l) failed[l] += o.failed[l] ? 1 : 0;
        if (o.refused && (!refused || index < refused->first)) refused.emplace(index, std::move(*o.refused));
        if (o.row) rows.push_back(std::move(*o.row));
    }
};

// The workers' tallies as one result: the ranking's last tie-break is the
// candidate's place in the list, so the result is the same whichever worker
// found which row.
OptimiseResult gather(std::vector<Tally>& tallies, std::size_t tried) {
    OptimiseResult result;
    result.counts.tried = tried;
    std::size_t feasible = 0;
    for (const Tally& t : tallies) feasible += t.rows.size();
    result.rows.reserve(feasible);
    const std::pair<std::size_t, FieldComplaint>* refused = nullptr;
    for (Tally& t : tallies) {
        for (std::size_t l = 0; l < kOptimiseLimitCount; ++l) result.counts.failed[l] += t.failed[l];
        if (t.refused && (!refused || t.refused->first < refused->first)) refused = &*t.refused;
        std::move(t.rows.begin(), t.rows.end(), std::back_inserter(result.rows));
    }
    if (refused) {
        result.refused = refused->second;
        result.rows.clear();
    }
    result.counts.feasible = result.rows.size();
    rankRows(result.rows);
    markFront(result.rows);
    return result;
}

}  // namespace

void typeCandidate(DesignSheet& sheet, const Candidate& candidate, bool keepDiameters) {
    const std::size_t first = keepDiameters ? kClearedDiameterCount : 0;
    for (std::size_t i = first; i < kClearedFields.size(); ++i) sheet.setText(kClearedFields[i], "0");
    sheet.setText(kCoreSize, candidate.size);
    sheet.setText(kStackHeight, candidate.stack);
    sheet.setText(kFluxDensity, formatDouble(candidate.B));
    sheet.select(kWireMaterial, metalOption(candidate.metal));
    sheet.select(kSharedWindowBobbin.group, shapeOption(candidate.shape));
}

std::string answerCandidate(const PressQuestion& question, const Candidate& candidate) {
    if (question.kind == QuestionKind::SectionChoice)
        return candidate.section ? std::to_string(*candidate.section) : "";
    if (question.kind != QuestionKind::BobbinSize) return {};
    // The size the press showed for the prompt it asks.
    for (auto e = question.surface.rbegin(); e != question.surface.rend(); ++e) {
        if (e->kind == SurfaceEvent::Kind::BuiltInSize && e->caption == question.asked.kind)
            return formatDoubleExactly(e->value);
    }
    return {};
}

OptimiseResult optimiseOrder(const OptimiseOrder& order, const OptimiseSpace& space, const OptimiseLimits& limits,
                             unsigned jobs, OptimiseControl* control) {
    const OptimiseShape sheetShape =
        shapeOfOption(order.sheet.text(kSharedWindowBobbin.group)).value_or(OptimiseShape::Equal);
    const std::vector<Candidate> candidates = listCandidates(space, order.catalogue, sheetShape);
    if (control) control->total = candidates.size();
    if (jobs == 0) jobs = std::max(1u, std::thread::hardware_concurrency());
    jobs = static_cast<unsigned>(std::min<std::size_t>(jobs, std::max<std::size_t>(1, candidates.size() / kChunk)));
    std::vector<Tally> tallies(jobs);
    std::atomic<std::size_t> next{0};
    std::atomic<unsigned> started{0};
    std::atomic<bool> stopped{false};
    const auto work = [&] {
        Tally& tally = tallies[started.fetch_add(1)];
        Worker w = makeWorker(order);
        for (;;) {
            const std::size_t first = next.fetch_add(kChunk);
            if (first >= candidates.size()) return;
            const std::size_t end = std::min(first + kChunk, candidates.size());
            for (std::size_t i = first; i < end; ++i) {
                if (control && control->cancel.load(std::memory_order_relaxed)) {
                    stopped = true;
                    return;
                }
                tally.take(evaluate(w, candidates[i], i, order, limits), i);
            }
            // Told once a chunk: the workers do not share the count's cache line at every candidate.
            if (control) control->done.fetch_add(end - first, std::memory_order_relaxed);
        }
    };
    WorkerPool::shared().run(jobs, work);
    if (stopped) {
        OptimiseResult cancelled;
        cancelled.cancelled = true;
        return cancelled;
    }
    return gather(tallies, candidates.size());
}

}  // namespace ei
