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
    return Int(1000 * c.curves.specificIronLoss * c.module1.Gc * square(fluxDensity / kLossCurveFluxDensity) *
               std::pow(c.F.value / kLossCurveFrequency, kLossFrequencyExponent)) *
           0.001;
}

// Effective core section times 4.44 F N1: the divisor of every flux density
// formula (core dimensions in mm, hence the 10⁶).
double fluxDivisor(const Calculation& c) {
    return kEmfFactor * c.F.value * c.N1 * kStackingFactor * c.core.tongueWidth * c.module1.H;
}

}  // namespace

void computeCurrentsAndIronLoss(Calculation& c) {
    c.reflectedLoadCurrent = 0;
    for (std::size_t k = 1; k <= kSecondaryCount; ++k) {
        c.reflectedLoadCurrent += (c.N[k] / c.N1) * c.I[k - 1].value;
    }
    c.lookupFluxDensity = c.B;
    lookupCoreCurves(c.module1.EI, c.lookupFluxDensity, c.curves);
    c.Pc = ironLoss(c, c.B);
    c.writeDouble(kIronLoss, c.Pc);
    if (c.curves.curveLookupCount <= 2) {
        c.primaryCurrent = std::sqrt(square(c.reflectedLoadCurrent + c.Pc / c.U1.value) + square(c.magnetisingCurrent));
        lookupCoreCurves(c.module1.EI, c.lookupFluxDensity, c.curves);
    }
}

void computeNoLoadAndLoadCurrents(Calculation& c) {
    const double U1 = c.U1.value;
    // Both loops run their body first and test the lookup count afterwards.
    do {
        lookupCoreCurves(c.module1.EI, c.lookupFluxDensity, c.curves);
        if (!c.noLoadCurrentWritten) {
            const double noLoadCurrent =
                Int(10000 * c.curves.magnetisingForce * c.core.magneticPathLength / c.N1) * 0.1;  // [mA]
            c.writeDouble(kNoLoadCurrent, noLoadCurrent);
            c.noLoadCurrentWritten = true;
        }
        c.lookupFluxDensity = 1e6 * U1 / fluxDivisor(c);
    } while (c.curves.curveLookupCount <= 3);

    do {
        c.loadFluxDensity = 1e6 * (U1 - c.primaryCurrent * c.winding[0].resistance) / fluxDivisor(c);
        c.lookupFluxDensity = c.loadFluxDensity;
        lookupCoreCurves(c.module1.EI, c.lookupFluxDensity, c.curves);
        c.magnetisingCurrent = c.curves.magnetisingForce * c.core.magneticPathLength / c.N1;
        c.loadIronLoss = ironLoss(c, c.loadFluxDensity);
        c.primaryCurrent = std::sqrt(square(c.reflectedLoadCurrent + c.loadIronLoss / U1) + square(c.magnetisingCurrent));
    } while (c.curves.curveLookupCount <= 4);
}

}  // namespace ei
