#include "documents/document_text.h"

#include <cmath>

#include "base/number_rules.h"

namespace ei {

double roundedTo(double x, int places) {
    const double scale = std::pow(10.0, places);
    return std::round(x * scale) / scale;
}

std::string shown(double x, int places) {
    const double rounded = roundedTo(x, places);
    return formatDouble(rounded == 0 ? 0.0 : rounded);  // no "-0"
}

std::string shownResistance(double ohms) {
    const double size = std::fabs(ohms);
    return shown(ohms, size < 10 ? 3 : size < 100 ? 2 : size < 1000 ? 1 : 0);
}

}  // namespace ei
