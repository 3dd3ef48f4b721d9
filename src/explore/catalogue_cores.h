// The cores of the catalogue: each size with each stack height that its
// stack-height prompt suggests, in catalogue order.
#pragma once

#include <string>
#include <vector>

namespace ei {

struct CatalogueCore {
    std::string size;   // text for TxtEI
    std::string stack;  // text for txtH [mm]
};

std::vector<CatalogueCore> catalogueCores();

}  // namespace ei
