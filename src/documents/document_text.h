// Figures of the documents as text: rounded to the places a document shows.
#pragma once

#include <string>

namespace ei {

// `x` rounded half away from zero to `places` decimals.
double roundedTo(double x, int places);
// `x` rounded to `places` decimals, in the number rules' text.
std::string shown(double x, int places);
// A resistance [Ω] to about four figures: 3 decimals below 10 Ω, 2 below
// 100 Ω, 1 below 1000 Ω, none above.
std::string shownResistance(double ohms);

}  // namespace ei
