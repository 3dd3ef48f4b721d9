#include "documents/test_plan.h"

#include "base/number_rules.h"
#include "dataset/csv.h"
#include "documents/resistance_at_20.h"

namespace ei {

namespace {

std::string windingCode(std::size_t winding) { return winding == 0 ? "P1" : "S" + std::to_string(winding); }

// The secondaries tied together, as the tester connects them: "S1", "S1+S2+S3".
std::string secondariesTied(std::size_t secondaries) {
    std::string tied;
    for (std::size_t k = 1; k <= secondaries; ++k) tied += (k > 1 ? "+" : "") + windingCode(k);
    return tied;
}

// The figure within ± `tolerance` [%] of `nominal`.
TestRow within(TestKind test, std::string between, double nominal, double tolerance, std::string_view unit) {
    return {0,
            test,
            std::move(between),
            nominal,
            nominal * (1 - tolerance / 100),
            nominal * (1 + tolerance / 100),
            unit,
            std::nullopt};
}

// The figure at most `tolerance` [%] above `nominal`.
TestRow atMost(TestKind test, double nominal, double tolerance, std::string_view unit) {
    return {0, test, "P1", nominal, std::nullopt, nominal * (1 + tolerance / 100), unit, std::nullopt};
}

class RowList {
public:
    explicit RowList(std::vector<TestRow>& rows) : rows_(rows) {}
    // A step of one row, or the first row of a step.
    void step(TestRow row) {
        row.step = ++step_;
        rows_.push_back(std::move(row));
    }
    // A further row of the step before.
    void more(TestRow row) {
        row.step = step_;
        rows_.push_back(std::move(row));
    }

private:
    std::vector<TestRow>& rows_;
    int step_ = 0;
};

void addHipot(RowList& list, const std::string& between, double kilovolts, double seconds, double tripCurrent) {
    list.step({0, TestKind::Hipot, between, kilovolts, std::nullopt, std::nullopt, "kV", seconds});
    list.more({0, TestKind::Hipot, between, std::nullopt, std::nullopt, tripCurrent, "mA", seconds});
}

void addInsulationResistance(RowList& list, const std::string& between, double volts, double least) {
    list.step({0, TestKind::InsulationResistance, between, volts, std::nullopt, std::nullopt, "V", std::nullopt});
    list.more({0, TestKind::InsulationResistance, between, std::nullopt, least, std::nullopt, "MΩ", std::nullopt});
}

}  // namespace

TestPlan testPlanOf(const FinishedPress& press, const DocumentSettings& settings, const std::vector<TestRule>& rules) {
    const PressFigures& f = press.figures;
    const InsulationType type = settings.insulationType;
    const auto rule = [&](TestRuleItem item) { return testRuleValue(rules, item, type); };
    TestPlan tests;
    tests.insulation = type;
    tests.dcrTolerance = rule(TestRuleItem::DcrTolerance);
    tests.openVoltageTolerance = rule(TestRuleItem::OpenVoltageTolerance);
    tests.noLoadCurrentTolerance = rule(TestRuleItem::NoLoadCurrentTolerance);
    tests.noLoadLossTolerance = rule(TestRuleItem::NoLoadLossTolerance);
    const WireMaterial metal = f.inputs.wireMetal ? f.inputs.wireMetal->material : WireMaterial::Copper;
    tests.metal = f.inputs.wireMetal ? f.inputs.wireMetal->name : std::string();
    tests.statedAt = f.inputs.wireMetal ? f.inputs.wireMetal->statedAt : 20;
    tests.temperatureConstant = temperatureConstantOf(metal);

    const std::size_t secondaries = f.inputs.secondariesInUse;
    RowList list(tests.rows);
    for (std::size_t w = 0; w <= secondaries; ++w) {
        const double r20 = resistanceAt20(f.windings.result[w].resistance, tests.statedAt, metal);
        list.step(within(TestKind::Dcr, windingCode(w), r20, tests.dcrTolerance, "Ω"));
    }
    for (std::size_t k = 1; k <= secondaries; ++k)
        list.step(within(TestKind::OpenVoltage, windingCode(k), f.regulation.noLoadVoltage[k],
                         tests.openVoltageTolerance, "V"));
    list.step(atMost(TestKind::NoLoadCurrent, f.losses.noLoadCurrent, tests.noLoadCurrentTolerance, "mA"));
    list.step(atMost(TestKind::NoLoadLoss, f.losses.Pc, tests.noLoadLossTolerance, "W"));
    for (std::size_t k = 1; k <= secondaries; ++k)
        list.step({0, TestKind::Polarity, "P1-" + windingCode(k), std::nullopt, std::nullopt, std::nullopt, "",
                   std::nullopt});

    // The insulation tests between the primary and the secondaries tied together, and each side to the core.
    const std::string tied = secondariesTied(secondaries);
    const double seconds = rule(TestRuleItem::HipotTime), trip = rule(TestRuleItem::HipotTripCurrent);
    addHipot(list, "P1-" + tied, rule(TestRuleItem::HipotPrimarySecondary), seconds, trip);
    addHipot(list, "P1-core", rule(TestRuleItem::HipotPrimaryCore), seconds, trip);
    addHipot(list, tied + "-core", rule(TestRuleItem::HipotSecondaryCore), seconds, trip);

    const double volts = rule(TestRuleItem::InsulationResistanceVoltage);
    const double least = rule(TestRuleItem::InsulationResistanceMinimum);
    addInsulationResistance(list, "P1-" + tied, volts, least);
    addInsulationResistance(list, "P1-core", volts, least);
    return tests;
}

std::string testsCsvText(const TestPlan& tests) {
    const auto number = [](const std::optional<double>& x) { return x ? formatDouble(*x) : std::string(); };
    std::string text = csvRecord({"step", "test", "between", "nominal", "min", "max", "unit", "time_s"});
    for (const TestRow& row : tests.rows) {
        text +=
            csvRecord({std::to_string(row.step), std::string(kTestKindKeys[std::size_t(row.test)]), row.between,
                       number(row.nominal), number(row.min), number(row.max), std::string(row.unit), number(row.time)});
    }
    return text;
}

}  // namespace ei
