/*
 * Flags a fill at or past its advice; a missing fill is not flagged.
 */
#include "report/fill_advice.h"

namespace ei {

FillAdvice pastFillAdvice(Verdict verdict, std::optional<double> k1, std::optional<double> k2) {
    if (verdict != Verdict::Fits) return {};
    return {k1 && *k1 >= kPrimaryFillAdvice, k2 && *k2 >= kSecondaryFillAdvice};
}

}  // namespace ei
