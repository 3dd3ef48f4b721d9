// Copper loss, primary current under load, turns corrected for the resistive
// drops, and the temperature rise; hot test raises the resistances by the
// rise found before.
#include <cmath>

#include "base/number_rules.h"
#include "design/formula_constants.h"
#include "design/steps.h"
#include "report/verdict.h"

namespace ei {

namespace {

double lossSpreadFactor(double lossRatio) {
    if (lossRatio == 1) return 1;
    if (lossRatio < 1) return kSpreadBelowOne * std::sqrt(1 + lossRatio);
    return kSpreadAboveOne * std::sqrt(lossRatio / (1 + lossRatio));
}

}  // namespace

bool computeTemperature(Calculation& c) {
    const bool hotTest = c.sheet.isSelected(kHotTest);
    const bool openStructure = c.sheet.isSelected(kOpenStructure);
    const double U1 = c.U1.value;
    const double R1 = c.winding[0].resistance;
    if (!hotTest) c.hotFactor = 1;  // the hot test keeps the factor of the pass before (0 at first)

    do {
        double copper = square(c.primaryCurrent) * R1;
        for (std::size_t k = 1; k <= kSecondaryCount; ++k) {
            copper += square(c.I[k - 1].value) * c.winding[k].resistance;
        }
        c.Pm = Int(100 * c.hotFactor * copper) * 0.01;
        c.writeDouble(kCopperLoss, c.Pm);
        c.loadIronLoss = c.Pc * square((U1 - c.primaryCurrent * R1) / U1);

        c.magnetisingCurrent = c.curves.magnetisingForce * c.core.magneticPathLength / c.N1;
        c.primaryCurrent = std::sqrt(square((c.P2 + c.loadIronLoss + c.Pm) / U1) + square(c.magnetisingCurrent));
        c.writeDouble(kPrimaryLoadCurrent, Int(c.primaryCurrent * 10000) * 0.0001);

        // Secondary turns corrected for the drops; the first row without a
        // voltage ends the correction.
        const double primaryVoltage = U1 - c.hotFactor * c.primaryCurrent * R1;
        c.requireNonZero(primaryVoltage, "初级绕组压降等于初级电压，无法计算次级匝数。", kPrimaryVoltage);
        for (std::size_t k = 1; k <= kSecondaryCount && c.U[k - 1].value != 0; ++k) {
            c.N[k] = Int(c.N1 * (c.U[k - 1].value + c.hotFactor * c.I[k - 1].value * c.winding[k].resistance) /
                             primaryVoltage +
                         0.5);
        }
        c.loadIronLoss = c.Pc * square((U1 - c.primaryCurrent * R1) / U1);
        for (std::size_t k = 1; k <= kSecondaryCount; ++k) c.writeDouble(kWindingFields[k].turns, c.N[k]);

        c.requireNonZero(c.loadIronLoss, "负载铁损为 0，无法计算温升。请检查磁通密度和铁心。", kIronLoss);
        const double lossRatio = kCoreSurfaceWeight * c.surfaceRatio * c.Pm / c.loadIronLoss;
        const double spread = lossSpreadFactor(lossRatio);
        float copperWeightTotal = 0;
        for (float g : c.module1.G) copperWeightTotal += g;

        if (openStructure) {
            c.temperatureRise = Int(100 * (c.Pm + c.loadIronLoss) /
                                    (0.001 * c.coilSurface * c.bobbin.dissipationFactor *
                                     (1 + kCoreSurfaceWeight * c.surfaceRatio / spread))) *
                                0.01;
        } else {
            // Adapter housing: the heat leaves through coil and core surfaces.
            c.temperatureRise = Int(100 * kAdapterHeatScale * (c.Pm + c.loadIronLoss) *
                                    (1000 * c.module1.Gc + kAdapterCopperWeight * copperWeightTotal) /
                                    ((c.coilSurface + c.coreSurface) *
                                     (kAdapterCopperShare * copperWeightTotal + kAdapterIronShare * 1000 * c.module1.Gc))) *
                                kAdapterRiseScale;
        }
        c.writeDouble(kTemperatureRise, c.temperatureRise);
        if (!openStructure && c.temperatureRise > kAdapterRiseLimit) {
            c.services.sheetPrint(verdictLine(Verdict::TooHot));
            return false;
        }
        if (!hotTest) break;
        c.hotFactor = (c.temperatureRise + kHotCopperBase) / kColdCopperBase;
        ++c.heatLoopCount;
    } while (c.heatLoopCount < kHotTestIterations);
    return true;
}

}  // namespace ei
