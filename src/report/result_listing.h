// The printed listing of a finished design.
#pragma once

#include <string>
#include <vector>

#include "design/calculation.h"

namespace ei {

// The listing lines of the last pass, headed by `date`.
std::vector<std::string> resultListing(const Calculation& c, const std::string& date);

}  // namespace ei
