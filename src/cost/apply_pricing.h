// The one place where a priced result reaches the cost sheet: every figure
// it shows, in the order the compute writes them.
#pragma once

#include "cost/priced_result.h"
#include "sheets/cost_sheet.h"

namespace ei {

// A fixed price of the result and its field.
struct PricedPartField {
    PricedPart PricedDesign::*part;
    FieldId field;
};

// clang-format off
inline constexpr PricedPartField kPricedParts[] = {  // in the order the compute fills them in
    {&PricedDesign::corePerKg,    kCorePricePerKg},
    {&PricedDesign::clamp,        kClampPrice},
    {&PricedDesign::leadOut,      kLeadOutPrice},
    {&PricedDesign::bobbin,       kBobbinPrice},
    {&PricedDesign::plasticCase,  kCasePrice},
    {&PricedDesign::labourFactor, kLabourFactor},
};
// clang-format on

void applyPricing(const PricedDesign& priced, CostSheet& sheet);

}  // namespace ei
