// Money on the quote: decimal rounding to the fen and 大写金额 as banks write it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "base/money_rules.h"

namespace ei {
namespace {

struct CapitalCase {
    const char* name;
    std::int64_t fen;
    const char* capital;
};

class CapitalFigures : public ::testing::TestWithParam<CapitalCase> {};

TEST_P(CapitalFigures, AsBanksWriteThem) { EXPECT_EQ(capitalAmount(GetParam().fen), GetParam().capital); }

INSTANTIATE_TEST_SUITE_P(
    Amounts, CapitalFigures,
    ::testing::Values(
        CapitalCase{"Nothing", 0, "零元整"}, CapitalCase{"OneFen", 1, "壹分"}, CapitalCase{"OneJiao", 10, "壹角整"},
        CapitalCase{"JiaoAndFen", 57, "伍角柒分"}, CapitalCase{"Ten", 1000, "壹拾元整"},
        CapitalCase{"Fifteen", 1500, "壹拾伍元整"}, CapitalCase{"HundredAndAJiao", 10010, "壹佰元壹角整"},
        CapitalCase{"ZeroJiaoBeforeFen", 32504, "叁佰贰拾伍元零肆分"},
        CapitalCase{"ZeroInside", 140950, "壹仟肆佰零玖元伍角整"}, CapitalCase{"TenInside", 101000, "壹仟零壹拾元整"},
        CapitalCase{"ZeroTensAndZeroJiao", 1640902, "壹万陆仟肆佰零玖元零贰分"},
        CapitalCase{"ZeroWanAndYuan", 10700053, "壹拾万零柒仟元伍角叁分"},
        CapitalCase{"MillionAndFive", 100000500, "壹佰万零伍元整"}, CapitalCase{"TenMillion", 1000000000, "壹仟万元整"},
        CapitalCase{"YiAndWan", 10001000000, "壹亿零壹万元整"}, CapitalCase{"YiAlone", 10000000000, "壹亿元整"},
        CapitalCase{"Largest", kLargestCapitalFen, "玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CapitalFigures, NoneOutsideTheirRange) {
    EXPECT_FALSE(capitalAmount(-1));
    EXPECT_FALSE(capitalAmount(kLargestCapitalFen + 1));
}

struct FenCase {
    const char* name;
    const char* price;  // [元]
    const char* rate;   // 1 + VAT
    std::int64_t fen;
};

class DecimalFen : public ::testing::TestWithParam<FenCase> {};

TEST_P(DecimalFen, HalvesAwayFromZeroOnTheDecimalValue) {
    const auto price = readDecimal(GetParam().price);
    const auto rate = readDecimal(GetParam().rate);
    ASSERT_TRUE(price && rate);
    EXPECT_EQ(roundedFen(timesDecimal(*price, *rate)), GetParam().fen);
}

// 1.005 × 1 is 1.00499999999999989… as a double: rounded on it, 1.00.
INSTANTIATE_TEST_SUITE_P(Prices, DecimalFen,
                         ::testing::Values(FenCase{"Whole", "10", "1.13", 1130}, FenCase{"HalfUp", "1.005", "1", 101},
                                           FenCase{"UnderHalf", "1.0049", "1", 100},
                                           FenCase{"VatHalf", "0.5", "1.13", 57},
                                           FenCase{"VatOfAFineQuote", "12.345", "1.13", 1395},
                                           FenCase{"NegativeHalf", "-1.005", "1", -101},
                                           FenCase{"NoPlaces", "7", "1", 700}),
                         [](const auto& info) { return std::string(info.param.name); });

struct VatCase {
    const char* name;
    const char* price;  // without VAT [元]
    const char* rate;   // [%]
    std::int64_t fen;   // with VAT
};

class VatFen : public ::testing::TestWithParam<VatCase> {};

TEST_P(VatFen, PriceTimesOnePlusTheRate) {
    EXPECT_EQ(roundedFen(withPercent(*readDecimal(GetParam().price), *readDecimal(GetParam().rate))), GetParam().fen);
}

// 2.5 × 1.13 = 2.825 exactly, a half fen: 2.83 (as doubles 2.8249999…).
INSTANTIATE_TEST_SUITE_P(Rates, VatFen,
                         ::testing::Values(VatCase{"Thirteen", "2.5", "13", 283}, VatCase{"Nine", "10.05", "9", 1095},
                                           VatCase{"HalfPercent", "100", "0.5", 10050},
                                           VatCase{"None", "12.345", "0", 1235}, VatCase{"Whole", "100", "100", 20000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FenText, TwoPlacesAlways) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0.00"}, {5, "0.05"}, {1234, "12.34"}, {-5, "-0.05"}, {100000050, "1000000.50"}};
    for (const auto& [fen, text] : cases) EXPECT_EQ(fenText(fen), text) << fen;
}

TEST(DecimalText, RefusesWhatIsNotAPlainDecimal) {
    for (const char* text : {"", "1e3", "1.2.3", "abc", "12 3", "1234567890123456789"})
        EXPECT_FALSE(readDecimal(text)) << text;
    EXPECT_TRUE(readDecimal(" 12.50 "));
}

}  // namespace
}  // namespace ei
