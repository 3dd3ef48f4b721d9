// The data set's routine tests (test_rules.csv): its rows refused naming
// file, line and column, a set without the file, and the figure of each
// insulation type.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "dataset/data_set.h"
#include "dataset/data_set_csv.h"
#include "dataset/test_rules_csv.h"

namespace ei {
namespace {

using C = DataSetCheck;
using I = TestRuleItem;

// 出厂资料's file with `rows` in place of its own rows of `test`.
std::string withRows(std::string_view test, const std::string& rows) {
    DataSet set = factoryDataSet();
    std::erase_if(set.testRules, [test](const TestRule& rule) { return testRuleKeyOf(rule.item).key == test; });
    return testRulesText(set) + rows;
}

struct BadRules {
    const char* name;
    const char* test;  // the test whose rows are replaced
    const char* rows;
    int line;  // 出厂资料 has 13 rows; the replaced test's rows come last
    const char* column;
    DataSetCheck check;
};

void PrintTo(const BadRules& c, std::ostream* os) { *os << c.name; }

class RefusedTestRules : public ::testing::TestWithParam<BadRules> {};

TEST_P(RefusedTestRules, NamesFileLineAndColumn) {
    const BadRules& c = GetParam();
    DataSetFiles files = dataSetFiles(factoryDataSet());
    files[std::string(kTestRulesFile)] = withRows(c.test, c.rows);
    const auto read = parseDataSet(files);
    ASSERT_TRUE(std::holds_alternative<DataSetFault>(read));
    const DataSetFault& fault = std::get<DataSetFault>(read);
    EXPECT_EQ(fault.file, kTestRulesFile);
    EXPECT_EQ(fault.line, c.line);
    EXPECT_EQ(fault.column, c.column);
    EXPECT_EQ(fault.check, c.check);
}

// `dcr` has one row in 出厂资料, so 12 rows stay; `hipot_primary_secondary` two, so 11.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    BadRows, RefusedTestRules,
    ::testing::Values(
        BadRules{"UnknownTest",         "dcr", "dcr,,10,%\r\ndc_resistance,,10,%\r\n", 15, "test", C::UnknownTest},
        BadRules{"UnknownInsulation",   "dcr", "dcr,双重绝缘,10,%\r\n", 14, "insulation", C::UnknownInsulation},
        BadRules{"ToleranceNegative",   "dcr", "dcr,,-1,%\r\n", 14, "value", C::Negative},
        BadRules{"ToleranceNoNumber",   "dcr", "dcr,,十,%\r\n", 14, "value", C::NotANumber},
        BadRules{"WrongUnit",           "dcr", "dcr,,10,Ω\r\n", 14, "unit", C::WrongUnit},
        BadRules{"VoltageZero",         "hipot_primary_secondary", "hipot_primary_secondary,,0,kV\r\n", 13, "value", C::NotPositive},
        BadRules{"VoltageInVolts",      "hipot_primary_secondary", "hipot_primary_secondary,,2100,V\r\n", 13, "unit", C::WrongUnit},
        BadRules{"BothThenOne",         "hipot_primary_secondary", "hipot_primary_secondary,,2.1,kV\r\nhipot_primary_secondary,加强绝缘,4.2,kV\r\n", 14, "test", C::RepeatedTest},
        BadRules{"OneTypeTwice",        "hipot_primary_secondary", "hipot_primary_secondary,基本绝缘,2.1,kV\r\nhipot_primary_secondary,基本绝缘,2.5,kV\r\n", 14, "test", C::RepeatedTest},
        BadRules{"ReinforcedMissing",   "hipot_primary_secondary", "hipot_primary_secondary,基本绝缘,2.1,kV\r\n", 13, "test", C::MissingTest},
        BadRules{"TestMissing",         "dcr", "", 13, "test", C::MissingTest}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(TestRulesFile, MissingTestNamesTheTestAndType) {
    DataSetFiles files = dataSetFiles(factoryDataSet());
    files[std::string(kTestRulesFile)] = withRows("insulation_resistance_minimum", "");
    const auto read = parseDataSet(files);
    ASSERT_TRUE(std::holds_alternative<DataSetFault>(read));
    EXPECT_EQ(std::get<DataSetFault>(read).value, "insulation_resistance_minimum（基本绝缘）");
}

// A set stored or exported before the file reads 出厂资料's rows; its own
// rows read back as written.
TEST(TestRulesFile, WithoutTheFileTheFactoryRules) {
    DataSetFiles files = dataSetFiles(factoryDataSet());
    ASSERT_EQ(files.erase(std::string(kTestRulesFile)), 1u);
    const auto read = parseDataSet(files);
    ASSERT_TRUE(std::holds_alternative<DataSet>(read));
    EXPECT_EQ(std::get<DataSet>(read).testRules, builtInTestRules());

    DataSet own = factoryDataSet();
    own.testRules = {{I::DcrTolerance, std::nullopt, 7.5},
                     {I::HipotPrimarySecondary, InsulationType::Reinforced, 3.75}};
    for (const TestRule& rule : builtInTestRules()) {
        if (rule.item != I::DcrTolerance &&
            !(rule.item == I::HipotPrimarySecondary && rule.insulation == InsulationType::Reinforced))
            own.testRules.push_back(rule);
    }
    const auto back = parseDataSet(dataSetFiles(own));
    ASSERT_TRUE(std::holds_alternative<DataSet>(back));
    EXPECT_EQ(std::get<DataSet>(back).testRules, own.testRules);
}

struct RuleValue {
    const char* name;
    TestRuleItem item;
    InsulationType type;
    double value;
};

void PrintTo(const RuleValue& c, std::ostream* os) { *os << c.name; }

class FactoryTestRules : public ::testing::TestWithParam<RuleValue> {};

// 出厂资料's figures as README states them with their sources.
TEST_P(FactoryTestRules, GiveTheStatedFigure) {
    EXPECT_EQ(testRuleValue(builtInTestRules(), GetParam().item, GetParam().type), GetParam().value);
}

constexpr InsulationType B = InsulationType::Basic, R = InsulationType::Reinforced;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Figures, FactoryTestRules,
    ::testing::Values(
        RuleValue{"DcrBasic",                  I::DcrTolerance,                B, 10},
        RuleValue{"DcrReinforced",             I::DcrTolerance,                R, 10},
        RuleValue{"HipotPrimarySecondaryBasic", I::HipotPrimarySecondary,      B, 2.1},
        RuleValue{"HipotPrimarySecondaryReinforced", I::HipotPrimarySecondary, R, 4.2},
        RuleValue{"HipotPrimaryCoreReinforced", I::HipotPrimaryCore,           R, 2.1},
        RuleValue{"HipotTime",                 I::HipotTime,                   B, 60},
        RuleValue{"InsulationMinimumBasic",    I::InsulationResistanceMinimum, B, 2},
        RuleValue{"InsulationMinimumReinforced", I::InsulationResistanceMinimum, R, 7}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace ei
