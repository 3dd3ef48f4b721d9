// The number rules of the sheets: text to number, Int, single against
// double, number to text and the listing's number item.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <optional>
#include <string>

#include "base/number_rules.h"
#include "support/case_names.h"

namespace ei {
namespace {

enum class Precision { Double, Single, Exact };

struct TextCase {
    const char* name;
    double value;
    Precision precision;
    const char* expected;
};

std::string format(const TextCase& c) {
    switch (c.precision) {
        case Precision::Double:
            return formatDouble(c.value);
        case Precision::Single:
            return formatSingle(static_cast<float>(c.value));
        case Precision::Exact:
            return formatDoubleExactly(c.value);
    }
    return {};
}

class NumberToText : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberToText, Digits) {
    const TextCase& c = GetParam();
    EXPECT_EQ(format(c), c.expected) << (c.precision == Precision::Single ? "single " : "double ") << c.value;
}

constexpr Precision D = Precision::Double;
constexpr Precision S = Precision::Single;
constexpr Precision X = Precision::Exact;  // the text that reads back to the same double

INSTANTIATE_TEST_SUITE_P(
    DoublesAndSingles, NumberToText,
    ::testing::Values(
        TextCase{"Double9Times0_1", 9 * 0.1, D, "0.9"},     // 0.9000000000000000222
        TextCase{"Double12Times0_3", 12 * 0.3, D, "3.6"},   // 3.5999999999999996
        TextCase{"Double0_1Plus0_2", 0.1 + 0.2, D, "0.3"},  // 0.30000000000000004
        TextCase{"Double11_5", 11.5, D, "11.5"}, TextCase{"Double28", 28, D, "28"},
        TextCase{"Double4685", 4685, D, "4685"},
        TextCase{"Single0_05", 0.05, S, "0.05"},  // the single nearest 0.05 is 0.0500000007
        TextCase{"Single0_35", 0.35, S, "0.35"}, TextCase{"Single76_2", 76.2, S, "76.2"},
        TextCase{"Single0_289", 0.289, S, "0.289"}, TextCase{"Single123_4", 123.4, S, "123.4"},
        TextCase{"Single13_5", 13.5, S, "13.5"}, TextCase{"Single0_1Times3", 0.1 * 3, S, "0.3"},
        TextCase{"SingleSevenDigits", 1234.5678, S, "1234.568"},  // seven digits of a single
        TextCase{"SingleThird", 1.0 / 3, S, "0.3333333"}, TextCase{"DoubleThird", 1.0 / 3, D, "0.333333333333333"},
        TextCase{"DoubleTwoThirds", 2.0 / 3, D, "0.666666666666667"},  // the 15th digit rounded
        TextCase{"DoubleFifteenDigits", 123.4567890123456, D, "123.456789012346"},
        TextCase{"DoubleCarryToOne", 0.99999999999999994, D, "1"},  // rounding carries into a new digit
        TextCase{"Double28_884992", 28.884992, D, "28.884992"}, TextCase{"Double0_001", 0.001, D, "0.001"},
        TextCase{"Double0_5", 0.5, D, "0.5"}, TextCase{"Single0_5", 0.5, S, "0.5"},
        TextCase{"DoubleMinus2_5", -2.5, D, "-2.5"}, TextCase{"DoubleMinus0_25", -0.25, D, "-0.25"},
        TextCase{"SingleMinus0_05", -0.05, S, "-0.05"}, TextCase{"DoubleMinus28", -28, D, "-28"},
        TextCase{"DoubleMinusZero", -0.0, D, "0"}, TextCase{"SingleMinusZero", -0.0, S, "0"},
        TextCase{"DoubleZero", 0.0, D, "0"},
        // Trailing zeros stripped from the rounded digits, and the borders of
        // fixed notation, whole numbers and the 15 and 7 digits.
        TextCase{"Double0_1", 0.1, D, "0.1"}, TextCase{"Double0_0001", 0.0001, D, "0.0001"},
        TextCase{"DoubleBelow0_0001", 0.00009999999999999999, D, "0.0001"},
        TextCase{"Double0_00001", 0.00001, D, "1E-05"}, TextCase{"Double1_5E15", 1.5e15, D, "1.5E+15"},
        TextCase{"DoubleFifteenWhole", 123456789012345, D, "123456789012345"},
        TextCase{"DoubleSixteenWhole", 1234567890123456, D, "1.23456789012346E+15"},
        TextCase{"DoubleHalfAboveWhole", 99999999999999.5, D, "99999999999999.5"},
        TextCase{"DoubleNinesCarry", 9.9999999999999999e-5, D, "0.0001"},
        TextCase{"DoubleCarryToExponent", 999999999999999.9, D, "1E+15"},
        TextCase{"DoubleJustBelowHalf", 0.1234567890123455, D, "0.123456789012345"},  // 0.12345678901234549696
        TextCase{"DoubleMinusSmall", -0.00012345, D, "-0.00012345"},
        TextCase{"DoubleLarge", 1.2345678901234567e300, D, "1.23456789012346E+300"},
        TextCase{"SingleSevenWhole", 1234567, S, "1234567"}, TextCase{"SingleEightWhole", 12345678, S, "1.234568E+07"},
        TextCase{"Single0_0001", 0.0001, S, "0.0001"}, TextCase{"Single0_00001", 0.00001, S, "1E-05"},
        TextCase{"SingleTieEven", 1234566.5, S, "1234566"}, TextCase{"SingleMinusSmall", -0.000123, S, "-0.000123"},
        TextCase{"Exact28", 28, X, "28"}, TextCase{"Exact0_3", 0.3, X, "0.3"},
        TextCase{"ExactAbove15", 15.000000000000002, X, "15.000000000000002"},
        TextCase{"Exact0_1Plus0_2", 0.1 + 0.2, X, "0.30000000000000004"},
        TextCase{"ExactThird", 1.0 / 3, X, "0.3333333333333333"},
        TextCase{"ExactLarge", 1.2345678901234567e300, X, "1.2345678901234567E+300"}),
    testing::ByName());

TEST(ListingItem, SpaceBeforeNonNegativeAndAfterEveryNumber) {
    EXPECT_EQ(listingItem(0.9), " 0.9 ");
    EXPECT_EQ(listingItem(9.9), " 9.9 ");
    EXPECT_EQ(listingItem(0.0), " 0 ");
    EXPECT_EQ(listingItem(-2.5), "-2.5 ");
    EXPECT_EQ(listingItem(50.0), " 50 ");
    EXPECT_EQ(listingItem(0.05f), " 0.05 ");
    EXPECT_EQ(listingItem(-0.05f), "-0.05 ");
    EXPECT_EQ(listingItem(1.0f / 3), " 0.3333333 ");
    EXPECT_EQ(listingItem(1.0 / 3), " 0.333333333333333 ");
}

struct ParseCase {
    const char* name;
    const char* text;
    std::optional<double> expected;
};

class ParseNumber : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumber, Reads) {
    EXPECT_EQ(parseNumber(GetParam().text), GetParam().expected) << "'" << GetParam().text << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumber,
    ::testing::Values(
        ParseCase{"Whole", "12", 12}, ParseCase{"SpacesAround", "  12  ", 12}, ParseCase{"LeadingSpace", " 0.3", 0.3},
        ParseCase{"TrailingSpace", "9 ", 9}, ParseCase{"Negative", "-2.5", -2.5}, ParseCase{"PlusSign", "+7", 7},
        ParseCase{"NegativeInSpaces", " -0.5 ", -0.5}, ParseCase{"NoLeadingZero", ".5", 0.5},
        ParseCase{"Decimal0_35", "0.35", 0.35}, ParseCase{"Decimal2_12", "2.12", 2.12},
        ParseCase{"Decimal133_2", "133.2", 133.2}, ParseCase{"Zero", "0", 0}, ParseCase{"Empty", "", std::nullopt},
        ParseCase{"Blank", "   ", std::nullopt}, ParseCase{"Letters", "abc", std::nullopt},
        ParseCase{"TwoPoints", "1.2.3", std::nullopt}, ParseCase{"TrailingLetters", "12abc", std::nullopt},
        ParseCase{"DecimalComma", "1,5", std::nullopt}, ParseCase{"InnerSpace", "1 2", std::nullopt},
        ParseCase{"SignAlone", "-", std::nullopt}, ParseCase{"PointAlone", ".", std::nullopt},
        ParseCase{"FifteenDigits", "123456789012345", 123456789012345},
        ParseCase{"SixteenDigits", "1234567890123456", 1234567890123456},
        ParseCase{"FifteenDecimals", "0.12345678901234", 0.12345678901234},
        ParseCase{"SixteenDecimals", "0.000000000000001", 1e-15}, ParseCase{"TrailingPoint", "5.", 5},
        ParseCase{"LeadingZeros", "007", 7}, ParseCase{"MinusZero", "-0", -0.0}, ParseCase{"Exponent", "1.5E3", 1500},
        ParseCase{"DoubleSign", "--1", std::nullopt}, ParseCase{"ChineseNumeral", "二", std::nullopt}),
    testing::ByName());

