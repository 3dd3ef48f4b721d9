// The factory's routine tests of a finished transformer: the tolerances of
// the measured figures and the test voltages, times and limits of its
// insulation, by the order's insulation type (test_rules.csv). The limits of
// each order's 测试规范 are made of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

namespace ei {

// The insulation between the mains primary and the secondaries.
enum class InsulationType : std::uint8_t { Basic, Reinforced };

// As the design file and test_rules.csv write them.
inline constexpr std::string_view kInsulationTypeNames[] = {"基本绝缘", "加强绝缘"};

std::optional<InsulationType> insulationTypeNamed(std::string_view name);
std::string_view insulationTypeName(InsulationType type);

// One figure of test_rules.csv: its key and the one unit it is given in.
enum class TestRuleItem : std::uint8_t {
    DcrTolerance,                 // ± of the DC resistance at 20 °C
    OpenVoltageTolerance,         // ± of each no-load voltage
    NoLoadCurrentTolerance,       // above the computed no-load current
    NoLoadLossTolerance,          // above the computed iron loss
    HipotPrimarySecondary,        // test voltage between primary and secondaries
    HipotPrimaryCore,             // test voltage from the primary to the core
    HipotSecondaryCore,           // test voltage from each secondary to the core
    HipotTime,                    // how long the test voltage is held
    HipotTripCurrent,             // the current at which the tester fails the part
    InsulationResistanceVoltage,  // the DC voltage of the insulation-resistance test
    InsulationResistanceMinimum,  // the lowest insulation resistance that passes
};

struct TestRuleKey {
    TestRuleItem item;
    std::string_view key;   // test_rules.csv's `test`
    std::string_view unit;  // its only unit
    bool tolerance;         // a tolerance in %, 0 allowed; else a value above 0
};

// clang-format off
inline constexpr TestRuleKey kTestRuleKeys[] = {
    // item                                        test                            unit  tolerance
    {TestRuleItem::DcrTolerance,                "dcr",                            "%",  true},
    {TestRuleItem::OpenVoltageTolerance,        "open_voltage",                   "%",  true},
    {TestRuleItem::NoLoadCurrentTolerance,      "no_load_current",                "%",  true},
    {TestRuleItem::NoLoadLossTolerance,         "no_load_loss",                   "%",  true},
    {TestRuleItem::HipotPrimarySecondary,       "hipot_primary_secondary",        "kV", false},
    {TestRuleItem::HipotPrimaryCore,            "hipot_primary_core",             "kV", false},
    {TestRuleItem::HipotSecondaryCore,          "hipot_secondary_core",           "kV", false},
    {TestRuleItem::HipotTime,                   "hipot_time",                     "s",  false},
    {TestRuleItem::HipotTripCurrent,            "hipot_trip_current",             "mA", false},
    {TestRuleItem::InsulationResistanceVoltage, "insulation_resistance_voltage",  "V",  false},
    {TestRuleItem::InsulationResistanceMinimum, "insulation_resistance_minimum",  "MΩ", false},
};
// clang-format on

// A row for each item, in the order of TestRuleItem.
static_assert([] {
    for (std::size_t i = 0; i < std::size(kTestRuleKeys); ++i) {
        if (std::size_t(kTestRuleKeys[i].item) != i) return false;
    }
    return true;
}());

const TestRuleKey* findTestRuleKey(std::string_view key);
const TestRuleKey& testRuleKeyOf(TestRuleItem item);

// A row of test_rules.csv: a figure for one insulation type, or for both.
struct TestRule {
    TestRuleItem item = TestRuleItem::DcrTolerance;
    std::optional<InsulationType> insulation;  // none: both types
    double value = 0;                          // in the item's unit

    bool operator==(const TestRule&) const = default;
};

// 出厂资料's rows (README names their sources).
std::vector<TestRule> builtInTestRules();

// The figure of `item` for `type`: the row of that type, else the row for
// both; 出厂资料's when `rules` has neither (a set not checked yet).
double testRuleValue(const std::vector<TestRule>& rules, TestRuleItem item, InsulationType type);

}  // namespace ei
