// The cost sheet's calculation: copper of each winding up to the first
// without a wire, the core, the fixed parts, material cost and quote.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/number_rules.h"
#include "catalog/catalogue.h"
#include "cost/cost_calculation.h"
#include "dataset/data_set.h"
#include "sheets/cost_sheet.h"
#include "sheets/module1.h"
#include "support/case_names.h"

namespace ei {
namespace {

constexpr const char* kDate = "2026年12月22日";

struct CostRun {
    FieldId id(std::string_view name) const {
        const auto found = sheet.find(name);
        if (!found) ADD_FAILURE() << "no field " << name;
        return found.value_or(0);
    }
    void set(std::string_view name, std::string text) { sheet.setText(id(name), std::move(text)); }
    const std::string& text(std::string_view name) const { return sheet.text(id(name)); }
    CostResult compute() { return computeCost(sheet, module1, kDate); }

    CostSheet sheet;
    Module1 module1;
};

const char* const kCostFields[] = {"txtJ1", "txtJ2", "txtJ3", "txtJ4", "txtJ5", "txtJ6", "txtJ7", "txtJ8"};

TEST(ComputeCost, BeforeAnyDesign) {
    CostRun r;
    const CostResult o = r.compute();
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(o));
    // Int((0 + 0 + 1) × 100 + 5) × 0.01 = 1.05, times 1 + 1.5.
    EXPECT_EQ(r.text("txtQ5"), "2.625");
    EXPECT_EQ(r.text("txtG13"), "0");
    for (auto name : kCostFields) EXPECT_EQ(r.text(name), "") << name;
    EXPECT_EQ(r.text("txtRO"), kDate);
    for (auto name : {"txtG11", "txtd10", "txtd90", "txtH", "TxtEI", "txtG1", "txtG8"})
        EXPECT_EQ(r.text(name), "0") << name;
}

TEST(ComputeCost, ShowsModule1AsSingles) {
    CostRun r;
    r.module1.Gc = 0.289f;
    r.module1.H = 13.5f;
    r.module1.EI = 76.2f;
    r.module1.d = {0.3f, 0.45f, 0, 0, 0, 0, 0.25f, 0.56f};  // d10 .. d60, d80 (S6), d90 (S7)
    r.module1.G = {123.4f, 5.25f, 0, 0, 0, 0, 0, 7};
    r.set("txtX1", "40");
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(r.compute()));
    EXPECT_EQ(r.text("txtG11"), "0.289");
    EXPECT_EQ(r.text("txtH"), "13.5");
    EXPECT_EQ(r.text("TxtEI"), "76.2");
    EXPECT_EQ(r.text("txtd10"), "0.3");
    EXPECT_EQ(r.text("txtd20"), "0.45");
    EXPECT_EQ(r.text("txtd80"), "0.25");
    EXPECT_EQ(r.text("txtd90"), "0.56");
    EXPECT_EQ(r.text("txtG1"), "123.4");
    EXPECT_EQ(r.text("txtG2"), "5.25");
    EXPECT_EQ(r.text("txtG8"), "7");
    // Core: Int(8 × 28.9 + 0.5) × 0.01 with 0.289 × 100 in single.
    EXPECT_EQ(r.text("txtG13"), "2.31");
}

TEST(ComputeCost, CoreCostRoundsHalfUpToCents) {
    CostRun r;
    r.module1.Gc = 0.077f;
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(r.compute()));
    EXPECT_EQ(r.text("txtG13"), "0.62");  // Int(8 × 7.7 + 0.5) × 0.01
    // Int((0.62 + 1) × 100 + 5) × 0.01 = 1.67, times 2.5
    EXPECT_EQ(r.text("txtQ5"), "4.175");
    r.set("txtG12", "10");
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(r.compute()));
    EXPECT_EQ(r.text("txtG13"), "0.77");
}

TEST(ComputeCost, CopperCostRoundsHalfUpToCents) {
    CostRun r;
    r.module1.d[0] = 0.3f;
    r.module1.G[0] = 123.4f;
    r.set("txtX1", "40");
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(r.compute()));
    // Int((4.936 + 0.005) × 100) × 0.01
    EXPECT_EQ(r.text("txtJ1"), "4.94");
    EXPECT_EQ(r.text("txtX1"), "40");  // a typed price wins over the default price
    EXPECT_EQ(r.text("txtJ2"), "");
    // Int((4.94 + 1) × 100 + 5) × 0.01 = 5.99, times 2.5
    EXPECT_EQ(r.text("txtQ5"), "14.975");
}