TEST(SameSingle, DoubleIsRoundedToSingleFirst) {
    EXPECT_TRUE(sameSingle(76.2f, 76.2));
    EXPECT_TRUE(sameSingle(85.8f, 85.8));
    EXPECT_TRUE(sameSingle(133.2f, 133.2));
    EXPECT_TRUE(sameSingle(0.05f, 0.05));
    EXPECT_NE(static_cast<double>(0.05f), 0.05);  // why the rounding is needed
    EXPECT_TRUE(sameSingle(toSingle(*parseNumber("76.2")), 76.2));
    EXPECT_FALSE(sameSingle(76.0f, 76.2));
    EXPECT_FALSE(sameSingle(0.05f, 0.0500001));
}

TEST(Int, IsTheFloor) {
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Int(-0.5), -1);
    EXPECT_EQ(Int(-3.0), -3);
    EXPECT_EQ(Int(2.999), 2);
    EXPECT_EQ(Int(289.3824), 289);
    EXPECT_EQ(Int(-2.5f), -3.0f);
    EXPECT_EQ(Int(0.7f), 0.0f);
}

TEST(ToSingle, RoundsToNearestSingle) {
    EXPECT_EQ(toSingle(11.5), 11.5f);
    EXPECT_EQ(toSingle(0.35), 0.35f);
    EXPECT_EQ(formatSingle(toSingle(*parseNumber("0.35"))), "0.35");
}

TEST(ToSingle, BeyondTheSingleRangeIsInfinite) {
    constexpr float kMax = std::numeric_limits<float>::max();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(toSingle(3.5e38), kInf);
    EXPECT_EQ(toSingle(-1e300), -kInf);
    EXPECT_EQ(toSingle(static_cast<double>(kMax)), kMax);
    EXPECT_EQ(toSingle(static_cast<double>(kMax) + 0x1p102), kMax);  // rounds down to the largest single
    EXPECT_EQ(toSingle(static_cast<double>(kMax) + 0x1p103), kInf);  // the half way rounds to even: up
    EXPECT_EQ(toSingle(-static_cast<double>(kMax) - 0x1p102), -kMax);
    EXPECT_TRUE(std::isnan(toSingle(std::nan(""))));
}

}  // namespace
}  // namespace ei
