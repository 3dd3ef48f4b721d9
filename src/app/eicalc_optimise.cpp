/*
 * Reads the values of the --optimise flags into a request, runs the search and prints what it
 * found. readOptimiseRequest passes each flag to a reader that writes into the request; the first
 * bad value is told on the error stream and the whole request is dropped. optimiseSheet then lays
 * the limits asked for over the sheet's defaults, calls optimiseOrder and writes the rows as CSV
 * to one stream and the counts to the other, so the CSV can be redirected by itself.
 */
#include "app/eicalc_optimise.h"

#include <charconv>
#include <ostream>

#include "base/number_rules.h"
#include "dataset/csv.h"
#include "explore/optimise_search.h"
#include "words/field_words.h"

namespace ei {

namespace {

// clang-format off
constexpr std::string_view kOptimiseFlags[] = {"--limit", "--metals", "--shapes", "--b-min", "--b-step", "--jobs"};
// These sixteen names must keep the order in which writeOptimiseCsv lists its values.
constexpr std::string_view kOptimiseHeader[] = {
    "size", "stack", "B", "metal", "shape", "section", "cost", "loss", "rise", "regulation", "efficiency",
    "noload", "weight", "K1", "K2", "front",
};
// clang-format on
constexpr unsigned kMostJobs = 1024;

// The items of a comma-separated list; an empty item is kept (and refused).
std::vector<std::string> splitList(const std::string& text) {
    // There is one item more than there are commas: "cu," gives "cu" and "", and an empty text
    // gives one empty item.
    std::vector<std::string> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        items.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return items;
        start = comma + 1;
    }
}

// Returns false so that a reader can report and fail in one return statement.
bool refuse(std::ostream& err, const std::string& flag, const std::string& why) {
    err << "eicalc: " << flag << ": " << why << '\n';
    return false;
}

// "rise=K,regulation=P,…,layers=1"; rise and regulation may be "off".
bool readLimits(const std::string& text, OptimiseRequest& r, std::ostream& err) {
    for (const std::string& item : splitList(text)) {
        // Without "=" the whole item is the name and the value is empty, so a bare "layers" is
        // refused below for having neither 0 nor 1.
        const std::size_t eq = item.find('=');
        const std::string name = item.substr(0, eq), value = eq == std::string::npos ? "" : item.substr(eq + 1);
        // This item chooses what the regulation is measured against and is no limit itself, so it
        // is handled before the lookup. With any other value it goes on to that lookup.
        if (name == "regulation-of" && (value == "load" || value == "no-load")) {
            r.regulationOfLoad = value == "load";
            continue;
        }
        const auto limit = limitNamed(name);
        // Fit has a name among the limits but no value that could be set.
        if (!limit || *limit == OptimiseLimit::Fit)
            return refuse(
                err, "--limit",
                "“" + item + "” 不是可用的限制（rise、regulation、efficiency、noload、weight、layers、regulation-of）");
        // "On" is stored as 1 and "off" as no value, since limitsOf only asks whether there is
        // one.
        if (*limit == OptimiseLimit::Layers) {
            if (value != "0" && value != "1") return refuse(err, "--limit", "“" + item + "” 应为 layers=1 或 layers=0");
            r.limits.emplace_back(*limit, value == "1" ? std::optional<double>(1) : std::nullopt);
            continue;
        }
        // An empty value lifts the limit: limitsOf writes it over the default. The other limits
        // have no "off", and their text goes to the number test.
        if (value == "off" && (*limit == OptimiseLimit::Rise || *limit == OptimiseLimit::Regulation)) {
            r.limits.emplace_back(*limit, std::nullopt);
            continue;
        }
        const auto number = parseNumber(value);
        if (!number || *number < 0) return refuse(err, "--limit", "“" + item + "” 的值不是不小于 0 的数字");
        r.limits.emplace_back(*limit, number);
    }
    return true;
}

template <class T>
bool readNames(const std::string& flag, const std::string& text, std::optional<T> (*named)(std::string_view),
               std::vector<T>& into, std::ostream& err) {
    // Cleared first, so the list replaces the default, and a repeated flag replaces the earlier
    // list. A bad name leaves the list half filled, which does no harm because the caller drops
    // the request.
    into.clear();
    for (const std::string& item : splitList(text)) {
        const auto value = named(item);
        if (!value) return refuse(err, flag, "“" + item + "” 不是可选的名称");
        into.push_back(*value);
    }
    return true;
}

bool readRange(const std::string& flag, const std::string& text, double low, double high, double& into,
               std::ostream& err) {
    const auto number = parseNumber(text);
    // Both ends of the range are allowed, and `into` keeps its old value when the text is refused.
    if (!number || *number < low || *number > high)
        return refuse(err, flag, "“" + text + "” 不在 " + formatDouble(low) + " 到 " + formatDouble(high) + " T 之间");
    into = *number;
    return true;
}

bool readJobs(const std::string& text, unsigned& into, std::ostream& err) {
    unsigned n = 0;
    // from_chars stops at the first character that is no digit, so "8x" fails the end test. A
    // number too large for unsigned is read to its end but leaves `n` at 0, and the test for less
    // than 1 refuses it.
    const auto end = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || end.ptr != text.data() + text.size() || n < 1 || n > kMostJobs)
        return refuse(err, "--jobs", "“" + text + "” 不是 1 到 " + std::to_string(kMostJobs) + " 的整数");
    into = n;
    return true;
}