TEST(ComputeCost, MaterialCostAddsFiveHundredthsBeforeCutting) {
    CostRun r;
    r.set("txtV3", "9.004");  // with the lead-out wire 1: 10.004
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(r.compute()));
    EXPECT_EQ(r.text("txtQ5"), "25.125");  // 10.05 × 2.5, not 10.00 × 2.5
    r.set("cboX9", "1.7");
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(r.compute()));
    EXPECT_EQ(r.text("txtQ5"), "27.135");  // 2.7 × 10.05
}

TEST(ComputeCost, FirstZeroDiameterEndsTheChain) {
    CostRun r;
    r.module1.d = {0.3f, 0, 0.5f, 0.5f, 0, 0, 0, 0};
    r.module1.G = {10, 0, 5, 5, 0, 0, 0, 0};
    for (auto name : {"txtX1", "txtX2", "txtX3", "txtX4"}) r.set(name, "50");
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(r.compute()));
    EXPECT_EQ(r.text("txtJ1"), "0.5");
    for (std::size_t i = 1; i < 8; ++i) EXPECT_EQ(r.text(kCostFields[i]), "") << kCostFields[i];
    // Only the primary's 0.5 enters: Int((0.5 + 1) × 100 + 5) × 0.01 = 1.55, times 2.5.
    EXPECT_EQ(r.text("txtQ5"), "3.875");
}

TEST(ComputeCost, PriceZeroTakesTheDefaultPriceOfTheDiameter) {
    CostRun r;
    r.module1.d = {0.3f, 0.05f, 0.85f, 0, 0, 0, 0, 0};
    r.module1.G = {100, 10, 10, 0, 0, 0, 0, 0};
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(r.compute()));
    EXPECT_EQ(r.text("txtX1"), "28");  // above 0.29 mm
    EXPECT_EQ(r.text("txtJ1"), "2.8");
    EXPECT_EQ(r.text("txtX2"), "57");  // 0.05 is not above 0.05
    EXPECT_EQ(r.text("txtJ2"), "0.57");
    EXPECT_EQ(r.text("txtX3"), "26.5");
    EXPECT_EQ(r.text("txtJ3"), "0.27");  // Int(26.5 + 0.5) × 0.01
    EXPECT_EQ(r.text("txtX4"), "0");     // no wire, no price
}

TEST(ComputeCost, DefaultPricesComeFromTheGivenCatalogue) {
    Catalogue catalogue = builtInCatalogue();
    catalogue.copperPrices = {{0.2, 40}, {0.4, 35}};
    CostRun r;
    r.module1.d = {0.3f, 0.5f, 0.1f, 0, 0, 0, 0, 0};
    r.module1.G = {100, 10, 10, 0, 0, 0, 0, 0};
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(computeCost(r.sheet, r.module1, kDate, catalogue)));
    EXPECT_EQ(r.text("txtX1"), "40");
    EXPECT_EQ(r.text("txtJ1"), "4");
    EXPECT_EQ(r.text("txtX2"), "35");
    EXPECT_EQ(r.text("txtX3"), "0");  // at or below the first threshold: no price
}

