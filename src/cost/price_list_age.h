// How old a price list is: the days from its date to the day of a cost
// compute. A list more than a year old is marked on the cost sheet's strip
// and the quote.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cost/priced_result.h"
#include "dataset/data_set.h"

namespace ei {

inline constexpr int kOldPriceListDays = 365;

// Days from `from` to `to`, both YYYY-MM-DD; none when either is no real date.
std::optional<int> daysBetween(std::string_view from, std::string_view to);

// The date of `prices` and its age on `day` (YYYY-MM-DD, or any other text
// for an age not told); with `metalPrices` of its own a list is not
// 出厂资料's.
PriceListDate priceListDate(const PriceList& prices, std::span<const MetalPriceRow> metalPrices, std::string_view day);

// More than a year from the list's date to the compute.
bool isOldPriceList(const PriceListDate& date);

}  // namespace ei
