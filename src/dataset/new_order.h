// The texts 新建 fills the head of the design sheet with. A date is a text
// as typed, or "today" or "today+N": the day of 新建, or N days after it,
// written as the sheet's dates are, yy/mm/dd.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ei {

struct NewOrderTexts {
    std::string customer;      // 定货单位
    std::string contact;       // 联系人
    std::string telephone;     // 电话
    std::string fax;           // 传真
    std::string quantity;      // 数量
    std::string orderDate;     // 定货日期: a text, "today" or "today+N"
    std::string deliveryDate;  // 交货日期: likewise

    bool operator==(const NewOrderTexts&) const = default;
};

// The sheet's own sample order, the texts of 出厂资料.
NewOrderTexts factoryNewOrderTexts();

// The days after the day of 新建 that a date names: 0 for "today", N for
// "today+N" (N a whole number of at most kMostDaysAhead); none for a plain
// text. `bad` is set for a text that starts with "today" and reads as
// neither.
inline constexpr int kMostDaysAhead = 3650;
struct DaysAhead {
    std::optional<int> days;
    bool bad = false;
};
DaysAhead daysAhead(std::string_view date);

// The day in the form of the sheet's dates: 2003-04-08 as "03/04/08".
std::string sheetDate(std::chrono::year_month_day day);

// The texts of a new order made on `today`: each "today" or "today+N"
// written as a date, the other texts as the data set holds them.
NewOrderTexts textsForNewOrder(const NewOrderTexts& texts, std::chrono::year_month_day today);

}  // namespace ei
