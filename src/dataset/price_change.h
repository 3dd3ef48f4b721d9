// A whole price column changed at once (every copper threshold, a metal's
// table, the bobbin prices): by a percentage, or so that the last row costs
// a given price, every other row keeping its difference from that row.
#pragma once

#include <cstddef>
#include <span>
#include <variant>
#include <vector>

namespace ei {

enum class PriceChangeKind {
    Percent,       // each price × (1 + amount / 100)
    LastRowPrice,  // each price + (amount − the last row's price)
};

struct PriceChange {
    PriceChangeKind kind = PriceChangeKind::Percent;
    double amount = 0;  // [%] or [yuan]
};

// The first row (from 0) whose new price would be 0 or below, or not finite.
struct RefusedPrice {
    std::size_t row = 0;
    double price = 0;

    bool operator==(const RefusedPrice&) const = default;
};

// The new prices, each rounded to 0.0001 yuan, or the first row refused; a
// column without rows stays without rows.
std::variant<std::vector<double>, RefusedPrice> changePrices(std::span<const double> prices, PriceChange change);

}  // namespace ei
