// The one place where a priced result reaches the cost sheet: every figure
// it shows, in the order the compute writes them.
#pragma once

#include "cost/priced_result.h"
#include "sheets/cost_sheet.h"

namespace ei {

void applyPricing(const PricedDesign& priced, CostSheet& sheet);

}  // namespace ei
