// The primary wire: chosen from the primary's window share when its diameter
// is 0, then its resistance R1 and weight G1.
#include <cmath>

#include "base/number_rules.h"
#include "design/steps.h"
#include "design/winding_arithmetic.h"

namespace ei {

Halt computePrimaryWinding(Calculation& c) {
    c.windings.result[0].turns = c.turns.N1;
    if (c.module1.d[0] == 0) {
        const double turnDiameter = std::sqrt(c.bobbin.windowUseFactor * c.bobbin.primaryWindowArea / c.turns.N1);
        if (Halt h = chooseWire(c, 0, turnDiameter)) return h;
    }
    // The primary is the first winding on the bobbin: nothing lies below it.
    return computeWinding(c, 0, 0);
}

Halt writePrimaryWinding(Calculation& c) {
    const WindingResult& w = c.windings.result[0];
    if (Halt h = c.writeSingle(kPrimaryDiameter, w.bareDiameter)) return h;
    if (Halt h = c.writeDouble(kPrimaryResistance, w.resistance)) return h;
    return c.writeSingle(kPrimaryWeight, w.weight);
}

}  // namespace ei
