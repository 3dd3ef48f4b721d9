#include "design/number_rules.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace ei {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// `digits` significant digits, as %G would write them but without a locale.
//
// Fast path: the shortest digits that read back as the same double (to_chars)
// rounded to `digits` (at most 15). No rounding boundary can lie between the
// value and its shortest digits, or a shorter text would read back as the
// value too; only when the shortest digits end exactly on a boundary ("…5"),
// or for subnormal values with their fewer digits, is the exact value needed,
// and to_chars with a precision gives it. A single goes through its exact
// double value: its own shortest digits can be too short for 7 digits.
std::string formatSignificant(double x, int digits) {  // digits: 15 or 7
    if (x == 0) return "0";  // also -0
    char buf[64];
    auto exact = [&] {
        const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, digits);
        std::string text(buf, r.ptr);
        std::replace(text.begin(), text.end(), 'e', 'E');
        return text;
    };
    if (std::fabs(x) < std::numeric_limits<double>::min()) return exact();
    // Whole numbers below 10^digits are their own digits (turns, strands).
    if (x == std::trunc(x) && std::fabs(x) < (digits == 15 ? 1e15 : 1e7)) {
        const auto w = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(x));
        return std::string(buf, w.ptr);
    }

    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    const char* p = buf;
    const bool negative = *p == '-';
    if (negative) ++p;
    char mantissa[24];
    int count = 0;
    for (; *p != 'e'; ++p) {
        if (*p != '.') mantissa[count++] = *p;
    }
    ++p;
    if (*p == '+') ++p;
    int exponent = 0;
    std::from_chars(p, r.ptr, exponent);

    if (count > digits) {
        if (count == digits + 1 && mantissa[digits] == '5') return exact();
        const bool up = mantissa[digits] >= '5';
        count = digits;
        if (up) {
            int i = count;
            while (i > 0 && mantissa[i - 1] == '9') mantissa[--i] = '0';
            if (i == 0) {
                mantissa[0] = '1';  // 9.99… became 10.0…
                ++exponent;
            } else {
                ++mantissa[i - 1];
            }
        }
    }
    while (count > 1 && mantissa[count - 1] == '0') --count;

    char out[48];
    char* o = out;
    if (negative) *o++ = '-';
    if (exponent < -4 || exponent >= digits) {
        *o++ = mantissa[0];
        if (count > 1) {
            *o++ = '.';
            for (int i = 1; i < count; ++i) *o++ = mantissa[i];
        }
        *o++ = 'E';
        *o++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) *o++ = '0';
        o = std::to_chars(o, out + sizeof out, magnitude).ptr;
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

std::string listingItemOf(const std::string& digits, bool negative) {
    return (negative ? "" : " ") + digits + " ";
}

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
