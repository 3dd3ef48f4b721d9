// The fast number-to-text path against printf's %.15G / %.7G (in the "C"
// locale) over many values of every magnitude, including the shapes the
// formulas produce (products of whole numbers and 0.001, 0.01).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "base/number_rules.h"

namespace {

std::string printfText(double x, int digits) {
    if (x == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", digits, x);
    return buf;
}

// A value of one of five families: any bit pattern (infinities and NaNs
// too), thousandths and hundredths as the formulas make them, any binary
// magnitude, and a single's value.
double valueOfFamily(std::mt19937_64& random, int family) {
    double x = 0;
    switch (family) {
        case 0: {
            const std::uint64_t bits = random();
            std::memcpy(&x, &bits, sizeof x);
            return x;
        }
        case 1:
            return std::floor(static_cast<double>(random() % 2000000001) - 1e9) * 0.001;
        case 2:
            return static_cast<double>(random() % 100000) * 0.01;
        case 3:
            return std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 100) - 80);
        default:
            return static_cast<float>(
                std::ldexp(static_cast<double>(random() >> 40), static_cast<int>(random() % 60) - 40));
    }
}

TEST(NumberFormat, AgreesWithPrintfOverManyValues) {
    std::mt19937_64 random(20261222);
    int checked = 0;
    for (int i = 0; i < 400000; ++i) {
        const double x = valueOfFamily(random, i % 4);
        if (!std::isfinite(x)) continue;
        ASSERT_EQ(ei::formatDouble(x), printfText(x, 15)) << "double " << x;
        const float f = static_cast<float>(x);
        if (std::isfinite(f)) {
            ASSERT_EQ(ei::formatSingle(f), printfText(f, 7)) << "single " << f;
        }
        ++checked;
    }
    EXPECT_GT(checked, 300000);
}

}  // namespace

namespace {

// Values whose digits after the last one kept are exactly a half, or that
// round up into the next power of ten: the exact digits decide.
TEST(NumberFormat, HalvesAndCarriesAgreeWithPrintf) {
    for (double x : {123456789012345.5, 123456789012344.5, -123456789012345.5, 9.9999999999999995, 99999.999999999999,
                     0.00099999999999999999, 999999999999999.4}) {
        EXPECT_EQ(ei::formatDouble(x), printfText(x, 15)) << x;
    }
    for (float f : {1234567.5f, 1234566.5f, 9999999.5f, 0.0999999985f}) {
        EXPECT_EQ(ei::formatSingle(f), printfText(f, 7)) << f;
    }
}

// Few digits at every power of ten, and the doubles just beside them: as
// many trailing zeros as the digits allow, whole numbers up to and beyond
// 10^15 and 10^7, and the change between fixed and exponent notation.
TEST(NumberFormat, RoundNumbersAndTheirNeighboursAgreeWithPrintf) {
    for (double mantissa : {1.0, 5.0, 9.0, 12.0, 99.0, 125.0, 123456.0, 9999999.0, 999999999999999.0}) {
        for (int exponent = -20; exponent <= 20; ++exponent) {
            const double x = mantissa * std::pow(10.0, exponent);
            for (double y : {x, std::nextafter(x, 0.0), std::nextafter(x, HUGE_VAL), -x}) {
                ASSERT_EQ(ei::formatDouble(y), printfText(y, 15)) << "double " << y;
                const float f = static_cast<float>(y);
                if (!std::isfinite(f)) continue;
                for (float g : {f, std::nextafter(f, 0.0f), std::nextafter(f, HUGE_VALF)}) {
                    ASSERT_EQ(ei::formatSingle(g), printfText(g, 7)) << "single " << g;
                }
            }
        }
    }
}

}  // namespace

namespace {

// Decimal texts of every shape the sheets hold (whole, fixed point, leading
// zeros, exponents, signs, up to 20 digits) read as strtod reads them in the
// "C" locale, to the last bit.
TEST(NumberParse, AgreesWithStrtodOverManyTexts) {
    std::mt19937_64 random(20261225);
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        if (random() % 4 == 0) text += random() % 2 ? "-" : "+";
        const int whole = static_cast<int>(random() % 9);
        const int fraction = static_cast<int>(random() % 12);
        for (int k = 0; k < whole; ++k) text += static_cast<char>('0' + random() % 10);
        if (fraction > 0 || whole == 0) {
            text += '.';
            for (int k = 0; k < std::max(fraction, 1); ++k) text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 5 == 0) text.append("E").append(std::to_string(static_cast<int>(random() % 61) - 30));
        const std::optional<double> value = ei::parseNumber(text);
        ASSERT_TRUE(value) << text;
        const double expected = std::strtod(text.c_str(), nullptr);
        ASSERT_EQ(std::signbit(*value), std::signbit(expected)) << text;
        ASSERT_EQ(*value, expected) << text;
    }
}

}  // namespace

namespace {

// A shown number is the formatted text with the value parseNumber reads from
// it (0 where it reads none), to the last bit and the sign of zero.
void expectShownAsRead(double x) {
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const ei::ShownNumber d = ei::showDouble(x);
    ASSERT_EQ(d.text, ei::formatDouble(x)) << "double " << x;
    ASSERT_TRUE(same(d.value, ei::parseNumber(d.text).value_or(0))) << "double " << x << " shown as " << d.text;
    const auto f = static_cast<float>(x);
    const ei::ShownNumber s = ei::showSingle(f);
    ASSERT_EQ(s.text, ei::formatSingle(f)) << "single " << f;
    ASSERT_TRUE(same(s.value, ei::parseNumber(s.text).value_or(0))) << "single " << f << " shown as " << s.text;
}

TEST(ShownNumber, IsItsTextReadBackOverManyValues) {
    std::mt19937_64 random(20270102);
    for (int i = 0; i < 400000; ++i) expectShownAsRead(valueOfFamily(random, i % 5));
}

TEST(ShownNumber, IsItsTextReadBackAtEdges) {
    for (double x : {0.0,
                     -0.0,
                     1.0,
                     -1.0,
                     0.5,
                     1e-4,
                     9.99999999999999e-5,
                     1e-5,
                     1e15,
                     999999999999999.0,
                     1e15 + 2,
                     1e7,
                     9999999.0,
                     9999999.5,
                     123456789012345.5,
                     9.9999999999999995,
                     0.00099999999999999999,
                     1e300,
                     -1e-300,
                     5e-324,
                     HUGE_VAL,
                     -HUGE_VAL,
                     std::nan(""),
                     3.4028234663852886e38,
                     1e39}) {
        expectShownAsRead(x);
        expectShownAsRead(std::nextafter(x, 0.0));
    }
    for (double mantissa : {1.0, 5.0, 12.0, 125.0, 123456.0, 9999999.0, 999999999999999.0}) {
        for (int exponent = -20; exponent <= 20; ++exponent) {
            const double x = mantissa * std::pow(10.0, exponent);
            for (double y : {x, std::nextafter(x, 0.0), std::nextafter(x, HUGE_VAL), -x}) expectShownAsRead(y);
        }
    }
}

}  // namespace