// A price filled in from the table follows the design: the next design with
// another wire gets the table price of its own diameter, and a row that no
// longer has a wire gives its filled-in price back. A typed price stays.
TEST(ComputeCost, FilledInPricesFollowTheDesign) {
    CostRun r;
    r.module1.d = {0.063f, 0.5f, 0.3f, 0, 0, 0, 0, 0};
    r.module1.G = {10, 10, 10, 0, 0, 0, 0, 0};
    r.set("txtX2", "30");  // typed
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(r.compute()));
    EXPECT_EQ(r.text("txtX1"), "42");
    EXPECT_TRUE(r.sheet.isFilledIn(r.id("txtX1")));
    EXPECT_FALSE(r.sheet.isFilledIn(r.id("txtX2")));
    EXPECT_TRUE(r.sheet.isFilledIn(r.id("txtX3")));

    r.module1.d = {1.0f, 0.5f, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(r.compute()));
    EXPECT_EQ(r.text("txtX1"), "26.5");  // not the 42 of the last design
    EXPECT_EQ(r.text("txtJ1"), "0.27");
    EXPECT_EQ(r.text("txtX2"), "30");
    EXPECT_EQ(r.text("txtX3"), "0");
    EXPECT_FALSE(r.sheet.isFilledIn(r.id("txtX3")));

    // The user types over a filled-in price: it is his from then on.
    r.set("txtX1", "20");
    r.sheet.setFilledIn(r.id("txtX1"), false);
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(r.compute()));
    EXPECT_EQ(r.text("txtX1"), "20");
    EXPECT_EQ(r.text("txtJ1"), "0.2");
}

// A price list fills the prices the user has not edited and marks them; a
// typed price stays, 0 included, and an empty entry fills nothing.
TEST(ComputeCost, APriceListFillsTheUneditedPrices) {
    PriceList prices;
    prices.corePerKg = 12;
    prices.clamp = 2.5;
    prices.plasticCase = 3;
    prices.labourFactor = 1.3;
    prices.bobbins = {{28, 0.6}, {30, 0.8}};
    CostRun r;
    r.module1.EI = 30;
    r.module1.Gc = 0.1f;
    r.set("txtG12", "0");  // typed over the fresh 8
    r.set("txtX13", "5");
    const CostResult o = computeCost(r.sheet, r.module1, kDate, builtInCatalogue(), prices);
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(o))
        << (std::get_if<FieldComplaint>(&o) ? std::get<FieldComplaint>(o).text : std::string());
    for (auto [name, text, filled] : {std::tuple{"txtV3", "2.5", true},
                                      {"txtY4", "0.8", true},
                                      {"cboX9", "1.3", true},
                                      {"txtG12", "0", false},
                                      {"txtX13", "5", false},
                                      {"txtX12", "1", false}}) {
        EXPECT_EQ(r.text(name), text) << name;
        EXPECT_EQ(r.sheet.isFilledIn(r.id(name)), filled) << name;
    }
    // Int((lead 1 + case 5 + clamp 2.5 + bobbin 0.8) × 100 + 5) × 0.01 = 9.35, times 1 + 1.3.
    EXPECT_NEAR(std::stod(r.text("txtQ5")), 9.35 * 2.3, 1e-9);

    // A filled-in price follows the list when it changes.
    prices.labourFactor = 1.4;
    ASSERT_TRUE(
        std::holds_alternative<PricedDesign>(computeCost(r.sheet, r.module1, kDate, builtInCatalogue(), prices)));
    EXPECT_EQ(r.text("cboX9"), "1.4");
    EXPECT_NEAR(std::stod(r.text("txtQ5")), 9.35 * 2.4, 1e-9);
}

// The window tells a typed 0 from the fresh "0": a price the user edited is
// not filled, whatever its text; the one beside it, unedited, is.
TEST(ComputeCost, APriceEditedByTheUserStaysAtTheFreshText) {
    PriceList prices;
    prices.clamp = 2.5;
    prices.leadOut = 4;
    CostRun r;
    ASSERT_EQ(r.text("txtV3"), "0");  // the fresh sheet's text
    const FieldId edited[] = {r.id("txtV3")};
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(
        computeCost(r.sheet, r.module1, kDate, builtInCatalogue(), prices, edited)));
    EXPECT_EQ(r.text("txtV3"), "0");
    EXPECT_FALSE(r.sheet.isFilledIn(r.id("txtV3")));
    EXPECT_EQ(r.text("txtX12"), "4");
    EXPECT_TRUE(r.sheet.isFilledIn(r.id("txtX12")));
}

// A bad typed price stops before a listed one is filled in.
TEST(ComputeCost, ABadPriceStopsBeforeTheListFills) {
    PriceList prices;
    prices.clamp = 2.5;
    CostRun r;
    r.set("txtX13", "x");
    EXPECT_FALSE(
        std::holds_alternative<PricedDesign>(computeCost(r.sheet, r.module1, kDate, builtInCatalogue(), prices)));
    EXPECT_EQ(r.text("txtV3"), "0");
    EXPECT_FALSE(r.sheet.isFilledIn(r.id("txtV3")));
}

