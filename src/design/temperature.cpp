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

Halt computeTemperature(Calculation& c) {
    LossFigures& l = c.losses;
    const CoreFigures& core = c.core;
    const DesignInputs& in = c.inputs;
    const auto& windings = c.windings.result;
    const bool hotTest = in.hotTest;
    const bool openStructure = in.openStructure;
    const double U1 = in.U1.value;
    const double R1 = windings[0].resistance;
    const double N1 = c.turns.N1;
    if (!hotTest) l.hotFactor = 1;  // the hot test keeps the factor of the pass before (0 at first)

    do {
        double copper = square(l.primaryCurrent) * R1;
        for (std::size_t k = 1; k <= kSecondaryCount; ++k) {
            copper += square(in.I[k - 1].value) * windings[k].resistance;
        }
        l.Pm = Int(100 * l.hotFactor * copper) * 0.01;
        if (Halt h = c.writeDouble(kCopperLoss, l.Pm)) return h;
        l.loadIronLoss = l.Pc * square((U1 - l.primaryCurrent * R1) / U1);

        l.magnetisingCurrent = l.curves.magnetisingForce * core.dimensions.magneticPathLength / N1;
        l.primaryCurrent = std::sqrt(square((in.P2 + l.loadIronLoss + l.Pm) / U1) + square(l.magnetisingCurrent));
        const double shownCurrent = Int(l.primaryCurrent * 10000) * 0.0001;
        if (Halt h = c.writeDouble(kPrimaryLoadCurrent, shownCurrent)) return h;

        // Secondary turns corrected for the drops; the first row without a
        // voltage ends the correction. A primary whose own drop takes the
        // whole supply is no transformer.
        const double primaryVoltage = U1 - l.hotFactor * l.primaryCurrent * R1;
        if (!(primaryVoltage > 0)) {
            const double drop = Int(l.hotFactor * l.primaryCurrent * R1 * 100 + 0.5) / 100;
            return StopReason{.check = StopCheck::PrimaryDropTooLarge,
                              .field = kPrimaryVoltage,
                              .figures = {StopFigure::inDouble(drop), StopFigure::asTyped(in.U1.value, in.U1.text),
                                          StopFigure::inDouble(shownCurrent), StopFigure::inDouble(R1)}};
        }
        for (std::size_t k = 1; k <= kSecondaryCount && in.U[k - 1].value != 0; ++k) {
            c.turns.N[k] = Int(N1 * (in.U[k - 1].value + l.hotFactor * in.I[k - 1].value * windings[k].resistance) /
                                   primaryVoltage +
                               0.5);
        }
        l.loadIronLoss = l.Pc * square((U1 - l.primaryCurrent * R1) / U1);
        for (std::size_t k = 1; k <= kSecondaryCount; ++k) {
            if (Halt h = c.writeDouble(kWindingFields[k].turns, c.turns.N[k])) return h;
        }

        if (Halt h = c.requireNonZero(l.loadIronLoss, StopCheck::LoadIronLossZero, kIronLoss)) return h;
        const double lossRatio = kCoreSurfaceWeight * core.surfaceRatio * l.Pm / l.loadIronLoss;
        const double spread = lossSpreadFactor(lossRatio);
        float copperWeightTotal = 0;
        for (float g : c.module1.G) copperWeightTotal += g;

        if (openStructure) {
            l.temperatureRise = Int(100 * (l.Pm + l.loadIronLoss) /
                                    (0.001 * core.coilSurface * c.bobbin.dissipationFactor *
                                     (1 + kCoreSurfaceWeight * core.surfaceRatio / spread))) *
                                0.01;
        } else {
            // Adapter housing: the heat leaves through coil and core surfaces.
            l.temperatureRise =
                Int(100 * kAdapterHeatScale * (l.Pm + l.loadIronLoss) *
                    (1000 * c.module1.Gc + kAdapterCopperWeight * copperWeightTotal) /
                    ((core.coilSurface + core.coreSurface) *
                     (kAdapterCopperShare * copperWeightTotal + kAdapterIronShare * 1000 * c.module1.Gc))) *
                kAdapterRiseScale;
        }
        if (Halt h = c.writeDouble(kTemperatureRise, l.temperatureRise)) return h;
        if (!openStructure && l.temperatureRise > kAdapterRiseLimit) {
            c.showVerdict(Verdict::TooHot);
            return Verdict::TooHot;
        }
        if (!hotTest) break;
        l.hotFactor = (l.temperatureRise + kHotCopperBase) / kColdCopperBase;
        ++l.heatLoopCount;
    } while (l.heatLoopCount < kHotTestIterations);
    return {};
}

}  // namespace ei
