// The sheet's own advice on the fill of the winding window: below 0.9 for the
// primary and below 0.85 for the secondaries. A design that fits (fill below
// 1) may still be past the advice; the verdict stays the sheet's rule.
#pragma once

#include <optional>

#include "report/verdict.h"

namespace ei {

inline constexpr double kPrimaryFillAdvice = 0.9;
inline constexpr double kSecondaryFillAdvice = 0.85;

// Which windings are at or past their advice; none unless the design fits.
struct FillAdvice {
    bool primary = false;
    bool secondary = false;
};

FillAdvice pastFillAdvice(Verdict verdict, std::optional<double> k1, std::optional<double> k2);

}  // namespace ei
