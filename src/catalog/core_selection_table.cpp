#include "catalog/core_selection_table.h"

namespace ei {

std::size_t regulationClassIndex(double regulationPercent) {
    for (std::size_t i = 0; i < kRegulationClasses.size(); ++i) {
        if (!(kRegulationClasses[i] < regulationPercent)) return i;
    }
    return 0;
}

std::optional<std::size_t> lookupCoreChoice(std::size_t classIndex, double outputPower) {
    // The bounds of a class rise in the order the class considers its
    // choices, so the smallest bound not below P2 is the one to take.
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < std::size(kCoreSelectionTable); ++i) {
        const double bound = kCoreSelectionTable[i].bound[classIndex];
        if (bound == kNever || outputPower > bound) continue;
        if (!best || bound < kCoreSelectionTable[*best].bound[classIndex]) best = i;
    }
    return best;
}

}  // namespace ei
