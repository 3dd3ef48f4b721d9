// The steps of one design calculation, in the order in which the driver
// calls them. Each works on the working values of the press; only the first
// reads the sheet as the press found it. A step that can stop, ask or end
// the passes returns that; the driver passes it on.
#pragma once

#include <string>
#include <vector>

#include "design/calculation.h"

namespace ei {

// Once per press
Halt readDesignInputs(Calculation& c);     // inputs, Module1 sizes and diameters, P2
void readDesignOptions(Calculation& c);    // the option groups (readDesignInputs reads them too)
Halt selectCore(Calculation& c);           // size, stack and B from P2 when EI is 0
Halt computeCore(Calculation& c);          // stack height, dimensions, surfaces, Gc
Halt computeBobbinWindow(Calculation& c);  // winding window of size and shape

// Every pass
Halt computeTurns(Calculation& c);                  // B, N1, secondary turn estimates
Halt readWireMaterial(Calculation& c);              // density and resistance of the metal
Halt computeCurrentsAndIronLoss(Calculation& c);    // reflected load, Pc, first current estimate
Halt computePrimaryWinding(Calculation& c);         // primary wire, R1, G1
Halt computeNoLoadAndLoadCurrents(Calculation& c);  // the two current loops
Halt writePrimaryWinding(Calculation& c);           // txtd10, TextR1, txtG1
Halt computeSecondaryWindings(Calculation& c);      // S1 .. last secondary in use

// Ends the passes with Verdict::TooHot when an adapter runs above 150.
Halt computeTemperature(Calculation& c);

// Ends the passes with Verdict::Fits or Verdict::DoesNotFit, or lets the
// next pass run with the regulation found.
Halt checkFitAndRegulation(Calculation& c);
// What a winding takes of its window [mm²]: turns × strands × outer diameter².
double windingFill(const Calculation& c, std::size_t winding);
// The windows the passes used and the fill of every winding in them.
WindingWindowFigures windingWindowOf(const Calculation& c);
// With the catalogue's verdictByLayers, after the area fill found "能绕下":
// ends the passes with Verdict::DoesNotFit when the layers of a section
// cannot be laid within the build limit.
Halt checkLayerBuild(Calculation& c);

// After "能绕下": the date, and the listing's figures, printed or not; a
// listing to be printed sets the surface font size.
ListingFigures writeResultListing(Calculation& c);

}  // namespace ei
