// The wire priced in the table of its metal, and the age of the price list
// at the compute.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "catalog/catalogue.h"
#include "cost/cost_calculation.h"
#include "cost/price_list_age.h"
#include "dataset/data_set.h"
#include "sheets/cost_sheet.h"
#include "sheets/module1.h"

namespace ei {
namespace {

constexpr const char* kDate = "2026年12月22日";

// 出厂资料 with a CCA table of its own: 60 元/kg above 0.1 mm, 55 above 0.4 mm.
DataSet withCcaPrices() {
    DataSet set = factoryDataSet();
    set.name = "铜包铝厂";
    set.metalPrices = {{"opt15", 0.1, 60}, {"opt15", 0.4, 55}};
    return set;
}

Module1 twoWindings() {
    Module1 m;
    m.d = {0.3f, 0.5f, 0, 0, 0, 0, 0, 0};
    m.G = {100, 20, 0, 0, 0, 0, 0, 0};
    return m;
}

struct Priced {
    CostSheet sheet;
    CostResult result;
};

Priced priceIn(const DataSet& set, std::string_view metal, std::string_view day = {}) {
    Priced p;
    p.result = computeCost(p.sheet, twoWindings(), kDate, makeCatalogue(set), set.prices, {}, CostFacts{metal, day});
    return p;
}

const std::string& text(const Priced& p, std::string_view name) { return p.sheet.text(*p.sheet.find(name)); }

TEST(MetalPrices, ACcaDesignIsPricedWithItsOwnTable) {
    const Priced cca = priceIn(withCcaPrices(), "opt15");
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(cca.result));
    EXPECT_EQ(text(cca, "txtX1"), "60");   // 0.3 mm is above 0.1
    EXPECT_EQ(text(cca, "txtJ1"), "6");    // Int((100 × 60 × 0.001 + 0.005) × 100) × 0.01
    EXPECT_EQ(text(cca, "txtX2"), "55");   // 0.5 mm is above 0.4
    EXPECT_EQ(text(cca, "txtJ2"), "1.1");  // 20 × 55 × 0.001
    // Int((6 + 1.1 + 1) × 100 + 5) × 0.01 = 8.15, times 1 + 1.5.
    EXPECT_EQ(text(cca, "txtQ5"), "20.375");
}

TEST(MetalPrices, CopperAndAMetalWithoutRowsTakeTheCopperTable) {
    for (const char* metal : {"opt14", "opt16"}) {
        const Priced p = priceIn(withCcaPrices(), metal);
        ASSERT_TRUE(std::holds_alternative<PricedDesign>(p.result)) << metal;
        EXPECT_EQ(text(p, "txtX1"), "28") << metal;    // above 0.29 mm
        EXPECT_EQ(text(p, "txtX2"), "27.3") << metal;  // above 0.49 mm
        EXPECT_EQ(text(p, "txtJ2"), "0.55") << metal;  // Int(20 × 27.3 × 0.1 + 0.5) × 0.01
        // Int((2.8 + 0.55 + 1) × 100 + 5) × 0.01 = 4.4, times 2.5.
        EXPECT_EQ(text(p, "txtQ5"), "11") << metal;
    }
}

TEST(MetalPrices, TheFactorySetPricesEveryMetalAsCopper) {
    const Priced copper = priceIn(factoryDataSet(), "opt14");
    for (const char* metal : {"opt15", "opt16", ""}) {
        const Priced p = priceIn(factoryDataSet(), metal);
        EXPECT_EQ(text(p, "txtQ5"), text(copper, "txtQ5")) << metal;
        EXPECT_EQ(text(p, "txtX1"), text(copper, "txtX1")) << metal;
    }
}

struct AgeCase {
    const char* name;
    const char* validFrom;
    const char* day;
    std::optional<int> days;
    bool old;
};

class PriceListAge : public ::testing::TestWithParam<AgeCase> {};

TEST_P(PriceListAge, IsCountedToTheComputesDay) {
    const AgeCase& c = GetParam();
    DataSet set = withCcaPrices();
    set.prices.validFrom = c.validFrom;
    const Priced p = priceIn(set, "opt15", c.day);
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(p.result));
    const std::optional<PriceListDate>& date = std::get<PricedDesign>(p.result).priceList;
    ASSERT_TRUE(date);
    EXPECT_EQ(date->validFrom, c.validFrom);
    EXPECT_FALSE(date->factoryList);
    EXPECT_EQ(date->ageDays, c.days);
    EXPECT_EQ(isOldPriceList(*date), c.old);
}

INSTANTIATE_TEST_SUITE_P(Days, PriceListAge,
                         ::testing::Values(AgeCase{"Days364", "2026-01-01", "2026-12-31", 364, false},
                                           AgeCase{"Days365", "2026-01-01", "2027-01-01", 365, false},
                                           AgeCase{"Days366", "2026-01-01", "2027-01-02", 366, true},
                                           AgeCase{"OverLeapDay", "2028-02-28", "2028-03-01", 2, false},
                                           AgeCase{"ListDatedLater", "2027-03-01", "2027-01-02", -58, false},
                                           AgeCase{"DayNotADate", "2020-01-01", "2027年1月2日", std::nullopt, false},
                                           AgeCase{"ListWithoutDate", "", "2027-01-02", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MetalPrices, TheFactoryListIsToldAsSuch) {
    const Priced p = priceIn(factoryDataSet(), "opt14", "2027-01-02");
    const std::optional<PriceListDate>& date = std::get<PricedDesign>(p.result).priceList;
    ASSERT_TRUE(date);
    EXPECT_TRUE(date->factoryList);
    EXPECT_EQ(date->validFrom, "");
    EXPECT_FALSE(isOldPriceList(*date));
    EXPECT_FALSE(std::get<PricedDesign>(priceIn(withCcaPrices(), "opt14").result).priceList->factoryList);
}

}  // namespace
}  // namespace ei
