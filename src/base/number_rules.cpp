#include "base/number_rules.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

namespace ei {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The first `digits` significant digits of a magnitude in [1e-4, 1e15),
// rounded to nearest, as a whole number M (10^(digits-1) <= M < 10^digits)
// with the decimal exponent of its first digit. x × 10^k is exact to half a
// unit in the last place and 10^k is exact for k <= 22, so the rounding is
// the exact value's unless the product lies too close to a half; then none.
std::optional<std::pair<long long, int>> roundedDigits(double magnitude, int digits) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (!(magnitude >= 1e-4 && magnitude < 1e15)) return std::nullopt;
    int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    const double low = kPowers[digits - 1];
    const double high = kPowers[digits];
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = digits - 1 - exponent;
        if (k < 0 || k > 22) return std::nullopt;
        const double scaled = magnitude * kPowers[k];
        if (std::fabs(scaled - std::floor(scaled) - 0.5) <= scaled * 4.5e-16) return std::nullopt;
        const double rounded = std::nearbyint(scaled);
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

// `digits` (15 or 7) significant digits, as %G would write them but without a
// locale: no trailing zeros, fixed notation for exponents from -4 to
// digits - 1, otherwise "1.5E+15".
std::string formatSignificant(double x, int digits) {
    if (x == 0) return "0";  // also -0
    char buf[64];
    const double magnitude = std::fabs(x);
    // Whole numbers below 10^digits are their own digits (turns, strands).
    if (x == std::trunc(x) && magnitude < (digits == 15 ? 1e15 : 1e7)) {
        const auto w = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(x));
        return std::string(buf, w.ptr);
    }
    const auto rounded = roundedDigits(magnitude, digits);
    if (!rounded) {
        // Far out of the usual range, or too close to a half: the exact digits.
        const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, digits);
        std::string text(buf, r.ptr);
        std::replace(text.begin(), text.end(), 'e', 'E');
        return text;
    }
    char mantissa[24];
    int count = static_cast<int>(std::to_chars(mantissa, mantissa + sizeof mantissa, rounded->first).ptr - mantissa);
    const int exponent = rounded->second;
    while (count > 1 && mantissa[count - 1] == '0') --count;

    char out[48];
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
        o = std::to_chars(o, out + sizeof out, e).ptr;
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
    return std::string(out, o);
}

std::string listingItemOf(const std::string& digits, bool negative) { return (negative ? "" : " ") + digits + " "; }

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j, ++expDigits;
        if (expDigits == 0) return std::nullopt;
        i = j;
    }
    if (i != text.size()) return std::nullopt;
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

std::string formatDouble(double x) { return formatSignificant(x, 15); }

std::string formatSingle(float x) { return formatSignificant(static_cast<double>(x), 7); }

std::string listingItem(double x) { return listingItemOf(formatDouble(x), x < 0); }

std::string listingItem(float x) { return listingItemOf(formatSingle(x), x < 0); }

}  // namespace ei
