#include "cost/price_list_age.h"

#include <chrono>

#include "dataset/data_set_checks.h"

namespace ei {

namespace {

int digits(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

std::optional<std::chrono::sys_days> dayOf(std::string_view text) {
    if (text.empty() || !isDateOrEmpty(text)) return std::nullopt;
    using namespace std::chrono;
    return sys_days(year(digits(text, 0, 4)) / month(static_cast<unsigned>(digits(text, 5, 2))) /
                    day(static_cast<unsigned>(digits(text, 8, 2))));
}

}  // namespace

std::optional<int> daysBetween(std::string_view from, std::string_view to) {
    const auto start = dayOf(from), end = dayOf(to);
    if (!start || !end) return std::nullopt;
    return static_cast<int>((*end - *start).count());
}

PriceListDate priceListDate(const PriceList& prices, std::span<const MetalPriceRow> metalPrices, std::string_view day) {
    const bool factoryList = prices == factoryDataSet().prices && metalPrices.empty();
    return {prices.validFrom, factoryList, daysBetween(prices.validFrom, day)};
}

bool isOldPriceList(const PriceListDate& date) { return date.ageDays && *date.ageDays > kOldPriceListDays; }

}  // namespace ei
