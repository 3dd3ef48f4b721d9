// The quote: the total from the order's quantity, none for a quantity that is
// no positive number, the mark of a quote for an earlier design, and the
// rounding that makes its rows add up to the material cost.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "cost/cost_calculation.h"
#include "dataset/data_set.h"
#include "documents/document_text.h"
#include "documents/quote.h"
#include "support/sheet_fixtures.h"
#include "words/document_words.h"

namespace ei::testing {
namespace {

struct QuantityCase {
    const char* name;
    const char* quantity;
    double total;  // per unit quote; < 0 when there is none
};

void PrintTo(const QuantityCase& c, std::ostream* os) { *os << c.name; }

class QuoteTotal : public ::testing::TestWithParam<QuantityCase> {};

TEST_P(QuoteTotal, FollowsTheQuantity) {
    SheetRun run;
    run.set("Text21", GetParam().quantity);
    ASSERT_EQ(run.press().verdict, Verdict::Fits);
    CostSheet cost;
    const CostResult priced = computeCost(cost, run.module1, kTestDate);
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(priced));
    const Quote q = quoteOf(std::get<PricedDesign>(priced), run.sheet.text(kQuantity), run.module1, DocumentSettings{});
    const double unit = parseNumber(cost.text(costField("txtQ5"))).value();
    EXPECT_EQ(q.unitQuote, unit);
    if (GetParam().total < 0) {
        EXPECT_FALSE(q.total);
    } else {
        ASSERT_TRUE(q.total);
        EXPECT_DOUBLE_EQ(*q.total, unit * GetParam().total);
    }
    EXPECT_NEAR(q.materialCost * (1 + parseNumber(cost.text(costField("cboX9"))).value()), unit, 1e-9);
    EXPECT_FALSE(q.earlierDesign);
}

INSTANTIATE_TEST_SUITE_P(Quantities, QuoteTotal,
                         ::testing::Values(QuantityCase{"TenThousand", "10000", 10000},
                                           QuantityCase{"WithBlanks", " 250 ", 250}, QuantityCase{"Words", "一万", -1},
                                           QuantityCase{"Empty", "", -1}, QuantityCase{"Zero", "0", -1},
                                           QuantityCase{"Negative", "-5", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Quote, MarkedWhenThePricedDesignIsAnEarlierOne) {
    SheetRun run;
    ASSERT_EQ(run.press().verdict, Verdict::Fits);
    CostSheet cost;
    const CostResult priced = computeCost(cost, run.module1, kTestDate);
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(priced));
    run.apply({"cboI2=0.2"});
    ASSERT_EQ(run.press().verdict, Verdict::Fits);
    const Quote q = quoteOf(std::get<PricedDesign>(priced), run.sheet.text(kQuantity), run.module1, DocumentSettings{});
    EXPECT_TRUE(q.earlierDesign);
}

struct RoundingCase {
    const char* name;
    std::vector<std::string_view> sheet;                      // the design
    std::vector<std::pair<const char*, const char*>> prices;  // typed on the cost sheet
};

void PrintTo(const RoundingCase& c, std::ostream* os) { *os << c.name; }

class QuoteRounding : public ::testing::TestWithParam<RoundingCase> {};

long cents(double yuan) { return std::lround(yuan * 100); }

// The rows as the page shows them and the 取整 row add up to the material
// cost to the fen; the cost rule's five fen make the rounding no smaller
// than four fen and no larger than five.
TEST_P(QuoteRounding, RowsAndRoundingAddUpToTheMaterialCost) {
    SheetRun run;
    for (std::string_view line : GetParam().sheet) run.apply({line});
    ASSERT_EQ(run.press().verdict, Verdict::Fits);
    CostSheet cost;
    for (const auto& [name, text] : GetParam().prices) cost.setText(cost.find(name).value(), text);
    const CostResult priced = computeCost(cost, run.module1, kTestDate);
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(priced));
    const Quote q = quoteOf(std::get<PricedDesign>(priced), run.sheet.text(kQuantity), run.module1, DocumentSettings{});
    ASSERT_TRUE(q.priced);
    long rows = 0;
    for (const QuoteRow& row : q.rows) rows += cents(parseNumber(row.amount).value());
    const std::string rounding = shown(q.rounding, kRoundingPlaces);
    EXPECT_EQ(rows + cents(parseNumber(rounding).value()), cents(q.materialCost)) << rounding;
    EXPECT_GE(q.rounding, 0.04 - 1e-9);
    EXPECT_LE(q.rounding, 0.05 + 1e-9);
    const std::vector<std::string> lines = quoteLines(q);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  取整：" + rounding), lines.end());
}

INSTANTIATE_TEST_SUITE_P(
    Designs, QuoteRounding,
    ::testing::Values(RoundingCase{"StartSheet", {}, {}},
                      RoundingCase{"TwoSecondaries", {"cboU2=24", "cboI2=0.5", "cboU3=6", "cboI3=1"}, {}},
                      RoundingCase{"TypedParts", {"cboU2=12", "cboI2=1"}, {{"txtY4", "0.35"}, {"txtV3", "0.12"}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PriceListLineCase {
    const char* name;
    const char* validFrom;  // "<factory>": 出厂资料's list
    const char* day;
    const char* dateLine;
    const char* oldLine;  // empty: none
};

class QuotePriceList : public ::testing::TestWithParam<PriceListLineCase> {};

// The quote tells the list it priced with, and marks one more than a year
// old at the compute.
TEST_P(QuotePriceList, ToldAndMarkedWhenOld) {
    const PriceListLineCase& c = GetParam();
    SheetRun run;
    ASSERT_EQ(run.press().verdict, Verdict::Fits);
    DataSet set = factoryDataSet();
    if (std::string(c.validFrom) != "<factory>") {
        set.name = "厂甲";
        set.prices.validFrom = c.validFrom;
        set.prices.version = "2";
    }
    CostSheet cost;
    const CostResult priced =
        computeCost(cost, run.module1, kTestDate, makeCatalogue(set), set.prices, {}, CostFacts{"opt14", c.day});
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(priced));
    const Quote q = quoteOf(std::get<PricedDesign>(priced), run.sheet.text(kQuantity), run.module1, DocumentSettings{});
    const std::vector<std::string> lines = quoteLines(q);
    const auto has = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has(c.dateLine)) << c.dateLine;
    const auto old = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& line) { return line.starts_with("价目表已逾一年"); });
    if (std::string(c.oldLine).empty()) EXPECT_EQ(old, lines.end()) << *old;
    else EXPECT_TRUE(has(c.oldLine)) << c.oldLine;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, QuotePriceList,
    ::testing::Values(PriceListLineCase{"Factory", "<factory>", "2027-01-02",
                                        "价格依据 出厂价目表（旧价，请按本厂价目更新）", ""},
                      PriceListLineCase{"Days364", "2026-01-01", "2026-12-31", "价格依据 价目表 2026-01-01", ""},
                      PriceListLineCase{"Days366", "2026-01-01", "2027-01-02", "价格依据 价目表 2026-01-01",
                                        "价目表已逾一年（计价时 366 天），请核对价格"},
                      PriceListLineCase{"WithoutDate", "", "2027-01-02", "价格依据 价目表（未注明日期）", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Quote, ReadBackFromAFileItTellsNoPriceList) {
    Quote q;
    q.priced = true;
    for (const std::string& line : quoteLines(q)) EXPECT_FALSE(line.starts_with("价格依据")) << line;
}

}  // namespace
}  // namespace ei::testing
