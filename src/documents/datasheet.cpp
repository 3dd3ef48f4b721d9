#include "documents/datasheet.h"

namespace ei {

Datasheet datasheetOf(const FinishedPress& press, const DocumentSettings& settings, const std::string& orderId,
                      const std::string& date) {
    const PressFigures& f = press.figures;
    Datasheet s;
    s.orderId = orderId;
    s.customer = f.inputs.notes.customer;
    s.orderDate = f.inputs.notes.orderDate;
    s.date = date;
    s.coreSize = press.module1.EI;
    s.stackHeight = press.module1.H;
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
    return s;
}

}  // namespace ei
