// The secondaries S1 .. the last one in use, each with its share of the
// secondary window and the build of the windings below it.
#include <cmath>

#include "base/number_rules.h"
#include "design/formula_constants.h"
#include "design/steps.h"
#include "design/winding_arithmetic.h"

namespace ei {

Halt computeSecondaryWindings(Calculation& c) {
    const BobbinWindow& b = c.bobbin;
    for (std::size_t k = 1; k <= c.inputs.secondariesInUse; ++k) {
        WindingResult& w = c.windings.result[k];
        const WindingFields& f = kWindingFields[k];
        w.turns = c.turns.N[k];
        if (c.module1.d[k] == 0) {
            const double voltage = c.inputs.U[k - 1].value;
            const double current = c.inputs.I[k - 1].value;
            const double share = c.inputs.P2 * w.turns;
            if (share == 0) return c.stop(StopCheck::TurnsZero, f.turns);
            const double turnDiameter =
                std::sqrt(kSecondaryShare * b.windowUseFactor * b.secondaryWindowArea * voltage * current / share);
            if (Halt h = chooseWire(c, k, turnDiameter)) return h;
        }
        // In the shared window the primary lies below the secondaries too.
        double below = b.shape == BobbinShape::SharedWindow ? buildArea(c.windings.result[0]) : 0;
        for (std::size_t j = 1; j < k; ++j) below += buildArea(c.windings.result[j]);
        if (Halt h = computeWinding(c, k, below)) return h;
        if (Halt h = c.writeSingle(f.diameter, w.bareDiameter)) return h;
        if (Halt h = c.writeDouble(f.resistance, w.resistance)) return h;
        if (Halt h = c.writeSingle(f.weight, w.weight)) return h;
    }
    return {};
}

}  // namespace ei
