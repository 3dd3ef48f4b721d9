#include "base/number_rules.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

namespace ei {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The powers of ten that are exact doubles.
constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// floor(log10(m)) for m in [1e-4, 1e15), by comparison: the powers from 1
// up are exact, and each of 1e-1 .. 1e-4 is the double just above the power,
// so no double lies between a power and its table entry.
int decimalExponent(double magnitude) {
    static constexpr double kBounds[] = {1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4, 1e5,
                                         1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14};
    // floor(binary exponent × log10 2) is the decimal exponent or one below it.
    const int binary = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
    int i = std::max((binary * 1233 >> 12) + 4, 0);
    if (i + 1 < static_cast<int>(std::size(kBounds)) && magnitude >= kBounds[i + 1]) ++i;
    return i - 4;
}

// The first `digits` significant digits of a magnitude in [1e-4, 1e15),
// rounded to nearest, as a whole number M (10^(digits-1) <= M < 10^digits)
// with the decimal exponent of its first digit. x × 10^k is exact to half a
// unit in the last place and 10^k is exact for k <= 22, so the rounding is
// the exact value's unless the product lies too close to a half; then none.
std::optional<std::pair<long long, int>> roundedDigits(double magnitude, int digits) {
    if (!(magnitude >= 1e-4 && magnitude < 1e15)) return std::nullopt;
    int exponent = decimalExponent(magnitude);
    const double low = kPowers[digits - 1];
    const double high = kPowers[digits];
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = digits - 1 - exponent;
        if (k < 0 || k > 22) return std::nullopt;
        const double scaled = magnitude * kPowers[k];
        // Positive and below 2^63: the cast takes its whole part exactly.
        const double whole = static_cast<double>(static_cast<long long>(scaled));
        const double fraction = scaled - whole;
        if (std::fabs(fraction - 0.5) <= scaled * 4.5e-16) return std::nullopt;
        const double rounded = fraction > 0.5 ? whole + 1 : whole;                         // never a half here
        if (rounded == high) return std::pair{static_cast<long long>(low), exponent + 1};  // 9.99… became 10.0…
        if (rounded > high) {
            ++exponent;  // log10 was a little low
        } else if (rounded < low) {
            --exponent;  // or high
        } else {
            return std::pair{static_cast<long long>(rounded), exponent};
        }
    }
    return std::nullopt;
}

// Room for any number's text, with the listing's two spaces.
constexpr std::size_t kTextRoom = 64;

// The digits of m (exactly `digits` of them, the first not 0) without its
// trailing zeros, into `out`; returns how many were written.
int writeWithoutTrailingZeros(long long m, int digits, char* out) {
    auto u = static_cast<std::uint64_t>(m);
    // At most digits - 1 zeros end it: 8 + 4 + 2 + 1 covers the 14 of 15 digits.
    static constexpr std::pair<std::uint64_t, int> kZeroSteps[] = {{100000000, 8}, {10000, 4}, {100, 2}, {10, 1}};
    for (const auto& [power, zeros] : kZeroSteps) {
        if (u % power == 0) {
            u /= power;
            digits -= zeros;
        }
    }
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    const auto writePair = [&out](int& at, std::uint32_t& value) {
        const std::uint32_t pair = value % 100 * 2;
        value /= 100;
        out[--at] = kPairs[pair + 1];
        out[--at] = kPairs[pair];
    };
    int i = digits;
    if (digits > 8) {  // the last eight digits first, in 32 bits
        auto last = static_cast<std::uint32_t>(u % 100000000);
        u /= 100000000;
        for (int pairs = 0; pairs < 4; ++pairs) writePair(i, last);
    }
    auto rest = static_cast<std::uint32_t>(u);
    while (i >= 2) writePair(i, rest);
    if (i == 1) out[0] = static_cast<char>('0' + rest);
    return digits;
}

// The value of the text of `digits` significant digits M (its first at
// 10^exponent) without its trailing zeros, `count` digits left: M' × 10^p
// with M' below 10^15 and |p| <= 18, both exact doubles, so one
// multiplication or division rounds the exact value as parseNumber does.
double decimalValue(long long m, int digits, int count, int exponent, bool negative) {
    const auto kept = static_cast<std::uint64_t>(m) / static_cast<std::uint64_t>(kPowers[digits - count]);
    const int power = exponent - count + 1;
    const auto whole = static_cast<double>(kept);
    const double value = power < 0 ? whole / kPowers[-power] : whole * kPowers[power];
    return negative ? -value : value;
}

