#include "documents/datasheet.h"

#include "documents/resistance_at_20.h"

namespace ei {

namespace {

// P1's and each secondary's resistance in use, at 20 °C within the tolerance.
std::vector<DatasheetResistance> resistancesOf(const PressFigures& f, double tolerance) {
    std::vector<DatasheetResistance> rows;
    const WireMetal* metal = f.inputs.wireMetal;
    if (!metal) return rows;  // a finished press always read its metal
    for (std::size_t w = 0; w <= f.inputs.secondariesInUse; ++w) {
        DatasheetResistance r;
        r.winding = w;
        r.resistance = f.windings.result[w].resistance;
        r.statedAt = metal->statedAt;
        r.at20 = resistanceAt20(r.resistance, r.statedAt, metal->material);
        r.low = r.at20 * (1 - tolerance);
        r.high = r.at20 * (1 + tolerance);
        rows.push_back(r);
    }
    return rows;
}

}  // namespace

Datasheet datasheetOf(const FinishedPress& press, const DocumentSettings& settings, const std::string& orderId,
                      const std::string& date, const std::vector<TestRule>& testRules) {
    const PressFigures& f = press.figures;
    Datasheet s;
    s.orderId = orderId;
    s.customer = f.inputs.notes.customer;
    s.orderDate = f.inputs.notes.orderDate;
    s.date = date;
    s.coreSize = press.module1.EI;
    s.stackHeight = press.module1.H;
    s.partNumber = settings.partNumber;
    s.customerPartNumber = settings.customerPartNumber;
    s.laminationWidth = f.core.dimensions.overallWidth;
    s.laminationHeight = f.core.dimensions.overallHeight;
    if (f.inputs.wireMetal) {
        s.metal = f.inputs.wireMetal->name;
        s.metalConstant = temperatureConstantOf(f.inputs.wireMetal->material);
    }
    s.bobbin = press.window.sections;
    s.inputVoltage = f.inputs.U1.value;
    s.frequency = f.inputs.F.value;
    for (std::size_t k = 1; k <= f.inputs.secondariesInUse; ++k) {
        DatasheetOutput o;
        o.winding = k;
        o.ratedVoltage = f.inputs.U[k - 1].value;
        o.ratedCurrent = f.inputs.I[k - 1].value;
        o.noLoadVoltage = f.regulation.noLoadVoltage[k];
        o.loadVoltage = f.regulation.loadVoltage[k];
        o.regulation = f.regulation.regulationOf[k];
        o.regulationOfLoad = o.loadVoltage > 0 ? (o.noLoadVoltage - o.loadVoltage) / o.loadVoltage * 100 : 0;
        s.outputs.push_back(o);
    }
    s.outputPower = f.inputs.P2;
    s.copperLoss = f.losses.Pm;
    s.ironLoss = f.losses.Pc;
    const double input = s.outputPower + s.copperLoss + s.ironLoss;
    s.efficiency = input > 0 ? s.outputPower / input : 0;
    s.temperatureRise = f.losses.temperatureRise;
    s.hotTest = f.inputs.hotTest;
    s.insulation =
        kInsulationClasses[settings.insulationClass < std::size(kInsulationClasses) ? settings.insulationClass
                                                                                    : kDefaultInsulationClass];
    s.ambient = settings.ambient;
    s.hottest = s.ambient + s.temperatureRise;
    s.withinClass = s.hottest <= s.insulation.temperature;
    s.noLoadCurrent = f.losses.noLoadCurrent;
    s.coreWeight = press.module1.Gc;
    if (f.windings.filledByGrade) s.fillGrade = f.inputs.notes.wireGrade;
    for (std::size_t w = 0; w <= f.inputs.secondariesInUse; ++w) s.copperWeight += f.windings.result[w].weight;
    s.resistanceTolerance = testRuleValue(testRules, TestRuleItem::DcrTolerance, settings.insulationType) / 100;
    s.resistances = resistancesOf(f, s.resistanceTolerance);
    return s;
}

}  // namespace ei