struct BadCostField {
    const char* name;
    const char* field;
    const char* text;
    Complaint complaint = Complaint::NotANumber;
};

class ComputeCostBadInput : public ::testing::TestWithParam<BadCostField> {};

TEST_P(ComputeCostBadInput, StopsBeforeAnyWriteNamingTheField) {
    CostRun r;
    r.module1.d[0] = 0.3f;
    r.module1.G[0] = 10;
    r.module1.Gc = 0.5f;
    r.set(GetParam().field, GetParam().text);
    std::vector<FieldId> written;
    r.sheet.setWriteListener([&](FieldId id, const std::string&) { written.push_back(id); });
    const CostResult o = r.compute();
    EXPECT_FALSE(std::holds_alternative<PricedDesign>(o));
    ASSERT_TRUE(std::holds_alternative<FieldComplaint>(o));
    EXPECT_EQ(std::get<FieldComplaint>(o).field, r.id(GetParam().field));
    EXPECT_EQ(std::get<FieldComplaint>(o).text, GetParam().text);
    EXPECT_EQ(std::get<FieldComplaint>(o).complaint, GetParam().complaint);
    EXPECT_TRUE(written.empty()) << written.size() << " writes";
    EXPECT_EQ(r.text(GetParam().field), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    BadFields, ComputeCostBadInput,
    ::testing::Values(BadCostField{"txtX1Letters", "txtX1", "abc"}, BadCostField{"txtX8Empty", "txtX8", ""},
                      BadCostField{"txtG12ChineseNumeral", "txtG12", "八"},
                      BadCostField{"txtV3TwoPoints", "txtV3", "1.2.3"}, BadCostField{"txtX12Blank", "txtX12", " "},
                      BadCostField{"txtY4Letter", "txtY4", "x"}, BadCostField{"txtX13WithUnit", "txtX13", "5元"},
                      BadCostField{"cboX9Letters", "cboX9", "abc"},
                      // numbers whose cost overflows
                      BadCostField{"txtX1Overflows", "txtX1", "1e308", Complaint::CostOverflow},
                      BadCostField{"txtX12Overflows", "txtX12", "1.7e308", Complaint::CostOverflow},
                      BadCostField{"cboX9Overflows", "cboX9", "1.7e308", Complaint::CostOverflow},
                      // negative prices and labour factor
                      BadCostField{"txtG12NegativeOverflows", "txtG12", "-1e307", Complaint::Negative},
                      BadCostField{"txtY4Negative", "txtY4", "-5", Complaint::Negative},
                      BadCostField{"txtX1Negative", "txtX1", "-0.5", Complaint::Negative},
                      BadCostField{"txtG12Negative", "txtG12", "-1", Complaint::Negative},
                      BadCostField{"cboX9Negative", "cboX9", "-0.2", Complaint::Negative}),
    testing::ByName());

// What one compute priced: the sheet as it was before `quoteDesign`, every
// price and mark, and each field the compute writes showing its figure.
struct PricedCase {
    const char* name;
    Module1 module1;
    std::vector<std::pair<const char*, const char*>> typed;  // prices typed
    std::vector<const char*> filledIn;                       // marked filled in before
    PriceList prices;
};

class PricedResult : public ::testing::TestWithParam<PricedCase> {};

void expectShows(const CostSheet& sheet, FieldId field, const CostFigure& figure) {
    EXPECT_EQ(sheet.text(field), figure.text) << sheet.fieldSpec(field).name;
    EXPECT_EQ(figure.value, parseNumber(figure.text).value_or(0)) << sheet.fieldSpec(field).name;
}

void expectShows(const CostSheet& sheet, FieldId field, const PricedPart& part) {
    expectShows(sheet, field, part.price);
    EXPECT_EQ(sheet.isFilledIn(field), part.source == PriceSource::Filled) << sheet.fieldSpec(field).name;
}

TEST_P(PricedResult, IsWhatTheSheetShows) {
    CostRun r;
    r.module1 = GetParam().module1;
    for (const auto& [name, text] : GetParam().typed) r.set(name, text);
    for (const char* name : GetParam().filledIn) r.sheet.setFilledIn(r.id(name), true);
    const CostSheet before = r.sheet;
    const CostResult quoted = quoteDesign(r.sheet, r.module1, kDate, builtInCatalogue(), GetParam().prices);
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(quoted));
    for (const FieldSpec& f : r.sheet.fields()) {
        const FieldId id = r.id(f.name);
        EXPECT_EQ(r.sheet.text(id), before.text(id)) << f.name;
        EXPECT_EQ(r.sheet.isFilledIn(id), before.isFilledIn(id)) << f.name;
    }
    const CostResult computed = computeCost(r.sheet, r.module1, kDate, builtInCatalogue(), GetParam().prices);
    ASSERT_TRUE(std::holds_alternative<PricedDesign>(computed));
    const PricedDesign& p = std::get<PricedDesign>(computed);
    EXPECT_EQ(std::get<PricedDesign>(quoted).quote.text, p.quote.text);
    for (std::size_t k = 0; k < kCostRows.size(); ++k) {
        const PricedWinding& row = p.windings[k];
        expectShows(r.sheet, kCostRows[k].diameter, row.diameter);
        expectShows(r.sheet, kCostRows[k].weight, row.weight);
        expectShows(r.sheet, kCostRows[k].price, PricedPart{row.pricePerKg, row.priceSource});
        if (row.cost) expectShows(r.sheet, kCostRows[k].cost, *row.cost);
        else EXPECT_EQ(r.sheet.text(kCostRows[k].cost), "") << k;
    }
    expectShows(r.sheet, costField("TxtEI"), p.size);
    expectShows(r.sheet, costField("txtH"), p.stack);
    expectShows(r.sheet, costField("txtG11"), p.coreWeight);
    expectShows(r.sheet, costField("txtG12"), p.corePerKg);
    expectShows(r.sheet, costField("txtG13"), p.coreTotal);
    expectShows(r.sheet, costField("txtY4"), p.bobbin);
    expectShows(r.sheet, costField("txtV3"), p.clamp);
    expectShows(r.sheet, costField("txtX12"), p.leadOut);
    expectShows(r.sheet, costField("txtX13"), p.plasticCase);
    expectShows(r.sheet, costField("cboX9"), p.labourFactor);
    expectShows(r.sheet, costField("txtQ5"), p.quote);
    EXPECT_EQ(r.sheet.text(costField("txtRO")), p.date);
    EXPECT_NEAR(p.materialCost * (1 + p.labourFactor.price.value), p.quote.value, 1e-9);
}

