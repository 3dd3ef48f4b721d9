/*
 * Calculates money in whole numbers and writes the result as plain or capital figures. A text
 * becomes an integer with a count of decimal places, products keep every digit, and rounding to
 * fen happens once, at the end of the chain. There is no shared state. Unreadable text and amounts
 * out of range give none instead of an approximate value.
 */
#include "base/money_rules.h"

#include <array>

namespace ei {

namespace {

// The product of two such numbers stays below 10^36, within the 128-bit integer's limit of about
// 1.7 × 10^38.
constexpr int kMostDigits = 18;

// clang-format off
constexpr std::array<std::string_view, 10> kFigures = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
constexpr std::array<std::string_view, 4> kPlaces = {"", "拾", "佰", "仟"};       // within a group of four
constexpr std::array<std::string_view, 3> kGroups = {"", "万", "亿"};             // of each group of four
// clang-format on

WideInteger tenTo(int n) {
    WideInteger p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The figures of whole 元, from the highest: zeros between figures as one 零.
std::string yuanFigures(std::int64_t yuan) {
    std::string text;
    bool zeros = false;  // a zero since the last figure written
    // Twelve places are enough because capitalAmount admits only amounts below 10^12 元.
    for (int place = 11; place >= 0; --place) {
        const auto figure = static_cast<std::size_t>(yuan / static_cast<std::int64_t>(tenTo(place)) % 10);
        if (figure == 0) {
            // Zeros before the first figure are not noted, and a noted zero is written only when
            // another figure follows. So 10050 gives 壹万零伍拾: one 零 for the two zeros, none for the
            // last.
            zeros = zeros || !text.empty();
        } else {
            if (zeros) text += kFigures[0];
            zeros = false;
            text += kFigures[figure];
            text += kPlaces[static_cast<std::size_t>(place % 4)];
        }
        // A group with a figure ends with its unit.
        if (place % 4 == 0 && place > 0 && yuan / static_cast<std::int64_t>(tenTo(place)) % 10000 != 0)
            text += kGroups[static_cast<std::size_t>(place / 4)];
    }
    return text;
}

}  // namespace

std::optional<Decimal> readDecimal(std::string_view text) {
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    Decimal d;
    bool point = false;
    int count = 0;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // A second point ends up here and is refused as no digit. Leading zeros count towards the
        // limit too.
        if (c < '0' || c > '9' || ++count > kMostDigits) return std::nullopt;
        d.digits = d.digits * 10 + (c - '0');
        if (point) ++d.places;
    }
    // Refuses an empty text, a lone sign and a lone point, while "5." and ".5" are read.
    if (count == 0) return std::nullopt;
    if (negative) d.digits = -d.digits;
    return d;
}

Decimal timesDecimal(const Decimal& a, const Decimal& b) { return {a.digits * b.digits, a.places + b.places}; }

Decimal withPercent(const Decimal& x, const Decimal& percent) {
    // Adds the percentage to 100 at the percentage's own scale, then moves the point by two. For
    // 12.5 that is 100 × 10 + 125 = 1125 with 3 places, or 1.125.
    return timesDecimal(x, {100 * tenTo(percent.places) + percent.digits, percent.places + 2});
}

std::optional<std::int64_t> roundedFen(const Decimal& yuan) {
    WideInteger fen = yuan.digits;
    if (yuan.places <= 2) {
        fen *= tenTo(2 - yuan.places);
    } else {
        // Rounds the magnitude and restores the sign afterwards, so halves go away from zero on
        // both sides: 12.345 has cut 10, 12345 / 10 = 1234 with 5 left, and 5 × 2 >= 10 makes it
        // 1235; -12.345 gives -1235.
        const WideInteger cut = tenTo(yuan.places - 2);
        const WideInteger whole = (fen < 0 ? -fen : fen);
        WideInteger rounded = whole / cut + (whole % cut * 2 >= cut ? 1 : 0);
        fen = fen < 0 ? -rounded : rounded;
    }
    if (fen > INT64_MAX || fen < INT64_MIN) return std::nullopt;
    return static_cast<std::int64_t>(fen);
}

// The sign is written by itself, since for -5 the whole part is 0 and could not carry it.
std::string fenText(std::int64_t fen) {
    const std::int64_t whole = fen < 0 ? -fen : fen;
    const std::int64_t cents = whole % 100;
    return (fen < 0 ? "-" : "") + std::to_string(whole / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
}

std::optional<std::string> capitalAmount(std::int64_t fen) {
    if (fen < 0 || fen > kLargestCapitalFen) return std::nullopt;
    const std::int64_t yuan = fen / 100;
    const auto jiao = static_cast<std::size_t>(fen / 10 % 10);
    const auto fen1 = static_cast<std::size_t>(fen % 10);
    // Nothing at all needs its own text: the steps below would leave only 整.
    if (fen == 0) return std::string(kFigures[0]) + "元整";
    std::string text = yuan > 0 ? yuanFigures(yuan) + "元" : std::string();
    if (jiao != 0) {
        text += std::string(kFigures[jiao]) + "角";
    } else if (fen1 != 0 && yuan > 0) {
        // For 10005 fen this gives 壹佰元零伍分; below one 元 there is no figure before it, so 5 fen is
        // just 伍分.
        text += kFigures[0];
    }
    if (fen1 != 0) text += std::string(kFigures[fen1]) + "分";
    else text += "整";
    return text;
}

}  // namespace ei
