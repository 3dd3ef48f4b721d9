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

TEST(NumberFormat, AgreesWithPrintfOverManyValues) {
    std::mt19937_64 random(20261222);
    int checked = 0;
    for (int i = 0; i < 400000; ++i) {
        double x = 0;
        switch (i % 4) {
            case 0: {  // any bit pattern
                const std::uint64_t bits = random();
                std::memcpy(&x, &bits, sizeof x);
                if (!std::isfinite(x)) continue;
                break;
            }
            case 1:
                x = std::floor(static_cast<double>(random() % 2000000001) - 1e9) * 0.001;
                break;
            case 2:
                x = static_cast<double>(random() % 100000) * 0.01;
                break;
            default:
                x = std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 100) - 80);
        }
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
