// Which prices of the cost sheet the user typed, as the design file keeps
// them: a price typed as the fresh sheet's text (a 0 over the fresh "0")
// looks untouched, so the file names it in `# typed:` and no price list
// fills it.
#pragma once

#include <span>
#include <vector>

#include "sheets/cost_sheet.h"

namespace ei {

// Of the prices the user edited, those to name in `# typed:`: not filled in
// and still the fresh sheet's text (any other text tells itself apart).
std::vector<FieldId> typedPricesToName(const CostSheet& cost, std::span<const FieldId> edited);

// The prices of a file whose data set is not at hand stay as the file has
// them: each filled-in price loses its mark and joins `edited`.
void keepPricesAsTyped(CostSheet& cost, std::vector<FieldId>& edited);

}  // namespace ei
