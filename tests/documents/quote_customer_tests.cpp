// The customer's quote: the unit price with VAT rounded to the fen on the
// decimal figures, the total with VAT and the same total in capital figures.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "cost/cost_calculation.h"
#include "dataset/data_set.h"
#include "documents/quote_customer.h"
#include "support/sheet_fixtures.h"
#include "words/press_wording.h"

namespace ei::testing {
namespace {

struct VatCase {
    const char* name;
    const char* unitPrice;              // txtQ5 as shown [元]
    double vatRate;                     // [%]
    const char* quantity;               // Text21
    std::int64_t unitWithVat;           // [fen]
    std::optional<std::int64_t> total;  // [fen]
    const char* capitals;               // "" when none
};

// The start sheet pressed; Module1 and the sheet take it, for the cost sheet.
FinishedPress pressed(SheetRun& run) {
    const PressResult result = pressAnswering({run.sheet, run.module1, kTestDate, &builtInCatalogue(), &pressWording()},
                                              [](const PressQuestion&) { return std::string(); });
    const auto& press = std::get<FinishedPress>(result);
    applyPress(press, run.sheet, run.module1, run.services);
    return press;
}

class CustomerQuoteTotal : public ::testing::TestWithParam<VatCase> {};

TEST_P(CustomerQuoteTotal, WithVatInFiguresAndCapitals) {
    const VatCase& c = GetParam();
    SheetRun run;
    FinishedPress press = pressed(run);
    ASSERT_EQ(press.verdict, Verdict::Fits);
    CostSheet cost;
    CostResult result = computeCost(cost, run.module1, kTestDate);
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(result));
    PricedDesign priced = std::get<PricedDesign>(result);
    priced.quote.text = c.unitPrice;
    press.figures.inputs.notes.quantity = c.quantity;
    CompanyTexts company = factoryCompany();
    company.vatRate = c.vatRate;
    const CustomerQuote q = customerQuoteOf(priced, press, run.module1, DocumentSettings{}, company);
    EXPECT_EQ(q.unitPrice, c.unitPrice);
    EXPECT_EQ(q.unitWithVat, c.unitWithVat);
    EXPECT_EQ(q.totalWithVat, c.total);
    if (*c.capitals) EXPECT_EQ(q.totalInCapitals, c.capitals);
    else EXPECT_FALSE(q.totalInCapitals);
}

// Worked by hand: 11.8 × 1.13 = 13.334; 2.5 × 1.13 = 2.825, a half fen up
// (2.8249999… as a double); 88.5 × 1.13 = 100.005 → 100.01, × 10⁶.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Quotes, CustomerQuoteTotal,
    ::testing::Values(
        VatCase{"Hundred", "11.8", 13, "100", 1333, 133300, "壹仟叁佰叁拾叁元整"},
        VatCase{"HalfFenUp", "2.5", 13, "1", 283, 283, "贰元捌角叁分"},
        VatCase{"TenThousand", "6.075", 13, "10000", 686, 6860000, "陆万捌仟陆佰元整"},
        VatCase{"OneFenNoVat", "0.01", 0, "1", 1, 1, "壹分"},
        VatCase{"TenNoVat", "10", 0, " 1 ", 1000, 1000, "壹拾元整"},
        VatCase{"YiAndWan", "88.5", 13, "1000000", 10001, 10001000000, "壹亿零壹万元整"},
        VatCase{"HalfQuantity", "11.8", 13, "2.5", 1333, 3333, "叁拾叁元叁角叁分"},
        VatCase{"QuantityInWords", "11.8", 13, "一百", 1333, std::nullopt, ""},
        VatCase{"NoQuantity", "11.8", 13, "0", 1333, std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(CustomerQuote, NoPriceBeforeTheCostSheetPriced) {
    SheetRun run;
    const FinishedPress press = pressed(run);
    const CustomerQuote q = customerQuoteOf(std::nullopt, press, run.module1, DocumentSettings{}, factoryCompany());
    EXPECT_FALSE(q.priced);
    EXPECT_FALSE(q.unitWithVat);
    EXPECT_FALSE(q.totalWithVat);
    EXPECT_EQ(q.coreSize, press.module1.EI);
}

}  // namespace
}  // namespace ei::testing