Module1 twoWindings() {
    Module1 m;
    m.Gc = 0.289f;
    m.H = 13.5f;
    m.EI = 30;
    m.d = {0.3f, 0.45f, 0, 0, 0, 0, 0.25f, 0.56f};
    m.G = {123.4f, 5.25f, 0, 0, 0, 0, 0, 7};
    return m;
}

PriceList listed() {
    PriceList prices;
    prices.clamp = 2.5;
    prices.labourFactor = 1.3;
    prices.bobbins = {{28, 0.6}, {30, 0.8}};
    return prices;
}

INSTANTIATE_TEST_SUITE_P(Sheets, PricedResult,
                         ::testing::Values(PricedCase{"Fresh", {}, {}, {}, factoryDataSet().prices},
                                           PricedCase{"TypedPrices",
                                                      twoWindings(),
                                                      {{"txtX1", "40"}, {"txtY4", " 0.35"}, {"cboX9", "1.7"}},
                                                      {},
                                                      factoryDataSet().prices},
                                           // S1's price was filled in: the table fills it again; S6's, past the
                                           // first row without a wire, goes back to a typed 0.
                                           PricedCase{"FilledInBefore",
                                                      twoWindings(),
                                                      {{"txtX2", "31"}, {"txtX7", "29"}},
                                                      {"txtX2", "txtX7"},
                                                      factoryDataSet().prices},
                                           PricedCase{
                                               "PriceList", twoWindings(), {{"txtV3", "1"}}, {"txtV3"}, listed()}),
                         testing::ByName());

}  // namespace
}  // namespace ei
