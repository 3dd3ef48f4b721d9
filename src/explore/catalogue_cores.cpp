#include "explore/catalogue_cores.h"

#include "base/number_rules.h"

namespace ei {

std::vector<CatalogueCore> listCatalogueCores(const Catalogue& catalogue) {
    std::vector<CatalogueCore> cores;
    for (const EiCoreRow& row : catalogue.cores) {
        const float size = toSingle(row.size);
        for (double stack : catalogue.stackHeights(size)) cores.push_back({formatSingle(size), formatDouble(stack)});
    }
    return cores;
}

}  // namespace ei
