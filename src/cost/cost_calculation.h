// The cost sheet's compute command: copper of each winding, core, fixed parts,
// material cost and the quote, from Module1 and the typed prices.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "catalog/catalogue.h"
#include "dataset/data_set.h"
#include "sheets/cost_sheet.h"
#include "sheets/field_complaint.h"
#include "sheets/module1.h"

namespace ei {

struct CostOutcome {
    bool computed = true;
    std::optional<FieldComplaint> refused;  // when not computed: the field that failed, and why
};

// `date` is today's long date. A price or labour factor that is not a number
// stops before anything is written. Untyped copper prices come from `catalogue`;
// the other prices not edited by the user from `prices` where it has them. A
// price in `edited` was typed by the user, even when its text is the fresh
// sheet's (a typed 0 over the fresh "0"): the list does not fill it.
CostOutcome computeCost(CostSheet& sheet, const Module1& module1, const std::string& date,
                        const Catalogue& catalogue = builtInCatalogue(),
                        const PriceList& prices = factoryDataSet().prices, std::span<const FieldId> edited = {});

}  // namespace ei
