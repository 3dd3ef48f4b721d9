#include "explore/core_sweep.h"

#include "base/number_rules.h"
#include "cost/cost_calculation.h"
#include "design/design_calculation.h"
#include "explore/catalogue_cores.h"
#include "sheets/cleared_fields.h"

namespace ei {

namespace {

// Services of a sweep press: nothing shown, nothing printed, no prompt but
// the 王字 section question, which gets the answer given before the sweep.
class SweepServices : public WindowServices {
public:
    SweepServices(const std::string& sectionAnswer, const std::string& date) : answer_(sectionAnswer), date_(date) {}
    void sheetPrint(const std::string&) override {}
    void clearSurface() override {}
    void setSurfaceFontSize(int) override {}
    void keepSurface() override {}
    void restoreSurface() override {}
    std::string promptNumber(const std::string&) override { return answer_; }
    void printerPrint(const std::string&) override {}
    void endPrinterDocument() override {}
    std::string longDate() override { return date_; }

private:
    const std::string& answer_;
    const std::string& date_;
};

SweepCell cellOf(std::string text) {
    SweepCell cell{std::move(text), std::nullopt};
    cell.value = parseNumber(cell.text);
    return cell;
}

SweepCell fieldCell(const DesignSheet& sheet, FieldId field) { return cellOf(sheet.text(field)); }

// A wire as "diameter×strands"; sorted by its diameter.
SweepCell wireCell(const DesignSheet& sheet, std::size_t winding) {
    const WindingFields& f = kWindingFields[winding];
    SweepCell cell = fieldCell(sheet, f.diameter);
    cell.text += "×" + sheet.text(f.strands);
    return cell;
}

struct Press {
    DesignSheet sheet;
    Module1 module1;
    CalculationOutcome outcome;
    WindingWindowFigures figures;
};

Press press(DesignSheet sheet, const Module1& module1, const SweepOptions& options, const Catalogue& catalogue) {
    Press p{std::move(sheet), module1, {}, {}};
    SweepServices services(options.sectionAnswer, options.date);
    p.outcome = DesignCalculation(p.sheet, p.module1, services, &p.figures, catalogue);
    return p;
}

SweepRow rowOf(const Press& p, const CostSheet& cost, const std::string& date, const Catalogue& catalogue) {
    const DesignSheet& s = p.sheet;
    SweepRow row;
    row.verdict = p.outcome.verdict;
    row.size = fieldCell(s, kCoreSize);
    row.stack = fieldCell(s, kStackHeight);
    if (row.verdict == Verdict::Stopped) {
        row.verdictText = cellOf(p.outcome.message);
        return row;
    }
    row.verdictText = cellOf(verdictLine(row.verdict));
    row.figures = p.figures;
    row.B = fieldCell(s, kFluxDensity);
    row.N1 = fieldCell(s, kPrimaryTurns);
    row.primaryWire = wireCell(s, 0);
    float copper = p.module1.G[0];
    for (std::size_t k = 1; k <= kSecondaryCount; ++k) {
        if (!p.figures.windings[k].inUse) continue;
        row.secondaryWire[k - 1] = wireCell(s, k);
        copper += p.module1.G[k];
    }
    row.Pc = fieldCell(s, kIronLoss);
    row.Pm = fieldCell(s, kCopperLoss);
    row.noLoadCurrent = fieldCell(s, kNoLoadCurrent);
    row.temperatureRise = fieldCell(s, kTemperatureRise);
    row.regulation = fieldCell(s, kActualRegulation);
    row.K1 = fieldCell(s, kPrimaryFill);
    row.K2 = fieldCell(s, kSecondaryFill);
    row.coreWeight = fieldCell(s, kCoreWeight);
    row.copperWeight = cellOf(formatSingle(copper));
    CostSheet priced = cost;
    priced.setWriteListener({});
    if (computeCost(priced, p.module1, date, catalogue).computed) row.quote = cellOf(priced.text(costField("txtQ5")));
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

std::vector<SweepRow> sweepCores(const DesignSheet& sheet, const Module1& module1, const CostSheet& cost,
                                 const SweepOptions& options, const Catalogue& catalogue) {
    DesignSheet base = sheet;
    base.setWriteListener({});
    const std::size_t first = options.keepDiameters ? kClearedDiameterCount : 0;
    for (std::size_t i = first; i < kClearedFields.size(); ++i) base.setText(kClearedFields[i], "0");
    base.select(designOption("opt11"));

    std::vector<SweepRow> rows;
    const Press automatic = press(base, module1, options, catalogue);
    const std::string autoSize = automatic.sheet.text(kCoreSize);
    const std::string autoStack = automatic.sheet.text(kStackHeight);
    const bool chosen = autoSize != "0";
    if (chosen && choiceSetsFluxDensity(catalogue, autoSize, autoStack)) {
        rows.push_back(rowOf(automatic, cost, options.date, catalogue));
        rows.back().automaticRow = true;
    }

    for (const CatalogueCore& core : listCatalogueCores(catalogue)) {
        DesignSheet typed = base;
        typed.setText(kCoreSize, core.size);
        typed.setText(kStackHeight, core.stack);
        rows.push_back(rowOf(press(std::move(typed), module1, options, catalogue), cost, options.date, catalogue));
        rows.back().automaticChoice = chosen && core.size == autoSize && core.stack == autoStack;
    }
    return rows;
}

}  // namespace ei
