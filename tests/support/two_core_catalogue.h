// A catalogue of two cores, 35 and 57, cut from the built-in one. Its
// automatic choice takes 35 × 11.5 up to 0.5 W and 57 × 25 up to 30 W in
// every class; the built-in one takes 35 × 13.5 for the default sheet.
#pragma once

#include <algorithm>

#include "catalog/catalogue.h"

namespace ei::testing {

inline Catalogue twoCoreCatalogue() {
    Catalogue catalogue = builtInCatalogue();
    const auto notKept = [](const auto& row) { return row.size != 35 && row.size != 57; };
    std::erase_if(catalogue.cores, notKept);
    std::erase_if(catalogue.bobbins, notKept);
    std::erase_if(catalogue.stacks, notKept);
    catalogue.coreChoices = {
        makeCoreChoice({35, 11.5, 0, {0.5, 0.5, 0.5, 0.5, 0.5}}),
        makeCoreChoice({57, 25, 0, {30, 30, 30, 30, 30}}),
    };
    return catalogue;
}

}  // namespace ei::testing
