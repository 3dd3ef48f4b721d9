#include "design/winding_arithmetic.h"

#include <cmath>

#include "base/number_rules.h"
#include "design/formula_constants.h"

namespace ei {

Halt chooseWire(Calculation& c, std::size_t winding, double turnDiameter) {
    const WindingFields& f = kWindingFields[winding];
    if (Halt h = c.requireFinite(turnDiameter, f.diameter)) return h;
    const double strandCount = Int(square(turnDiameter) / square(c.inputs.maxStrandDiameter + kStrandClearance) + 1);
    const double availableDiameter = std::sqrt(square(turnDiameter) / strandCount);
    c.inputs.strands[winding] = strandCount;
    if (Halt h = c.writeDouble(f.strands, strandCount)) return h;
    c.catalogue.fitWire(availableDiameter, c.windings.wire);
    c.module1.d[winding] = toSingle(c.windings.wire.bareDiameter);
    return {};
}

double buildArea(const WindingResult& w) { return square(w.insulatedDiameter) * w.turns * w.strandCount; }

Halt computeWinding(Calculation& c, std::size_t winding, double buildBelow) {
    WindingResult& w = c.windings.result[winding];
    const WindingFields& f = kWindingFields[winding];
    w.strandCount = c.inputs.strands[winding];
    w.bareDiameter = c.module1.d[winding];
    if (w.bareDiameter == 0) return c.stop(StopCheck::NoWireFound, f.diameter);

    c.catalogue.findEnamelBuild(w.bareDiameter, c.windings.wire);
    c.catalogue.findInsulatedDiameter(w.bareDiameter, c.windings.wire);
    w.insulatedDiameter = c.windings.wire.insulatedDiameter;
    const double enamelBuild = c.windings.wire.enamelBuild;

    const BobbinWindow& b = c.bobbin;
    const double buildDepth = (2 * buildBelow + buildArea(w)) / b.windingWidth;         // [mm]
    const double turnBase = 3 * b.turnBaseA + 2 * c.module1.H - b.turnBaseC;            // 2 × H in single
    const double meanTurnLength = 0.1 * (turnBase + kTurnGrowthPerBuild * buildDepth);  // [cm]
    const double wireLength = meanTurnLength * w.turns * 0.001;                         // [10 m]
    // Milliohms plus 5 before the fraction is dropped.
    w.resistance =
        0.001 *
        Int(10000 * wireLength * c.windings.resistanceCoefficient / (w.strandCount * square(w.bareDiameter)) + 5);
    const double massPerLength = c.windings.metalDensity * 1000 * kQuarterPi * square(w.bareDiameter) +
                                 kEnamelMassFactor * enamelBuild * w.bareDiameter;  // [g/km]
    w.weight = toSingle(0.01 * Int(wireLength * massPerLength * w.strandCount + 0.5));
    if (Halt h = c.requireFinite(w.resistance, f.resistance)) return h;
    if (Halt h = c.requireFinite(w.weight, f.weight)) return h;
    c.module1.G[winding] = w.weight;
    return {};
}

}  // namespace ei
