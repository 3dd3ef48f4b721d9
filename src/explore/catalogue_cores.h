// The cores of a catalogue: each size with each stack height that the
// catalogue offers for it, in catalogue order.
#pragma once

#include <string>
#include <vector>

#include "catalog/catalogue.h"

namespace ei {

struct CatalogueCore {
    std::string size;   // text for TxtEI
    std::string stack;  // text for txtH [mm]
};

std::vector<CatalogueCore> listCatalogueCores(const Catalogue& catalogue);

}  // namespace ei
