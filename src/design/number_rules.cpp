#include "design/number_rules.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace ei {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string formatSignificant(double x, int digits) {
    if (x == 0) return "0";  // also -0
    // to_chars takes no locale, unlike printf.
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, digits);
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

std::string formatDouble(double x) { return formatSignificant(x, 15); }

std::string formatSingle(float x) { return formatSignificant(static_cast<double>(x), 7); }

std::string listingItem(double x) { return listingItemOf(formatDouble(x), x < 0); }

std::string listingItem(float x) { return listingItemOf(formatSingle(x), x < 0); }

}  // namespace ei
