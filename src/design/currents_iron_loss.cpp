// Currents and iron loss of a pass: the load current seen by the primary,
// the iron loss Pc, the no-load current and the primary current under load.
#include <cmath>

#include "base/number_rules.h"
#include "design/formula_constants.h"
#include "design/steps.h"

namespace ei {

namespace {

// Iron loss [W] at a flux density, cut to three decimals.
double ironLoss(const Calculation& c, double fluxDensity) {
    return Int(1000 * c.losses.curves.specificIronLoss * c.module1.Gc * square(fluxDensity / kLossCurveFluxDensity) *
               std::pow(c.inputs.F.value / kLossCurveFrequency, kLossFrequencyExponent)) *
           0.001;
}

// Effective core section times 4.44 F N1: the divisor of every flux density
// formula (core dimensions in mm, hence the 10⁶).
double fluxDivisor(const Calculation& c) {
    return kEmfFactor * c.inputs.F.value * c.turns.N1 * kStackingFactor * c.core.dimensions.tongueWidth * c.module1.H;
}

// The core curves at the pass's flux density: those of the sheet's steel
// (铁心材料 × 心片厚度) when the steel grades hold it, else the core size's.
void lookUpCurves(Calculation& c) {
    LossFigures& l = c.losses;
    const CurveGroup* steel =
        c.catalogue.findSteelCurves(c.sheet.text(kCoreMaterial), c.sheet.text(kLaminationThickness));
    c.catalogue.findCurves(c.module1.EI, steel, l.lookupFluxDensity, l.curves);
    const CurveGroup* group = c.catalogue.curveGroupFor(c.module1.EI, steel);
    l.curvesEnd = group && !group->steps.empty() ? group->steps.back().fromB : 0;
}

}  // namespace

Halt computeCurrentsAndIronLoss(Calculation& c) {
    LossFigures& l = c.losses;
    const TurnFigures& t = c.turns;
    l.reflectedLoadCurrent = 0;
    for (std::size_t k = 1; k <= kSecondaryCount; ++k) {
        l.reflectedLoadCurrent += (t.N[k] / t.N1) * c.inputs.I[k - 1].value;
    }
    l.lookupFluxDensity = t.B;
    lookUpCurves(c);
    l.Pc = ironLoss(c, t.B);
    if (Halt h = c.writeDouble(kIronLoss, l.Pc)) return h;
    if (l.curves.curveLookupCount <= 2) {
        l.primaryCurrent =
            std::sqrt(square(l.reflectedLoadCurrent + l.Pc / c.inputs.U1.value) + square(l.magnetisingCurrent));
        lookUpCurves(c);
    }
    return {};
}

Halt computeNoLoadAndLoadCurrents(Calculation& c) {
    LossFigures& l = c.losses;
    const double U1 = c.inputs.U1.value;
    const double N1 = c.turns.N1;
    const double pathLength = c.core.dimensions.magneticPathLength;
    // Both loops run their body first and test the lookup count afterwards.
    // The no-load current follows each pass's B and N1, so that the sheet
    // shows the one of the design it shows.
    bool firstIteration = true;
    do {
        lookUpCurves(c);
        if (firstIteration) {
            l.noLoadCurrent = Int(10000 * l.curves.magnetisingForce * pathLength / N1) * 0.1;  // [mA]
            if (Halt h = c.writeDouble(kNoLoadCurrent, l.noLoadCurrent)) return h;
            firstIteration = false;
        }
        l.lookupFluxDensity = 1e6 * U1 / fluxDivisor(c);
    } while (l.curves.curveLookupCount <= 3);

    do {
        l.loadFluxDensity = 1e6 * (U1 - l.primaryCurrent * c.windings.result[0].resistance) / fluxDivisor(c);
        l.lookupFluxDensity = l.loadFluxDensity;
        lookUpCurves(c);
        l.magnetisingCurrent = l.curves.magnetisingForce * pathLength / N1;
        l.loadIronLoss = ironLoss(c, l.loadFluxDensity);
        l.primaryCurrent =
            std::sqrt(square(l.reflectedLoadCurrent + l.loadIronLoss / U1) + square(l.magnetisingCurrent));
    } while (l.curves.curveLookupCount <= 4);
    return {};
}

}  // namespace ei
