// The secondaries S1 .. the last one in use, each with its share of the
// secondary window and the build of the windings below it.
#include <cmath>

#include "base/number_rules.h"
#include "design/formula_constants.h"
#include "design/steps.h"
#include "design/winding_arithmetic.h"

namespace ei {

void computeSecondaryWindings(Calculation& c) {
    const BobbinWindow& b = c.bobbin;
    for (std::size_t k = 1; k <= c.inputs.secondariesInUse; ++k) {
        WindingResult& w = c.windings.result[k];
        const WindingFields& f = kWindingFields[k];
        w.turns = c.turns.N[k];
        if (c.module1.d[k] == 0) {
            const double voltage = c.inputs.U[k - 1].value;
            const double current = c.inputs.I[k - 1].value;
            const double share = c.inputs.P2 * w.turns;
            if (share == 0) c.stop(StopCheck::TurnsZero, f.turns);
            chooseWire(
                c, k,
                std::sqrt(kSecondaryShare * b.windowUseFactor * b.secondaryWindowArea * voltage * current / share));
        }
        // In the shared window the primary lies below the secondaries too.
        double below = b.shape == BobbinShape::SharedWindow ? buildArea(c.windings.result[0]) : 0;
        for (std::size_t j = 1; j < k; ++j) below += buildArea(c.windings.result[j]);
        computeWinding(c, k, below);
        c.writeSingle(f.diameter, w.bareDiameter);
        c.writeDouble(f.resistance, w.resistance);
        c.writeSingle(f.weight, w.weight);
    }
}

}  // namespace ei
