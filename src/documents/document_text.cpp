#include "documents/document_text.h"

#include <cmath>

#include "base/number_rules.h"

namespace ei {

std::string shown(double x, int places) {
    const double scale = std::pow(10.0, places);
    const double rounded = std::round(x * scale) / scale;
    return formatDouble(rounded == 0 ? 0.0 : rounded);  // no "-0"
}

}  // namespace ei
