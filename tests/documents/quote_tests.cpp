// The quote: the total from the order's quantity, none for a quantity that is
// no positive number, and the mark of a quote for an earlier design.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "cost/cost_calculation.h"
#include "documents/quote.h"
#include "support/sheet_fixtures.h"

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
    ASSERT_TRUE(computeCost(cost, run.module1, kTestDate).computed);
    const Quote q = quoteOf(cost, run.sheet, run.module1, DocumentSettings{});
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
    ASSERT_TRUE(computeCost(cost, run.module1, kTestDate).computed);
    run.apply({"cboI2=0.2"});
    ASSERT_EQ(run.press().verdict, Verdict::Fits);
    const Quote q = quoteOf(cost, run.sheet, run.module1, DocumentSettings{});
    EXPECT_TRUE(q.earlierDesign);
}

}  // namespace
}  // namespace ei::testing
