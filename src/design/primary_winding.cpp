// The primary wire: chosen from the primary's window share when its diameter
// is 0, then its resistance R1 and weight G1.
#include <cmath>

#include "base/number_rules.h"
#include "design/steps.h"
#include "design/winding_arithmetic.h"

namespace ei {

void computePrimaryWinding(Calculation& c) {
    c.windings.result[0].turns = c.turns.N1;
    if (c.module1.d[0] == 0) {
        chooseWire(c, 0, std::sqrt(c.bobbin.windowUseFactor * c.bobbin.primaryWindowArea / c.turns.N1));
    }
    // The primary is the first winding on the bobbin: nothing lies below it.
    computeWinding(c, 0, 0);
}

void writePrimaryWinding(Calculation& c) {
    const WindingResult& w = c.windings.result[0];
    c.writeSingle(kPrimaryDiameter, w.bareDiameter);
    c.writeDouble(kPrimaryResistance, w.resistance);
    c.writeSingle(kPrimaryWeight, w.weight);
}

}  // namespace ei
