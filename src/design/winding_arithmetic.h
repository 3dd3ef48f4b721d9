// The arithmetic shared by every winding: the wire choice from a window
// share, the enamel and insulated diameter, turn length, resistance, weight.
#pragma once

#include "design/calculation.h"

namespace ei {

// Chooses strands and a standard wire for a turn diameter [mm] that the
// winding may occupy; writes the strands field and sets the Module1 diameter.
Halt chooseWire(Calculation& c, std::size_t winding, double turnDiameter);

// Build area of a winding in the window [mm²]: insulated diameter² × turns × strands.
double buildArea(const WindingResult& w);

// Enamel and insulated diameter of the winding's bare diameter, then turn
// length over `buildBelow` [mm²] of windings wound before it, resistance and
// weight; Module1 receives the weight.
Halt computeWinding(Calculation& c, std::size_t winding, double buildBelow);

}  // namespace ei