// `digits` (15 or 7) significant digits, as %G would write them but without a
// locale: no trailing zeros, fixed notation for exponents from -4 to
// digits - 1, otherwise "1.5E+15". Writes into `out` (kTextRoom - 2 chars at
// most) and returns the end. With `shown`, also the value the text reads
// back as (parseNumber's, 0 for a text that is no number).
char* writeSignificant(double x, int digits, char* out, double* shown = nullptr) {
    char* const end = out + kTextRoom - 2;
    if (x == 0) {  // also -0
        if (shown) *shown = 0;
        *out = '0';
        return out + 1;
    }
    const double magnitude = std::fabs(x);
    // Whole numbers below 10^digits are their own digits (turns, strands).
    if (magnitude < (digits == 15 ? 1e15 : 1e7) && static_cast<double>(static_cast<long long>(x)) == x) {
        if (shown) *shown = x;
        return std::to_chars(out, end, static_cast<long long>(x)).ptr;
    }
    const auto rounded = roundedDigits(magnitude, digits);
    if (!rounded) {
        // Far out of the usual range, or too close to a half: the exact digits.
        char* const o = std::to_chars(out, end, x, std::chars_format::general, digits).ptr;
        std::replace(out, o, 'e', 'E');
        if (shown) *shown = parseNumber(std::string_view(out, static_cast<std::size_t>(o - out))).value_or(0);
        return o;
    }
    char mantissa[24];
    const int count = writeWithoutTrailingZeros(rounded->first, digits, mantissa);
    const int exponent = rounded->second;
    if (shown) *shown = decimalValue(rounded->first, digits, count, exponent, x < 0);

    char* o = out;
    if (x < 0) *o++ = '-';
    if (exponent < -4 || exponent >= digits) {
        *o++ = mantissa[0];
        if (count > 1) {
            *o++ = '.';
            for (int i = 1; i < count; ++i) *o++ = mantissa[i];
        }
        *o++ = 'E';
        *o++ = exponent < 0 ? '-' : '+';
        const int e = exponent < 0 ? -exponent : exponent;
        if (e < 10) *o++ = '0';
        o = std::to_chars(o, end, e).ptr;
    } else if (exponent < 0) {
        *o++ = '0';
        *o++ = '.';
        for (int i = -1; i > exponent; --i) *o++ = '0';
        for (int i = 0; i < count; ++i) *o++ = mantissa[i];
    } else {
        for (int i = 0; i <= exponent || i < count; ++i) {
            if (i == exponent + 1) *o++ = '.';
            *o++ = i < count ? mantissa[i] : '0';
        }
    }
    return o;
}

std::string formatSignificant(double x, int digits) {
    char buf[kTextRoom];
    return std::string(buf, writeSignificant(x, digits, buf));
}

ShownNumber showSignificant(double x, int digits) {
    char buf[kTextRoom];
    double value = 0;
    char* const end = writeSignificant(x, digits, buf, &value);
    return {std::string(buf, end), value};
}

// The digits with one space before a non-negative number and one after.
void appendListingItemOf(std::string& out, double x, int digits) {
    char buf[kTextRoom];
    char* o = buf;
    if (!(x < 0)) *o++ = ' ';
    o = writeSignificant(x, digits, o);
    *o++ = ' ';
    out.append(buf, o);
}

std::string listingItemOf(double x, int digits) {
    std::string text;
    appendListingItemOf(text, x, digits);
    return text;
}

// A decimal of at most 19 digits and a small exponent: its digits as a whole
// number and the power of ten they are scaled by.
struct Decimal {
    bool negative = false;
    std::uint64_t digits = 0;
    int exponent = 0;
    bool fits = true;  // false: too many digits or too large an exponent
};

