#include "dataset/price_change.h"

#include <cmath>

namespace ei {

namespace {

// A ten-thousandth of a yuan: 26.5 × 1.1 is 29.15, not 29.150000000000002.
constexpr double kPriceSteps = 10000;

double rounded(double price) { return std::round(price * kPriceSteps) / kPriceSteps; }

}  // namespace

std::variant<std::vector<double>, RefusedPrice> changePrices(std::span<const double> prices, PriceChange change) {
    std::vector<double> changed;
    if (prices.empty()) return changed;
    const double shift = change.amount - prices.back();
    for (std::size_t row = 0; row < prices.size(); ++row) {
        const double price =
            change.kind == PriceChangeKind::Percent ? prices[row] * (1 + change.amount / 100) : prices[row] + shift;
        const double kept = std::isfinite(price) ? rounded(price) : price;
        if (!std::isfinite(kept) || !(kept > 0)) return RefusedPrice{row, price};
        changed.push_back(kept);
    }
    return changed;
}

}  // namespace ei
