#include "dataset/new_order.h"

namespace ei {

namespace {

constexpr std::string_view kToday = "today";

std::string twoDigits(unsigned n) {
    return std::string{static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

std::string dateOf(const std::string& text, std::chrono::year_month_day today) {
    const DaysAhead ahead = daysAhead(text);
    if (!ahead.days) return text;
    return sheetDate(std::chrono::year_month_day{std::chrono::sys_days(today) + std::chrono::days(*ahead.days)});
}

}  // namespace

NewOrderTexts factoryNewOrderTexts() {
    return {"明远电子有限公司", "", "021-5555 0123", "021-5555 0124", "10000", "03/04/08", "03/04/28"};
}

DaysAhead daysAhead(std::string_view date) {
    if (!date.starts_with(kToday)) return {};
    date.remove_prefix(kToday.size());
    if (date.empty()) return {0, false};
    if (date.front() != '+' || date.size() < 2 || date.size() > 5) return {std::nullopt, true};
    int days = 0;
    for (const char c : date.substr(1)) {
        if (c < '0' || c > '9') return {std::nullopt, true};
        days = days * 10 + (c - '0');
    }
    if (days > kMostDaysAhead) return {std::nullopt, true};
    return {days, false};
}

std::string sheetDate(std::chrono::year_month_day day) {
    const int year = static_cast<int>(day.year());
    return twoDigits(static_cast<unsigned>(year % 100)) + "/" + twoDigits(static_cast<unsigned>(day.month())) + "/" +
           twoDigits(static_cast<unsigned>(day.day()));
}

NewOrderTexts textsForNewOrder(const NewOrderTexts& texts, std::chrono::year_month_day today) {
    NewOrderTexts made = texts;
    made.orderDate = dateOf(texts.orderDate, today);
    made.deliveryDate = dateOf(texts.deliveryDate, today);
    return made;
}

}  // namespace ei