OptimiseLimits limitsOf(const OptimiseRequest& request, const OptimisedOrder& order) {
    OptimiseLimits limits = defaultLimits(order.sheet, order.settings);
    if (request.regulationOfLoad) limits.regulationOfLoad = *request.regulationOfLoad;
    // Applied in the order given, so the last one wins: "rise=50,rise=off" leaves no rise limit.
    for (const auto& [limit, value] : request.limits) {
        switch (limit) {
            case OptimiseLimit::Rise:
                limits.rise = value;
                break;
            case OptimiseLimit::Regulation:
                limits.regulation = value;
                break;
            case OptimiseLimit::Efficiency:
                limits.efficiency = value;
                break;
            case OptimiseLimit::NoLoad:
                limits.noLoad = value;
                break;
            case OptimiseLimit::Weight:
                limits.weight = value;
                break;
            case OptimiseLimit::Layers:
                limits.layers = value.has_value();
                break;
            // Neither holds a value to set. They are named instead of covered by a default branch,
            // so a compiler can warn when a new limit has no case.
            case OptimiseLimit::Fit:
            case OptimiseLimit::Count:
                break;
        }
    }
    return limits;
}

}  // namespace

bool isOptimiseFlag(std::string_view flag) {
    for (std::string_view f : kOptimiseFlags) {
        if (f == flag) return true;
    }
    return false;
}

std::optional<OptimiseRequest> readOptimiseRequest(const std::vector<std::pair<std::string, std::string>>& values,
                                                   std::ostream& err) {
    OptimiseRequest r;
    for (const auto& [flag, text] : values) {
        // A flag that matches no branch leaves this true and is passed over, so a name added to
        // kOptimiseFlags needs a branch here as well.
        bool ok = true;
        if (flag == "--limit") ok = readLimits(text, r, err);
        else if (flag == "--metals") ok = readNames(flag, text, metalNamed, r.space.metals, err);
        else if (flag == "--shapes") ok = readNames(flag, text, shapeNamed, r.space.shapes, err);
        else if (flag == "--b-min")
            ok = readRange(flag, text, kLowestFluxDensity, kHighestFluxDensity, r.space.lowestB, err);
        else if (flag == "--b-step")
            ok = readRange(flag, text, kSmallestFluxStep, kLargestFluxStep, r.space.stepB, err);
        else if (flag == "--jobs") ok = readJobs(text, r.jobs, err);
        if (!ok) return std::nullopt;
    }
    return r;
}

void writeOptimiseCsv(std::ostream& out, const std::vector<OptimiseRow>& rows) {
    // The header is written even when no design was found. A candidate without a section gets an
    // empty field in its row.
    out << csvRecord({std::begin(kOptimiseHeader), std::end(kOptimiseHeader)});
    for (const OptimiseRow& row : rows) {
        const Candidate& c = row.candidate;
        out << csvRecord({c.size, c.stack, formatDouble(c.B), std::string(metalName(c.metal)),
                          std::string(shapeName(c.shape)), c.section ? std::to_string(*c.section) : "",
                          formatDouble(row.cost), formatDouble(row.loss), formatDouble(row.rise),
                          formatDouble(row.regulation), formatDouble(row.efficiency), formatDouble(row.noLoad),
                          formatDouble(row.weight), formatDouble(row.K1), formatDouble(row.K2), row.front ? "1" : "0"});
    }
}

int optimiseSheet(const OptimiseRequest& request, const OptimisedOrder& order, std::ostream& out, std::ostream& err) {
    const Module1 module1;
    const OptimiseOrder searched{order.sheet,        module1,        order.cost, order.catalogue, order.dataSet.prices,
                                 order.editedPrices, order.settings, false,      order.date};
    const OptimiseLimits limits = limitsOf(request, order);
    const OptimiseResult result = optimiseOrder(searched, request.space, limits, request.jobs);
    // Tested before anything goes to `out`, so a refused cost sheet leaves the output empty.
    if (result.refused) {
        err << "eicalc: cost: " << costRefusalMessage(*result.refused) << '\n';
        return 2;
    }
    writeOptimiseCsv(out, result.rows);
    err << "tried=" << result.counts.tried << "\nfeasible=" << result.counts.feasible << '\n';
    // One index serves the enumeration, the names and the failure counts, so all three must keep
    // the same order. Limits not in force get no line.
    for (std::size_t l = 0; l < kOptimiseLimitCount; ++l) {
        if (limits.inForce(static_cast<OptimiseLimit>(l)))
            err << "failed-" << kOptimiseLimitNames[l] << '=' << result.counts.failed[l] << '\n';
    }
    return 0;
}

}  // namespace ei
