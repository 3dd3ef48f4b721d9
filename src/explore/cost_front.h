// A feasible candidate of the cost optimiser with its figures, the ranking
// of such rows and their front of cost against loss.
#pragma once

#include <cstddef>
#include <vector>

#include "explore/optimise_space.h"

namespace ei {

// A feasible candidate and its figures, as 计算 and the cost sheet give them.
struct OptimiseRow {
    std::size_t index = 0;  // in the list of candidates: the last tie-break
    Candidate candidate;
    double cost = 0;        // unit quote txtQ5 [元]
    double loss = 0;        // Pm + Pc [W]
    double rise = 0;        // [K]
    double regulation = 0;  // the largest of the outputs in use, in the limits' definition [%]
    double efficiency = 0;  // P2 / (P2 + Pm + Pc) [%]
    double noLoad = 0;      // [mA]
    double weight = 0;      // core and copper [g]
    double K1 = 0, K2 = 0;
    bool front = false;  // on the cost–loss front
};

// Cheapest first; ties by loss, then by the candidate's place in the list
// (catalogue, B ascending, metal, shape, section).
void rankRows(std::vector<OptimiseRow>& rows);

// Marks the rows that no other row dominates (at most as dear and as lossy,
// strictly less in one); `rows` ranked.
void markFront(std::vector<OptimiseRow>& rows);

}  // namespace ei