// Parses the shape checked by parseNumber: sign, digits, point, digits,
// exponent. Returns the end of the shape; `decimal` is its value.
std::size_t scanDecimal(std::string_view text, Decimal& decimal) {
    std::size_t i = 0;
    std::size_t kept = 0;  // digits from the first non-zero one
    const auto takeDigit = [&](char c, bool afterPoint) {
        if (kept == 0 && c == '0') {
            if (afterPoint) --decimal.exponent;
            return;
        }
        if (++kept > 19) {
            decimal.fits = false;
            return;
        }
        decimal.digits = decimal.digits * 10 + static_cast<std::uint64_t>(c - '0');
        if (afterPoint) --decimal.exponent;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) decimal.negative = text[i++] == '-';
    std::size_t digits = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++digits)
        takeDigit(text[i], false);
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++digits)
            takeDigit(text[i], true);
    }
    if (digits == 0) return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) negative = text[j++] == '-';
        std::size_t expDigits = 0;
        int exponent = 0;
        for (; j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])); ++j, ++expDigits) {
            if (exponent < 10000) exponent = exponent * 10 + (text[j] - '0');
        }
        if (expDigits == 0) return 0;
        decimal.exponent += negative ? -exponent : exponent;
        i = j;
    }
    return i;
}

// The value of a decimal whose digits are below 2^53 and whose power of ten
// is at most 22: both are exact doubles, so one multiplication or division
// rounds the exact value correctly, as from_chars does.
std::optional<double> exactValue(const Decimal& d) {
    if (!d.fits || d.digits > (std::uint64_t{1} << 53) || d.exponent < -22 || d.exponent > 22) return std::nullopt;
    const auto digits = static_cast<double>(d.digits);
    const double value = d.exponent < 0 ? digits / kPowers[-d.exponent] : digits * kPowers[d.exponent];
    return d.negative ? -value : value;
}

// The usual text of a sheet: at most 15 digits with at most one point, no
// sign, blank or exponent. Its digits and the power of ten are exact doubles,
// so this is the value exactValue gives. Anything else: no answer here.
std::optional<double> plainValue(std::string_view text) {
    if (text.empty() || text.size() > 16) return std::nullopt;
    std::uint64_t digits = 0;
    int count = 0;
    int point = -1;  // digits before the point
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++count;
        } else if (c == '.' && point < 0) {
            point = count;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0 || count > 15) return std::nullopt;
    const int decimals = point < 0 ? 0 : count - point;
    const auto value = static_cast<double>(digits);
    return decimals == 0 ? value : value / kPowers[decimals];
}

// Any other text: blanks, sign, exponent, many digits. Kept out of line so
// that the plain texts pay for none of its frame.
[[gnu::noinline]] std::optional<double> parseDecimalText(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    Decimal decimal;
    const std::size_t end = scanDecimal(text, decimal);
    if (end == 0 || end != text.size()) return std::nullopt;
    if (const auto value = exactValue(decimal)) return value;
    // from_chars takes neither a locale nor a leading "+".
    std::string_view digitsText = text;
    if (digitsText.front() == '+') digitsText.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(digitsText.data(), digitsText.data() + digitsText.size(), value);
    if (result.ec != std::errc() || result.ptr != digitsText.data() + digitsText.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
    if (const auto value = plainValue(text)) return value;
    return parseDecimalText(text);
}

std::string formatDouble(double x) { return formatSignificant(x, 15); }

std::string formatSingle(float x) { return formatSignificant(static_cast<double>(x), 7); }

ShownNumber showDouble(double x) { return showSignificant(x, 15); }

ShownNumber showSingle(float x) { return showSignificant(static_cast<double>(x), 7); }

std::string formatDoubleExactly(double x) {
    for (int digits = 15; digits < 17; ++digits) {
        std::string text = formatSignificant(x, digits);
        if (parseNumber(text) == x) return text;
    }
    return formatSignificant(x, 17);
}

std::string listingItem(double x) { return listingItemOf(x, 15); }

std::string listingItem(float x) { return listingItemOf(static_cast<double>(x), 7); }

void appendListingItem(std::string& out, double x) { appendListingItemOf(out, x, 15); }

void appendListingItem(std::string& out, float x) { appendListingItemOf(out, static_cast<double>(x), 7); }

}  // namespace ei
