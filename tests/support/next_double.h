// The doubles on either side of a bound, for lookups that include or exclude it.
#pragma once

#include <cmath>
#include <limits>

namespace ei::testing {

inline double below(double x) { return std::nextafter(x, -std::numeric_limits<double>::infinity()); }
inline double above(double x) { return std::nextafter(x, std::numeric_limits<double>::infinity()); }

}  // namespace ei::testing
