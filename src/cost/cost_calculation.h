// The cost sheet's compute command: copper of each winding, core, fixed parts,
// material cost and the quote, from Module1 and the typed prices.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "catalog/catalogue.h"
#include "cost/priced_result.h"
#include "dataset/data_set.h"
#include "sheets/cost_sheet.h"
#include "sheets/module1.h"

namespace ei {

// What a compute knows beyond the sheets: the metal of the design Module1
// holds, whose price table prices its wire, and the compute's day, from
// which the price list's age is counted.
struct CostFacts {
    std::string_view metal;  // 导线种类's option of the press; empty: the copper table
    std::string_view day;    // YYYY-MM-DD; any other text: the age is not told
};

// Prices the design `module1` holds with the prices on `sheet`, which it
// only reads. `date` is today's long date. A price or labour factor that is
// not a number, or so large that a figure overflows, is the complaint.
// Untyped wire prices come from `catalogue`'s table of `facts.metal`; the other prices not edited by
// the user from `prices` where it has them. A price in `edited` was typed by
// the user, even when its text is the fresh sheet's (a typed 0 over the fresh
// "0"): the list does not fill it.
CostResult quoteDesign(const CostSheet& sheet, const Module1& module1, const std::string& date,
                       const Catalogue& catalogue = builtInCatalogue(),
                       const PriceList& prices = factoryDataSet().prices, std::span<const FieldId> edited = {},
                       const CostFacts& facts = {});

// The command: the design priced and, when priced, put on the sheet; a
// complaint leaves the sheet as it was.
CostResult computeCost(CostSheet& sheet, const Module1& module1, const std::string& date,
                       const Catalogue& catalogue = builtInCatalogue(),
                       const PriceList& prices = factoryDataSet().prices, std::span<const FieldId> edited = {},
                       const CostFacts& facts = {});

}  // namespace ei
