#include "catalog/copper_prices.h"

#include "base/number_rules.h"

namespace ei {

std::optional<double> lookupCopperPrice(float bareDiameter) {
    std::optional<double> price;
    for (const CopperPriceRow& row : kCopperPrices) {
        if (bareDiameter > toSingle(row.above)) price = row.price;
    }
    return price;
}

}  // namespace ei
