#include "explore/core_sweep.h"

#include "base/number_rules.h"
#include "cost/cost_calculation.h"
#include "design/apply_press.h"
#include "design/design_calculation.h"
#include "explore/catalogue_cores.h"
#include "explore/silent_words.h"
#include "sheets/cleared_fields.h"

namespace ei {

namespace {

SweepCell cellOf(std::string text) {
    SweepCell cell{std::move(text), std::nullopt};
    cell.value = parseNumber(cell.text);
    return cell;
}

// A figure in the text the sheet shows it in: a double's or a single's.
SweepCell doubleCell(double value) { return {formatDouble(value), value}; }
SweepCell singleCell(float value) { return {formatSingle(value), value}; }

// The passes a finished press ran: every pass but one that stopped too hot
// ended with the fit check.
int passesOf(const FinishedPress& done) {
    return done.figures.regulation.fitCheckCount + (done.verdict == Verdict::TooHot ? 1 : 0);
}

// A wire as "diameter×strands"; sorted by its diameter. Strands of a typed
// diameter stay as typed; the press chose the others.
SweepCell wireCell(const FinishedPress& done, std::size_t winding) {
    const DesignInputs& in = done.figures.inputs;
    SweepCell c = singleCell(done.figures.windings.result[winding].bareDiameter);
    c.text += "×" + (in.wireTyped[winding] ? in.typedStrands[winding] : formatDouble(in.strands[winding]));
    return c;
}

// B as the press leaves it: from the second pass on, and whenever the core's
// default was taken, the one the turns give; after a single pass on a B of
// the selection table, that table's text (the sweep clears a typed B).
SweepCell fluxDensityCell(const FinishedPress& done, std::string_view tableFluxDensity) {
    const bool asChosen = !tableFluxDensity.empty() && passesOf(done) == 1 && !done.figures.inputs.primaryTurnsTyped;
    return asChosen ? cellOf(std::string(tableFluxDensity)) : doubleCell(done.figures.turns.B);
}

SweepCell primaryTurnsCell(const FinishedPress& done) {
    const DesignInputs& in = done.figures.inputs;
    return in.primaryTurnsTyped ? cellOf(in.primaryTurnsInput.text) : doubleCell(done.figures.turns.N1);
}

// One press of the sweep: the stack-height question is answered with the
// stack of the core swept, the 王字 section question (and any other) with
// the answer given before the sweep; without one, the question is the result.
PressResult press(const PressInputs& inputs, const SweepOptions& options, const std::string& stack) {
    std::vector<std::string> answers;
    PressResult result = pressDesign(inputs, answers);
    while (const auto* q = std::get_if<PressQuestion>(&result)) {
        if (q->kind == QuestionKind::StackHeight) answers.push_back(stack);
        else if (options.sectionAnswer) answers.push_back(*options.sectionAnswer);
        else break;
        result = pressDesign(inputs, answers);
    }
    return result;
}

// The row of a core that stopped: its size and stack, and why.
SweepRow stoppedRow(const CatalogueCore& core, const PressStop& stop) {
    SweepRow row;
    row.verdict = Verdict::Stopped;
    row.size = cellOf(core.size);
    row.stack = cellOf(core.stack);
    row.stop = stop.reason;
    return row;
}

// Every cell from the press's figures and the quote priced with its
// design. The fit figures (K1, K2, S1's regulation) come from the fit check,
// so a press that got too hot in its first pass has none.
SweepRow finishedRow(const FinishedPress& done, std::string_view tableFluxDensity, const CostSheet& cost,
                     const SweepOptions& options, const Catalogue& catalogue) {
    const PressFigures& f = done.figures;
    SweepRow row;
    row.verdict = done.verdict;
    row.size = cellOf(f.inputs.coreSize.text);
    row.stack = singleCell(done.module1.H);
    row.figures = done.window;
    row.B = fluxDensityCell(done, tableFluxDensity);
    row.N1 = primaryTurnsCell(done);
    row.primaryWire = wireCell(done, 0);
    float copper = done.module1.G[0];
    for (std::size_t k = 1; k <= kSecondaryCount; ++k) {
        if (!done.window.windings[k].inUse) continue;
        row.secondaryWire[k - 1] = wireCell(done, k);
        copper += done.module1.G[k];
    }
    row.Pc = doubleCell(f.losses.Pc);
    row.Pm = doubleCell(f.losses.Pm);
    row.noLoadCurrent = doubleCell(f.losses.noLoadCurrent);
    row.temperatureRise = doubleCell(f.losses.temperatureRise);
    if (f.regulation.fitCheckCount > 0) {
        row.regulation = doubleCell(f.regulation.regulationOf[1]);
        row.K1 = doubleCell(f.regulation.K1);
        row.K2 = doubleCell(f.regulation.K2);
    }
    row.coreWeight = singleCell(done.module1.Gc);
    row.copperWeight = cellOf(formatSingle(copper));
    const PriceList& prices = options.prices ? *options.prices : factoryDataSet().prices;
    // The wire priced with the table of the metal the press weighed.
    const CostFacts facts{done.figures.inputs.wireMetal ? done.figures.inputs.wireMetal->option : "", {}};
    const CostResult priced =
        quoteDesign(cost, done.module1, options.date, catalogue, prices, options.editedPrices, facts);
    if (const auto* quoted = std::get_if<PricedDesign>(&priced)) row.quote = {quoted->quote.text, quoted->quote.value};
    return row;
}

// The selection table's choice of this core, when there is one.
const CoreChoice* choiceOf(const Catalogue& catalogue, const std::string& size, const std::string& stack) {
    for (const CoreChoice& choice : catalogue.coreChoices) {
        if (choice.sizeText == size && choice.stackText == stack) return &choice;
    }
    return nullptr;
}

}  // namespace

SweepRow sweepRowOf(const FinishedPress& done, const CostSheet& cost, const SweepOptions& options,
                    const Catalogue& catalogue) {
    return finishedRow(done, {}, cost, options, catalogue);
}

SweepOutcome sweepOrAsk(const DesignSheet& sheet, const Module1& module1, const CostSheet& cost,
                        const SweepOptions& options, const Catalogue& catalogue) {
    DesignSheet base = sheet;
    base.setWriteListener({});
    const std::size_t first = options.keepDiameters ? kClearedDiameterCount : 0;
    for (std::size_t i = first; i < kClearedFields.size(); ++i) base.setText(kClearedFields[i], "0");
    base.select(designOption("opt11"));

    const std::vector<CatalogueCore> cores = listCatalogueCores(catalogue);
    std::vector<SweepRow> rows;
    rows.reserve(cores.size() + 1);  // a row is large: not moved again as the table grows
    // The automatic choice always sets a stack height: no core answers for it.
    const SilentWords words;
    const PressInputs inputs{base, module1, options.date, &catalogue, &words};
    const PressResult automatic = press(inputs, options, {});
    if (const auto* question = std::get_if<PressQuestion>(&automatic)) return *question;
    const auto* chosenDesign = std::get_if<FinishedPress>(&automatic);
    const std::string autoSize = chosenDesign ? chosenDesign->figures.inputs.coreSize.text : "0";
    const std::string autoStack = chosenDesign ? formatSingle(chosenDesign->module1.H) : "";
    const bool chosen = autoSize != "0";
    const CoreChoice* choice = chosen ? choiceOf(catalogue, autoSize, autoStack) : nullptr;
    if (choice && !choice->fluxDensityText.empty()) {
        rows.push_back(finishedRow(*chosenDesign, choice->fluxDensityText, cost, options, catalogue));
        rows.back().automaticRow = true;
    }

    for (const CatalogueCore& core : cores) {
        base.setText(kCoreSize, core.size);
        base.setText(kStackHeight, core.stack);
        const PressResult result = press(inputs, options, core.stack);
        if (const auto* question = std::get_if<PressQuestion>(&result)) return *question;
        if (const auto* done = std::get_if<FinishedPress>(&result)) {
            rows.push_back(sweepRowOf(*done, cost, options, catalogue));
        } else {
            rows.push_back(stoppedRow(core, std::get<PressStop>(result)));
        }
        rows.back().automaticChoice = chosen && core.size == autoSize && core.stack == autoStack;
    }
    return rows;
}

std::vector<SweepRow> sweepCores(const DesignSheet& sheet, const Module1& module1, const CostSheet& cost,
                                 const SweepOptions& options, const Catalogue& catalogue) {
    SweepOptions answered = options;
    if (!answered.sectionAnswer) answered.sectionAnswer = "0";
    return std::get<std::vector<SweepRow>>(sweepOrAsk(sheet, module1, cost, answered, catalogue));
}

}  // namespace ei
