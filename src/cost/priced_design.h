// Which design a priced result is for. The cost compute shows the design it
// priced (core weight, diameters, stack, size, wire weights) as the texts of
// Module1's values; while they are Module1's texts the quote belongs to the
// design on the design sheet.
#pragma once

#include <optional>
#include <string>

#include "cost/priced_result.h"
#include "sheets/cost_sheet.h"
#include "sheets/module1.h"

namespace ei {

// A figure shown as `text`, with the number it reads as (0 when none).
CostFigure shownFigure(std::string text);

// The priced result a cost sheet of a design file shows, read from its texts
// once when the order is opened: none unless it holds a quote of its own
// compute (its date written).
std::optional<PricedDesign> savedPricing(const CostSheet& sheet);

// Whether the design `priced` shows is the one `m` holds.
bool pricesDesign(const PricedDesign& priced, const Module1& m);

// A quote that a cost compute gave for another design than `m`.
bool quoteForEarlierDesign(const std::optional<PricedDesign>& priced, const Module1& m);

}  // namespace ei
