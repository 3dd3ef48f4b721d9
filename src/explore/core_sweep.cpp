#include "explore/core_sweep.h"

#include "base/number_rules.h"
#include "cost/cost_calculation.h"
#include "design/apply_press.h"
#include "design/design_calculation.h"
#include "explore/catalogue_cores.h"
#include "sheets/cleared_fields.h"

namespace ei {

namespace {

// A sweep press shows nothing, so it has no words to show.
class SweepWords : public PressWords {
public:
    std::string verdictLine(Verdict) const override { return {}; }
    std::string promptText(const Prompt&) const override { return {}; }
    std::vector<std::string> listing(const ListingFigures&) const override { return {}; }
};

SweepCell cellOf(std::string text) {
    SweepCell cell{std::move(text), std::nullopt};
    cell.value = parseNumber(cell.text);
    return cell;
}

// The fields as the sheet would show them after a finished press: each
// field's last write, or its text as pressed when the press left it alone.
class ShownFields {
public:
    ShownFields(const DesignSheet& pressed, const FinishedPress& done)
        : pressed_(pressed), last_(pressed.fields().size(), nullptr) {
        for (const FieldWrite& w : done.writes) last_[w.field] = &w;
    }

    SweepCell cell(FieldId field) const {
        const FieldWrite* w = last_[field];
        if (!w) return cellOf(pressed_.text(field));
        if (w->rule == FieldWrite::Rule::Text) return cellOf(w->text);
        return {writtenText(*w), w->value};
    }

    // A wire as "diameter×strands"; sorted by its diameter.
    SweepCell wire(std::size_t winding) const {
        const WindingFields& f = kWindingFields[winding];
        SweepCell c = cell(f.diameter);
        c.text += "×" + cell(f.strands).text;
        return c;
    }

private:
    const DesignSheet& pressed_;
    std::vector<const FieldWrite*> last_;
};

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

SweepRow rowOf(const DesignSheet& pressed, const PressResult& result, const CostSheet& cost,
               const SweepOptions& options, const Catalogue& catalogue) {
    SweepRow row;
    if (const auto* stop = std::get_if<PressStop>(&result)) {
        row.verdict = Verdict::Stopped;
        row.size = cellOf(pressed.text(kCoreSize));
        row.stack = cellOf(pressed.text(kStackHeight));
        row.stop = stop->reason;
        return row;
    }
    const FinishedPress& done = std::get<FinishedPress>(result);
    const ShownFields shown(pressed, done);
    row.verdict = done.verdict;
    row.size = shown.cell(kCoreSize);
    row.stack = shown.cell(kStackHeight);
    row.figures = done.window;
    row.B = shown.cell(kFluxDensity);
    row.N1 = shown.cell(kPrimaryTurns);
    row.primaryWire = shown.wire(0);
    float copper = done.module1.G[0];
    for (std::size_t k = 1; k <= kSecondaryCount; ++k) {
        if (!done.window.windings[k].inUse) continue;
        row.secondaryWire[k - 1] = shown.wire(k);
        copper += done.module1.G[k];
    }
    row.Pc = shown.cell(kIronLoss);
    row.Pm = shown.cell(kCopperLoss);
    row.noLoadCurrent = shown.cell(kNoLoadCurrent);
    row.temperatureRise = shown.cell(kTemperatureRise);
    row.regulation = shown.cell(kActualRegulation);
    row.K1 = shown.cell(kPrimaryFill);
    row.K2 = shown.cell(kSecondaryFill);
    row.coreWeight = shown.cell(kCoreWeight);
    row.copperWeight = cellOf(formatSingle(copper));
    const PriceList& prices = options.prices ? *options.prices : factoryDataSet().prices;
    const CostResult priced = quoteDesign(cost, done.module1, options.date, catalogue, prices, options.editedPrices);
    if (const auto* quoted = std::get_if<PricedDesign>(&priced)) row.quote = {quoted->quote.text, quoted->quote.value};
    return row;
}

// Whether the selection table's choice of this core also sets B.
bool choiceSetsFluxDensity(const Catalogue& catalogue, const std::string& size, const std::string& stack) {
    for (const CoreChoice& choice : catalogue.coreChoices) {
        if (choice.size == size && choice.stack == stack) return !choice.fluxDensity.empty();
    }
    return false;
}

}  // namespace

SweepOutcome sweepOrAsk(const DesignSheet& sheet, const Module1& module1, const CostSheet& cost,
                        const SweepOptions& options, const Catalogue& catalogue) {
    DesignSheet base = sheet;
    base.setWriteListener({});
    const std::size_t first = options.keepDiameters ? kClearedDiameterCount : 0;
    for (std::size_t i = first; i < kClearedFields.size(); ++i) base.setText(kClearedFields[i], "0");
    base.select(designOption("opt11"));

    std::vector<SweepRow> rows;
    // The automatic choice always sets a stack height: no core answers for it.
    const SweepWords words;
    PressInputs inputs{std::move(base), module1, options.date, &catalogue, &words};
    const PressResult automatic = press(inputs, options, {});
    if (const auto* question = std::get_if<PressQuestion>(&automatic)) return *question;
    const auto* chosenDesign = std::get_if<FinishedPress>(&automatic);
    const std::string autoSize = chosenDesign ? ShownFields(inputs.sheet, *chosenDesign).cell(kCoreSize).text : "0";
    const std::string autoStack = chosenDesign ? ShownFields(inputs.sheet, *chosenDesign).cell(kStackHeight).text : "";
    const bool chosen = autoSize != "0";
    if (chosen && choiceSetsFluxDensity(catalogue, autoSize, autoStack)) {
        rows.push_back(rowOf(inputs.sheet, automatic, cost, options, catalogue));
        rows.back().automaticRow = true;
    }

    for (const CatalogueCore& core : listCatalogueCores(catalogue)) {
        inputs.sheet.setText(kCoreSize, core.size);
        inputs.sheet.setText(kStackHeight, core.stack);
        const PressResult result = press(inputs, options, core.stack);
        if (const auto* question = std::get_if<PressQuestion>(&result)) return *question;
        rows.push_back(rowOf(inputs.sheet, result, cost, options, catalogue));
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
