// The data set's enamel grades, design rules and new-order texts: their
// files refused row by row, a set without them, the grade look-up, the
// dates of a new order, and a price column changed at once.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "catalog/enamel_grades.h"
#include "dataset/data_set.h"
#include "dataset/data_set_csv.h"
#include "dataset/grades_rules_order_csv.h"
#include "dataset/price_change.h"

namespace ei {
namespace {

using C = DataSetCheck;

// ------------------------------------------------ refused rows

struct BadFile {
    const char* name;
    std::string_view file;
    const char* text;  // the whole file
    int line;
    const char* column;
    DataSetCheck check;
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class RefusedGradeRuleOrOrderFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(RefusedGradeRuleOrOrderFile, NamesFileLineAndColumn) {
    const BadFile& c = GetParam();
    DataSetFiles files = dataSetFiles(factoryDataSet());
    files[std::string(c.file)] = c.text;
    const auto read = parseDataSet(files);
    ASSERT_TRUE(std::holds_alternative<DataSetFault>(read));
    const DataSetFault& fault = std::get<DataSetFault>(read);
    EXPECT_EQ(fault.file, c.file);
    EXPECT_EQ(fault.line, c.line);
    EXPECT_EQ(fault.column, c.column);
    EXPECT_EQ(fault.check, c.check);
}

constexpr std::string_view G = kEnamelGradesFile, R = kDesignRulesFile, N = kNewOrderFile;
constexpr const char* kOrderHeader = "customer,contact,telephone,fax,quantity,order_date,delivery_date\r\n";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    BadRows, RefusedGradeRuleOrOrderFile,
    ::testing::Values(
        BadFile{"GradeEmpty", G, "grade,bare_diameter,overall_diameter\r\nQZ-1,0.5,0.544\r\n ,0.56,0.606\r\n", 3, "grade", C::MissingGrade},
        BadFile{"BareNotANumber", G, "grade,bare_diameter,overall_diameter\r\nQZ-1,半毫米,0.544\r\n", 2, "bare_diameter", C::NotANumber},
        BadFile{"BareZero", G, "grade,bare_diameter,overall_diameter\r\nQZ-1,0,0.544\r\n", 2, "bare_diameter", C::NotPositive},
        BadFile{"OverallMissing", G, "grade,bare_diameter,overall_diameter\r\nQZ-1,0.5,\r\n", 2, "overall_diameter", C::MissingNumber},
        BadFile{"OverallNotAboveBare", G, "grade,bare_diameter,overall_diameter\r\nQZ-1,0.5,0.5\r\n", 2, "overall_diameter", C::OverallNotAboveBare},
        // the grade matched as 导线牌号 is: "qz-1 " is QZ-1
        BadFile{"SizesNotRising", G, "grade,bare_diameter,overall_diameter\r\nQZ-1,0.56,0.606\r\nQZ-2,0.5,0.566\r\nqz-1 ,0.5,0.544\r\n", 4, "bare_diameter", C::GradeNotRising},
        BadFile{"GradeColumnMissing", G, "bare_diameter,overall_diameter\r\n0.5,0.544\r\n", 1, "grade", C::MissingColumn},
        BadFile{"UnknownRule", R, "key,value\r\nfill_by_grade,0\r\nfill_by_colour,1\r\n", 3, "key", C::UnknownRule},
        BadFile{"RuleTwice", R, "key,value\r\nfill_by_grade,0\r\nfill_by_grade,1\r\n", 3, "key", C::RepeatedRule},
        BadFile{"NotASwitch", R, "key,value\r\nfill_by_grade,yes\r\n", 2, "value", C::NotASwitch},
        BadFile{"SwitchEmpty", R, "key,value\r\nfill_by_grade,\r\n", 2, "value", C::NotASwitch},
        BadFile{"LayersNotASwitch", R, "key,value\r\nfill_by_grade,0\r\nverdict_by_layers,2\r\n", 3, "value",
                C::NotASwitch},
        BadFile{"TwoOrders", N, "customer,contact,telephone,fax,quantity,order_date,delivery_date\r\nA,,,,1,today,today\r\nB,,,,1,today,today\r\n", 3, "customer", C::NewOrderRows},
        BadFile{"NoOrder", N, kOrderHeader, 2, "customer", C::NewOrderRows},
        BadFile{"DaysNotANumber", N, "customer,contact,telephone,fax,quantity,order_date,delivery_date\r\n,,,,,today,today+二十\r\n", 2, "delivery_date", C::BadDayOffset},
        BadFile{"DaysBack", N, "customer,contact,telephone,fax,quantity,order_date,delivery_date\r\n,,,,,today-1,today\r\n", 2, "order_date", C::BadDayOffset},
        BadFile{"PlusNothing", N, "customer,contact,telephone,fax,quantity,order_date,delivery_date\r\n,,,,,today,today+\r\n", 2, "delivery_date", C::BadDayOffset},
        BadFile{"DaysBeyondTenYears", N, "customer,contact,telephone,fax,quantity,order_date,delivery_date\r\n,,,,,today,today+3651\r\n", 2, "delivery_date", C::BadDayOffset},
        BadFile{"OrderColumnMissing", N, "customer,contact,telephone,fax,quantity,order_date\r\n,,,,,today\r\n", 1, "delivery_date", C::MissingColumn}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ------------------------------------------------ a set without the files

TEST(GradesRulesOrder, ASetWithoutTheFilesTakesTheFactoryTables) {
    DataSetFiles files = dataSetFiles(factoryDataSet());
    files.erase(std::string(kEnamelGradesFile));
    files.erase(std::string(kDesignRulesFile));
    files.erase(std::string(kNewOrderFile));
    auto read = parseDataSet(files);
    ASSERT_TRUE(std::holds_alternative<DataSet>(read));
    const DataSet& set = std::get<DataSet>(read);
    EXPECT_EQ(set.enamelGrades, factoryDataSet().enamelGrades);
    EXPECT_FALSE(set.designRules.fillByGrade);
    EXPECT_EQ(set.newOrder, factoryDataSet().newOrder);
}

TEST(GradesRulesOrder, AFactorysOwnTablesAreReadAndWrittenBack) {
    DataSetFiles files = dataSetFiles(factoryDataSet());
    files[std::string(kEnamelGradesFile)] =
        "grade,bare_diameter,overall_diameter\r\nQZ-1,0.5,0.55\r\nQZ-1,0.6,0.66\r\n";
    files[std::string(kDesignRulesFile)] = "key,value\r\nfill_by_grade,1\r\nverdict_by_layers,1\r\n";
    files[std::string(kNewOrderFile)] = std::string(kOrderHeader) + ",张工,0571-1234,,,today,today+20\r\n";
    auto read = parseDataSet(files);
    ASSERT_TRUE(std::holds_alternative<DataSet>(read));
    const DataSet set = std::get<DataSet>(read);
    EXPECT_EQ(set.enamelGrades, (std::vector<EnamelGradeRow>{{"QZ-1", 0.5, 0.55}, {"QZ-1", 0.6, 0.66}}));
    EXPECT_TRUE(set.designRules.fillByGrade);
    EXPECT_EQ(set.newOrder.customer, "");
    EXPECT_EQ(set.newOrder.contact, "张工");
    EXPECT_EQ(set.newOrder.deliveryDate, "today+20");
    const Catalogue catalogue = makeCatalogue(set);
    EXPECT_TRUE(catalogue.fillByGrade);
    EXPECT_TRUE(set.designRules.verdictByLayers);
    EXPECT_TRUE(catalogue.verdictByLayers);
    EXPECT_FALSE(factoryDataSet().designRules.verdictByLayers);
    EXPECT_EQ(gradeOverallDiameter(catalogue.enamelGrades, "QZ-1", 0.57f), 0.66);
    auto again = parseDataSet(dataSetFiles(set));
    ASSERT_TRUE(std::holds_alternative<DataSet>(again));
    EXPECT_EQ(std::get<DataSet>(again), set);
}

// 出厂资料 holds grade 1 and grade 2 of the published table for every name of 导线牌号.
TEST(GradesRulesOrder, TheFactoryGradesAreThePublishedTable) {
    const std::vector<EnamelGradeRow>& rows = factoryDataSet().enamelGrades;
    EXPECT_EQ(rows.size(), std::size(kGradeNames) * std::size(kGradedDiameters));
    for (const GradedDiameterRow& row : kGradedDiameters) {
        EXPECT_LT(row.bare, row.grade1);
        EXPECT_LT(row.grade1, row.grade2);
    }
}

// ------------------------------------------------ the grade's diameter

struct GradeCase {
    const char* name;
    const char* grade;
    float bare;
    std::optional<double> overall;
};

void PrintTo(const GradeCase& c, std::ostream* os) { *os << c.name; }

class GradeDiameter : public ::testing::TestWithParam<GradeCase> {};

TEST_P(GradeDiameter, IsTheNextNominalSizeUp) {
    const GradeCase& c = GetParam();
    EXPECT_EQ(gradeOverallDiameter(builtInEnamelGrades(), c.grade, c.bare), c.overall);
}

INSTANTIATE_TEST_SUITE_P(Published, GradeDiameter,
                         ::testing::Values(GradeCase{"NominalSize", "QZ-1", 0.56f, 0.606},
                                           // 0.57 lies between 0.56 and 0.63: the next size up
                                           GradeCase{"BetweenTwoSizes", "QZ-1", 0.57f, 0.679},
                                           GradeCase{"GradeTwo", "QZ-2", 0.57f, 0.704},
                                           GradeCase{"TrimmedAnyCase", "  qz-1\t", 0.57f, 0.679},
                                           GradeCase{"IdeographicSpaces", "\xE3\x80\x80PEW2\xE3\x80\x80", 0.5f, 0.566},
                                           GradeCase{"PolyurethaneGradeOne", "uew", 0.05f, 0.06},
                                           GradeCase{"LargestSize", "QA-1", 2.5f, 2.578},
                                           GradeCase{"AboveTheLargest", "QA-1", 2.51f, std::nullopt},
                                           GradeCase{"UnknownGrade", "QZY-2", 0.5f, std::nullopt},
                                           GradeCase{"NoGrade", "", 0.5f, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------ a new order's dates

using namespace std::chrono;

TEST(NewOrder, DatesAreTodayOrDaysAfterItInTheSheetsForm) {
    NewOrderTexts texts = factoryNewOrderTexts();
    texts.orderDate = "today";
    texts.deliveryDate = "today+20";
    const NewOrderTexts made = textsForNewOrder(texts, 2026y / December / 22d);
    EXPECT_EQ(made.orderDate, "26/12/22");
    EXPECT_EQ(made.deliveryDate, "27/01/11");  // over the year's end
    EXPECT_EQ(made.customer, "明远电子有限公司");
    EXPECT_EQ(textsForNewOrder(texts, 2028y / February / 9d).deliveryDate, "28/02/29");  // a leap year
}

TEST(NewOrder, ATextDateStaysAsTyped) {
    NewOrderTexts texts;
    texts.orderDate = "03/04/08";
    texts.deliveryDate = "下月初";
    const NewOrderTexts made = textsForNewOrder(texts, 2026y / December / 22d);
    EXPECT_EQ(made.orderDate, "03/04/08");
    EXPECT_EQ(made.deliveryDate, "下月初");
}

TEST(NewOrder, TheFactorySetHoldsTheSheetsSampleOrder) {
    const NewOrderTexts made = textsForNewOrder(factoryDataSet().newOrder, 2026y / December / 22d);
    EXPECT_EQ(made, factoryNewOrderTexts());
    EXPECT_EQ(made.orderDate, "03/04/08");
    EXPECT_EQ(made.deliveryDate, "03/04/28");
}

// ------------------------------------------------ a price column at once

struct ChangeCase {
    const char* name;
    std::vector<double> prices;
    PriceChange change;
    std::variant<std::vector<double>, RefusedPrice> expected;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class PriceColumn : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(PriceColumn, ChangesEveryRowOrRefusesTheFirst) {
    const ChangeCase& c = GetParam();
    EXPECT_EQ(changePrices(c.prices, c.change), c.expected);
}

constexpr auto P = PriceChangeKind::Percent;
constexpr auto L = PriceChangeKind::LastRowPrice;
constexpr double kInf = std::numeric_limits<double>::infinity();

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ByHand, PriceColumn,
    ::testing::Values(
        // 26.5 × 1.1 = 29.15 (not 29.150000000000002), 57 × 1.1 = 62.7
        ChangeCase{"TenPercentUp", {26.5, 30, 57}, {P, 10}, std::vector<double>{29.15, 33, 62.7}},
        ChangeCase{"TripledAsToday", {26.5, 57}, {P, 200}, std::vector<double>{79.5, 171}},
        ChangeCase{"DownByAQuarter", {26.5, 57}, {P, -25}, std::vector<double>{19.875, 42.75}},
        // the last row to 171: every row moves by 171 − 57 = 114
        ChangeCase{"LastRowPrice", {26.5, 30, 57}, {L, 171}, std::vector<double>{140.5, 144, 171}},
        ChangeCase{"LastRowLower", {26.5, 30, 57}, {L, 40}, std::vector<double>{9.5, 13, 40}},
        ChangeCase{"NoRows", {}, {P, 10}, std::vector<double>{}},
        // 26.5 − 30.5 = −4: the first row refused, nothing changed
        ChangeCase{"LastRowTooLow", {26.5, 30, 57}, {L, 27}, RefusedPrice{0, -3.5}},
        ChangeCase{"DownToNothing", {26.5, 57}, {P, -100}, RefusedPrice{0, 0}},
        ChangeCase{"NotFinite", {1e300, 1}, {P, 1e12}, RefusedPrice{0, kInf}},
        // a price that rounds to 0 at 0.0001 yuan is refused as 0
        ChangeCase{"RoundsToNothing", {0.0004, 1}, {P, -90}, RefusedPrice{0, 0.0004 * (1 + -90.0 / 100)}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace ei
