// The ranking of the feasible candidates and their front of cost against
// loss.
#pragma once

#include <vector>

#include "explore/optimise_search.h"

namespace ei {

// Cheapest first; ties by loss, then by the candidate's place in the list
// (catalogue, B ascending, metal, shape, section).
void rankRows(std::vector<OptimiseRow>& rows);

// Marks the rows that no other row dominates (at most as dear and as lossy,
// strictly less in one); `rows` ranked.
void markFront(std::vector<OptimiseRow>& rows);

}  // namespace ei
