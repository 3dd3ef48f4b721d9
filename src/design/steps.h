// The steps of one design calculation, in the order in which the driver
// calls them. Each reads the sheet as the press found it and works on the
// working values of the press.
#pragma once

#include <string>
#include <vector>

#include "design/calculation.h"

namespace ei {

// Once per press
void readDesignInputs(Calculation& c);     // inputs, Module1 sizes and diameters, P2
void readDesignOptions(Calculation& c);    // the option groups (readDesignInputs reads them too)
void selectCore(Calculation& c);           // size, stack and B from P2 when EI is 0
void computeCore(Calculation& c);          // stack height, dimensions, surfaces, Gc
void computeBobbinWindow(Calculation& c);  // winding window of size and shape

// Every pass
void computeTurns(Calculation& c);                  // B, N1, secondary turn estimates
void readWireMaterial(Calculation& c);              // density and resistance of the metal
void computeCurrentsAndIronLoss(Calculation& c);    // reflected load, Pc, first current estimate
void computePrimaryWinding(Calculation& c);         // primary wire, R1, G1
void computeNoLoadAndLoadCurrents(Calculation& c);  // the two current loops
void writePrimaryWinding(Calculation& c);           // txtd10, TextR1, txtG1
void computeSecondaryWindings(Calculation& c);      // S1 .. last secondary in use

// Returns false when an adapter runs above 150 and the calculation ends.
bool computeTemperature(Calculation& c);

enum class PassDecision { NextPass, Fits, DoesNotFit };
PassDecision checkFitAndRegulation(Calculation& c);
// What a winding takes of its window [mm²]: turns × strands × outer diameter².
double windingFill(const Calculation& c, std::size_t winding);

// After "能绕下": the date, and the listing's figures, printed or not; a
// listing to be printed sets the surface font size.
ListingFigures writeResultListing(Calculation& c);

}  // namespace ei
