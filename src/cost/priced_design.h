// Which design the cost sheet's quote is for. The cost compute shows the
// design it priced (core weight, diameters, stack, size, wire weights) as the
// texts of Module1's values; while they are Module1's texts the quote belongs
// to the design on the design sheet.
#pragma once

#include "sheets/cost_sheet.h"
#include "sheets/module1.h"

namespace ei {

// Whether the cost sheet holds a quote of its own compute (its date written).
bool hasQuote(const CostSheet& sheet);

// Whether the design the cost sheet shows is the one `m` holds.
bool pricesDesign(const CostSheet& sheet, const Module1& m);

// A quote that a cost compute gave for another design than `m`.
bool quoteForEarlierDesign(const CostSheet& sheet, const Module1& m);

}  // namespace ei
