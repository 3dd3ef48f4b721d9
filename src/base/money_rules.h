// Money on the quote: amounts in whole fen (0.01 元), worked on the decimal
// digits of their texts so that a price times a tax rate is rounded as the
// figures read, not as their binary doubles; and an amount in the capital
// figures of a bank's 大写金额.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ei {

// Wide enough for a price's digits times a rate's and a quantity's.
__extension__ typedef __int128 WideInteger;

// A decimal number read exactly: digits × 10^−places.
struct Decimal {
    WideInteger digits = 0;
    int places = 0;
};

// Plain decimal text ("12.35", "-0.5", " 13 "); none for an exponent, more
// than 18 places or digits, or anything else.
std::optional<Decimal> readDecimal(std::string_view text);

// a × b, exact.
Decimal timesDecimal(const Decimal& a, const Decimal& b);

// x × (1 + percent / 100), exact.
Decimal withPercent(const Decimal& x, const Decimal& percent);

// To whole fen, a half fen away from zero; none beyond the range of fen.
std::optional<std::int64_t> roundedFen(const Decimal& yuan);

// Whole fen as 元 with two places: 1234 as "12.34", −5 as "-0.05".
std::string fenText(std::int64_t fen);

// The largest amount capitalAmount writes: below 10¹² 元 (万亿).
inline constexpr std::int64_t kLargestCapitalFen = 100'000'000'000'000 - 1;

// 大写金额 of `fen`: 壹贰叁肆伍陆柒捌玖 with 拾佰仟万亿, 元角分, 整 after
// 元 or 角 when there is no 分; one 零 for each run of zeros between two
// figures, none after 元 before 角, 零 after 元 when 角 is zero and 分 is
// not; 壹拾 for a leading ten; below one 元 no 元 (壹分, 伍角整); 零元整 for
// nothing. None for a negative amount or one above kLargestCapitalFen.
std::optional<std::string> capitalAmount(std::int64_t fen);

}  // namespace ei
