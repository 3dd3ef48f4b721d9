// The number rules of the sheets: texts to numbers, Int as the floor,
// single precision, comparing a single with a double, numbers to texts.
//
// Precision in the formulas follows from the C++ types: a value held in single
// precision is a float; a float combined with a float or a whole constant
// (an int literal) stays a float, combined with a double or a decimal
// constant it becomes a double. Powers are double.
#pragma once

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace ei {

// Decimal notation with "." as separator, optional sign and exponent,
// surrounding blanks ignored. Empty or anything else: no number.
std::optional<double> parseNumber(std::string_view text);

// Int(x): the largest whole number not above x.
inline double Int(double x) { return std::floor(x); }
inline float Int(float x) { return std::floor(x); }

// x rounded to single; beyond the single range it becomes ±infinity, as the
// hardware rounds (a plain cast would be undefined there).
inline float toSingle(double x) {
    constexpr double kMax = std::numeric_limits<float>::max();
    constexpr double kRoundsToMax = kMax + 0x1p103;  // half a unit in the last place above the largest single
    if (std::fabs(x) >= kRoundsToMax)
        return x > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    if (std::fabs(x) > kMax) return x > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
    return static_cast<float>(x);
}

// x², a power and therefore double.
inline double square(double x) { return std::pow(x, 2); }

// A single compared with a double: the double is rounded to single first.
inline bool sameSingle(float a, double b) { return a == toSingle(b); }

// Number to text: at most 15 significant digits for a double, 7 for a single;
// no trailing zeros, a "0" before the point of values below 1.
std::string formatDouble(double x);
std::string formatSingle(float x);
// The text of formatDouble or formatSingle with the value it reads back as
// (parseNumber's; 0 for a text that is no number), without reading it.
struct ShownNumber {
    std::string text;
    double value = 0;
};
ShownNumber showDouble(double x);
ShownNumber showSingle(float x);
// A double's text that reads back to the same double: formatDouble's text
// when it does, else with 16 or 17 significant digits.
std::string formatDoubleExactly(double x);

// A number item of the listing: the digits with one space before a
// non-negative number and one space after.
std::string listingItem(double x);
std::string listingItem(float x);
// The same text, appended to `out`.
void appendListingItem(std::string& out, double x);
void appendListingItem(std::string& out, float x);

}  // namespace ei
