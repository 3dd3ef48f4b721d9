#include "dataset/test_rules.h"

#include <iterator>

namespace ei {

namespace {

// clang-format off
// item                                        insulation (none: both)       value [the item's unit]
const TestRule kBuiltInTestRules[] = {
    {TestRuleItem::DcrTolerance,                std::nullopt,                 10},
    {TestRuleItem::OpenVoltageTolerance,        std::nullopt,                 5},
    {TestRuleItem::NoLoadCurrentTolerance,      std::nullopt,                 20},
    {TestRuleItem::NoLoadLossTolerance,         std::nullopt,                 20},
    {TestRuleItem::HipotPrimarySecondary,       InsulationType::Basic,        2.1},
    {TestRuleItem::HipotPrimarySecondary,       InsulationType::Reinforced,   4.2},
    {TestRuleItem::HipotPrimaryCore,            std::nullopt,                 2.1},
    {TestRuleItem::HipotSecondaryCore,          std::nullopt,                 0.5},
    {TestRuleItem::HipotTime,                   std::nullopt,                 60},
    {TestRuleItem::HipotTripCurrent,            std::nullopt,                 5},
    {TestRuleItem::InsulationResistanceVoltage, std::nullopt,                 500},
    {TestRuleItem::InsulationResistanceMinimum, InsulationType::Basic,        2},
    {TestRuleItem::InsulationResistanceMinimum, InsulationType::Reinforced,   7},
};
// clang-format on

const TestRule* findRule(const std::vector<TestRule>& rules, TestRuleItem item, InsulationType type) {
    const TestRule* both = nullptr;
    for (const TestRule& rule : rules) {
        if (rule.item != item) continue;
        if (rule.insulation == type) return &rule;
        if (!rule.insulation) both = &rule;
    }
    return both;
}

}  // namespace

std::optional<InsulationType> insulationTypeNamed(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kInsulationTypeNames); ++i) {
        if (kInsulationTypeNames[i] == name) return InsulationType(i);
    }
    return std::nullopt;
}

std::string_view insulationTypeName(InsulationType type) { return kInsulationTypeNames[std::size_t(type)]; }

const TestRuleKey* findTestRuleKey(std::string_view key) {
    for (const TestRuleKey& k : kTestRuleKeys) {
        if (k.key == key) return &k;
    }
    return nullptr;
}

const TestRuleKey& testRuleKeyOf(TestRuleItem item) { return kTestRuleKeys[std::size_t(item)]; }

std::vector<TestRule> builtInTestRules() { return {std::begin(kBuiltInTestRules), std::end(kBuiltInTestRules)}; }

double testRuleValue(const std::vector<TestRule>& rules, TestRuleItem item, InsulationType type) {
    if (const TestRule* rule = findRule(rules, item, type)) return rule->value;
    static const std::vector<TestRule> builtIn = builtInTestRules();
    return findRule(builtIn, item, type)->value;
}

}  // namespace ei
