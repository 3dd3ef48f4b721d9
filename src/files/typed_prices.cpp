#include "files/typed_prices.h"

#include <algorithm>

namespace ei {

std::vector<FieldId> typedPricesToName(const CostSheet& cost, std::span<const FieldId> edited) {
    std::vector<FieldId> named;
    for (FieldId id : edited) {
        if (!cost.isFilledIn(id) && cost.text(id) == cost.fieldSpec(id).defaultText) named.push_back(id);
    }
    return named;
}

void keepPricesAsTyped(CostSheet& cost, std::vector<FieldId>& edited) {
    for (std::size_t i = 0; i < cost.fields().size(); ++i) {
        const auto id = static_cast<FieldId>(i);
        if (!cost.isFilledIn(id)) continue;
        cost.setFilledIn(id, false);
        if (std::find(edited.begin(), edited.end(), id) == edited.end()) edited.push_back(id);
    }
}

}  // namespace ei
