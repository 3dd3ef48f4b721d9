// Flux density and turns at the start of every pass, and the wire metal.
#include "base/number_rules.h"
#include "design/formula_constants.h"
#include "design/steps.h"

namespace ei {

Halt computeTurns(Calculation& c) {
    TurnFigures& t = c.turns;
    TypedValue& typedTurns = c.inputs.primaryTurnsInput;
    if (t.B == 0) {
        t.B = c.catalogue.defaultFluxDensity(c.module1.EI);
        if (Halt h = c.writeDouble(kFluxDensity, t.B)) return h;
    }
    const double F = c.inputs.F.value;
    const double U1 = c.inputs.U1.value;
    const double tongueWidth = c.core.dimensions.tongueWidth;
    const float H = c.module1.H;

    const double turnsPerVolt = (1 / (kEmfFactor * F * t.B * kStackingFactor * tongueWidth * H)) * 1e6;
    t.N1 = Int(U1 * turnsPerVolt + 0.5);
    const bool fromInput = typedTurns.value != 0;
    if (fromInput) {
        // Given turns hold; B follows from them, cut to three decimals.
        t.N1 = typedTurns.value;
        t.B = 0.001 * Int(((U1 / (kEmfFactor * F * t.N1 * kStackingFactor * tongueWidth * H)) * 1e6) * 1000);
        if (Halt h = c.writeDouble(kFluxDensity, t.B)) return h;
    }
    if (Halt h = c.requireFinite(t.N1, kPrimaryTurns)) return h;
    if (Halt h = c.requireNonZero(t.N1, StopCheck::PrimaryTurnsZero, kTypedPrimaryTurns)) return h;

    for (std::size_t k = 1; k <= kSecondaryCount; ++k) {
        const double voltage = c.inputs.U[k - 1].value;
        t.N[k] = Int(((voltage * t.N1) / U1) * ((c.regulation.assumed * 0.01) + 1) + 0.5);
    }

    // The turns become the primary-turns input of the following passes;
    // turns typed at the press stay as typed.
    if (c.inputs.primaryTurnsTyped) {
        c.write(kPrimaryTurns, typedTurns.text);
        c.write(kTypedPrimaryTurns, typedTurns.text);
        return {};
    }
    typedTurns.value = t.N1;
    if (Halt h = c.writeDouble(kPrimaryTurns, t.N1)) return h;
    return c.writeDouble(kTypedPrimaryTurns, t.N1);
}

Halt readWireMaterial(Calculation& c) {
    // The group holds one of its options, each a metal row of the built-in
    // table; a catalogue without that row stops rather than weigh with 0.
    const WireMetal* row = c.inputs.wireMetal;
    if (row == nullptr) return c.stop(StopCheck::WireMaterialUnknown, kWireMaterial);
    c.windings.metalDensity = row->metalDensity;
    c.windings.resistanceCoefficient = row->resistanceCoefficient;
    return {};
}

}  // namespace ei
