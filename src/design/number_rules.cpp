#include "design/number_rules.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace ei {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t significantDigits(std::string_view fixed) {
    std::size_t count = 0;
    bool leading = true;
    for (char ch : fixed) {
        if (ch < '0' || ch > '9') continue;
        if (leading && ch == '0') continue;
        leading = false;
        ++count;
    }
    return count;
}

// `digits` significant digits as %G would write them, but without a locale.
// Fast path: in the range where %G writes fixed notation, the shortest text
// that reads back as the same value is also the %G text whenever it has no
// more digits than asked for.
template <typename T>
std::string formatSignificant(T x, int digits, double fixedLimit) {
    if (x == 0) return "0";  // also -0
    char buf[64];
    const double magnitude = std::fabs(static_cast<double>(x));
    if (magnitude >= 1e-4 && magnitude < fixedLimit) {
        const auto shortest = std::to_chars(buf, buf + sizeof buf, x);
        const std::string_view text(buf, static_cast<std::size_t>(shortest.ptr - buf));
        if (text.find('e') == std::string_view::npos && significantDigits(text) <= static_cast<std::size_t>(digits)) {
            return std::string(text);
        }
    }
    const auto result =
        std::to_chars(buf, buf + sizeof buf, static_cast<double>(x), std::chars_format::general, digits);
    std::string text(buf, result.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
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

std::string formatDouble(double x) { return formatSignificant(x, 15, 1e15); }

std::string formatSingle(float x) { return formatSignificant(x, 7, 1e7); }

std::string listingItem(double x) { return listingItemOf(formatDouble(x), x < 0); }

std::string listingItem(float x) { return listingItemOf(formatSingle(x), x < 0); }

}  // namespace ei
