// The test plan's limits, worked from the press's figures on the
// sheet and a data set's test rules, for either insulation type; the
// resistance at 20 °C of each metal; the tester's CSV.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "dataset/data_set.h"
#include "documents/resistance_at_20.h"
#include "documents/test_plan.h"
#include "support/sheet_fixtures.h"
#include "words/press_wording.h"

namespace ei::testing {
namespace {

using I = TestRuleItem;

// ------------------------------------------------ resistance at 20 °C

struct AtTwenty {
    // Each name becomes the suffix of a test's name through the lambda given to
    // INSTANTIATE_TEST_SUITE_P, so it must be unique in its suite and hold only letters, digits
    // and underscores.
    const char* name;
    WireMaterial metal;
    double statedAt;  // [°C]
    // The k behind each row can be read back from its numerator: 234.5 for copper (254.5 − 20),
    // 225 for aluminium, 229 for the clad wire. A winding stated above 20 °C gets a factor below
    // 1, one stated below it a factor above 1.
    double factor;    // (k + 20) / (k + t), worked by hand
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// without it a failure would print the parameter as raw bytes.
void PrintTo(const AtTwenty& c, std::ostream* os) { *os << c.name; }

class ResistanceAtTwenty : public ::testing::TestWithParam<AtTwenty> {};

TEST_P(ResistanceAtTwenty, ScalesByTheMetalsConstant) {
    // For CopperAt75 this expects 12.5 × 254.5 / 309.5 ≈ 10.2787.
    EXPECT_NEAR(resistanceAt20(12.5, GetParam().statedAt, GetParam().metal), 12.5 * GetParam().factor, 1e-12);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Metals, ResistanceAtTwenty,
    ::testing::Values(
        AtTwenty{"CopperAt20",     WireMaterial::Copper,              20, 1},
        AtTwenty{"CopperAt75",     WireMaterial::Copper,              75, 254.5 / 309.5},
        AtTwenty{"AluminiumAt30",  WireMaterial::Aluminium,           30, 245.0 / 255.0},
        AtTwenty{"CladAt0",        WireMaterial::CopperCladAluminium, 0,  249.0 / 229.0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ------------------------------------------------ limits of a press

// The default sheet with a second secondary, pressed: the sheet's fields
// after it are what the limits are worked from.
struct PressedSheet {
    SheetRun run;
    FinishedPress press;

    PressedSheet() {
        // The tests below look up rows for S2 and S1+S2, so the second secondary has to be on the
        // sheet before it is pressed.
        run.apply({"cboU3=12", "cboI3=0.2"});
        const PressResult result =
            pressAnswering({run.sheet, run.module1, kTestDate, &builtInCatalogue(), &pressWording()},
                           [](const PressQuestion&) { return std::string(); });
        // std::get throws std::bad_variant_access when the press did not finish, so no test goes
        // on to compare limits with a default-made press.
        press = std::get<FinishedPress>(result);
        applyPress(press, run.sheet, run.module1, run.services);
    }
};

// The sheet is pressed once, on the first call, and shared by the tests below. It is handed out
// const because a change made by one test would shift the expected figures of the others.
const PressedSheet& pressed() {
    static const PressedSheet sheet;
    return sheet;
}

// A factory's own table: other tolerances, and hi-pot and insulation figures by type.
std::vector<TestRule> ownRules() {
    // A std::nullopt row serves both insulation types: 0.25 kV secondary to core is expected for
    // Basic and Reinforced alike, while primary to secondary is 1.5 or 3.75. Every figure differs
    // from what the Factory cases expect, so a plan that fell back on the built-in table would
    // fail.
    return {
        {I::DcrTolerance, std::nullopt, 7},
        {I::OpenVoltageTolerance, std::nullopt, 3},
        {I::NoLoadCurrentTolerance, std::nullopt, 30},
        {I::NoLoadLossTolerance, std::nullopt, 15},
        {I::HipotPrimarySecondary, InsulationType::Basic, 1.5},
        {I::HipotPrimarySecondary, InsulationType::Reinforced, 3.75},
        {I::HipotPrimaryCore, InsulationType::Basic, 1.25},
        {I::HipotPrimaryCore, InsulationType::Reinforced, 1.75},
        {I::HipotSecondaryCore, std::nullopt, 0.25},
        {I::HipotTime, InsulationType::Basic, 3},
        {I::HipotTime, InsulationType::Reinforced, 5},
        {I::HipotTripCurrent, std::nullopt, 2},
        {I::InsulationResistanceVoltage, std::nullopt, 1000},
        {I::InsulationResistanceMinimum, InsulationType::Basic, 50},
        {I::InsulationResistanceMinimum, InsulationType::Reinforced, 100},
    };
}

// The first four figures are percentages that the test applies to the sheet's values; the others
// are expected in the plan exactly as the table gives them.
struct Limits {
    const char* name;
    bool own;  // the factory's table, else 出厂资料's
    InsulationType type;
    // What the table gives for this type, read off it by hand.
    double dcr, openVoltage, noLoadCurrent, noLoadLoss;   // [%]
    double primarySecondary, primaryCore, secondaryCore;  // [kV]
    double seconds, trip;                                 // [s], [mA]
    double volts, least;                                  // [V], [MΩ]
};

void PrintTo(const Limits& c, std::ostream* os) { *os << c.name; }

class TestLimits : public ::testing::TestWithParam<Limits> {};

// Test and winding pair are not enough as a key: a hi-pot step has a kV row and a mA row for the
// same pair, so the unit tells them apart. The pointer returned points into the plan's own rows
// and lasts only as long as they do. A missing row is recorded as a failure and gives null.
const TestRow* rowOf(const TestPlan& tests, TestKind test, const std::string& between, std::string_view unit) {
    for (const TestRow& row : tests.rows) {
        if (row.test == test && row.between == between && row.unit == unit) return &row;
    }
    ADD_FAILURE() << "no row " << between << " in " << unit;
    return nullptr;
}

// A two-sided limit: a tolerance of 10 asks for 0.9 and 1.1 times the nominal. The row and its
// optionals are tested before they are dereferenced; a failed ASSERT leaves only this helper, and
// the calling test carries on with its next row. The allowed error scales with the nominal, so the
// nominal must be positive.
void expectWithin(const TestRow* row, double nominal, double tolerance) {
    ASSERT_TRUE(row && row->nominal && row->min && row->max);
    EXPECT_NEAR(*row->nominal, nominal, 1e-9 * nominal);
    EXPECT_NEAR(*row->min, nominal * (100 - tolerance) / 100, 1e-9 * nominal);
    EXPECT_NEAR(*row->max, nominal * (100 + tolerance) / 100, 1e-9 * nominal);
}

// A one-sided limit: 20 % asks for a maximum of 1.2 times the nominal, and a minimum must be
// absent, not merely zero.
void expectAtMost(const TestRow* row, double nominal, double tolerance) {
    ASSERT_TRUE(row && row->nominal && row->max);
    EXPECT_FALSE(row->min);
    EXPECT_NEAR(*row->nominal, nominal, 1e-9 * nominal);
    EXPECT_NEAR(*row->max, nominal * (100 + tolerance) / 100, 1e-9 * nominal);
}

TEST_P(TestLimits, FromThePressAndTheTable) {
    const Limits& c = GetParam();
    const SheetRun& run = pressed().run;
    DocumentSettings settings;
    settings.insulationType = c.type;
    const TestPlan tests = testPlanOf(pressed().press, settings, c.own ? ownRules() : builtInTestRules());
    EXPECT_EQ(tests.insulation, c.type);

    // Copper stated at 20 °C: the sheet's resistances are the ones at 20 °C.
    expectWithin(rowOf(tests, TestKind::Dcr, "P1", "Ω"), run.number("TextR1"), c.dcr);
    expectWithin(rowOf(tests, TestKind::Dcr, "S1", "Ω"), run.number("TextR2"), c.dcr);
    expectWithin(rowOf(tests, TestKind::Dcr, "S2", "Ω"), run.number("TextR3"), c.dcr);
    expectWithin(rowOf(tests, TestKind::OpenVoltage, "S1", "V"), run.number("txtU20"), c.openVoltage);
    expectWithin(rowOf(tests, TestKind::OpenVoltage, "S2", "V"), run.number("txtU30"), c.openVoltage);
    expectAtMost(rowOf(tests, TestKind::NoLoadCurrent, "P1", "mA"), run.number("txtI7"), c.noLoadCurrent);
    expectAtMost(rowOf(tests, TestKind::NoLoadLoss, "P1", "W"), run.number("txtPc"), c.noLoadLoss);
    // Polarity has no unit, so its row is found under an empty one.
    EXPECT_TRUE(rowOf(tests, TestKind::Polarity, "P1-S2", ""));

    const struct {
        const char* between;
        double kilovolts;
    } hipots[] = {{"P1-S1+S2", c.primarySecondary}, {"P1-core", c.primaryCore}, {"S1+S2-core", c.secondaryCore}};
    // Voltage and trip current are two rows of one step, hence the equal step numbers. The figures
    // are compared exactly because they are copied from the table, not calculated.
    for (const auto& h : hipots) {
        const TestRow* voltage = rowOf(tests, TestKind::Hipot, h.between, "kV");
        const TestRow* trip = rowOf(tests, TestKind::Hipot, h.between, "mA");
        ASSERT_TRUE(voltage && trip);
        EXPECT_EQ(voltage->nominal, h.kilovolts) << h.between;
        EXPECT_EQ(voltage->time, c.seconds);
        EXPECT_EQ(trip->max, c.trip);
        EXPECT_EQ(trip->step, voltage->step);
    }
    for (const char* between : {"P1-S1+S2", "P1-core"}) {
        EXPECT_EQ(rowOf(tests, TestKind::InsulationResistance, between, "V")->nominal, c.volts);
        // The test voltage stands as a nominal in the V row, the least resistance as a minimum in
        // the MΩ row.
        EXPECT_EQ(rowOf(tests, TestKind::InsulationResistance, between, "MΩ")->min, c.least);
    }
}

constexpr InsulationType kBasic = InsulationType::Basic, kReinforced = InsulationType::Reinforced;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Tables, TestLimits,
    ::testing::Values(
        //     name               own    type         dcr ov nlc nll  P-S   P-c   S-c   s   mA  V     MΩ
        Limits{"FactoryBasic",      false, kBasic,      10, 5, 20, 20,  2.1,  2.1,  0.5,  60, 5,  500,  2},
        Limits{"FactoryReinforced", false, kReinforced, 10, 5, 20, 20,  4.2,  2.1,  0.5,  60, 5,  500,  7},
        Limits{"OwnBasic",          true,  kBasic,      7,  3, 30, 15,  1.5,  1.25, 0.25, 3,  2,  1000, 50},
        Limits{"OwnReinforced",     true,  kReinforced, 7,  3, 30, 15,  3.75, 1.75, 0.25, 5,  2,  1000, 100}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The steps in the tester's order, numbered from 1, each hi-pot and
// insulation step two rows of one number.
TEST(TestSteps, NumberedInTheTestersOrder) {
    const TestPlan tests = testPlanOf(pressed().press, DocumentSettings{}, builtInTestRules());
    std::vector<std::pair<int, TestKind>> steps;
    for (const TestRow& row : tests.rows) {
        // An entry is added only when the step number changes, and the next line then wants that
        // number to equal the count so far. This catches a wrong start, a gap or a step split by
        // another: after step 5, a row numbered 7 would make six entries and fail. The second
        // hi-pot row of step 10 adds nothing and still matches.
        if (steps.empty() || steps.back().first != row.step) steps.emplace_back(row.step, row.test);
        EXPECT_EQ(row.step, int(steps.size()));
    }
    using K = TestKind;
    const std::vector<K> order{K::Dcr,
                               K::Dcr,
                               K::Dcr,
                               K::OpenVoltage,
                               K::OpenVoltage,
                               K::NoLoadCurrent,
                               K::NoLoadLoss,
                               K::Polarity,
                               K::Polarity,
                               K::Hipot,
                               K::Hipot,
                               K::Hipot,
                               K::InsulationResistance,
                               K::InsulationResistance};
    // This must stop the test on a mismatch, since the loop indexes steps by the length of order.
    ASSERT_EQ(steps.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(steps[i].second, order[i]) << "step " << i + 1;
    // 14 steps and 5 second rows make 19 rows.
    EXPECT_EQ(tests.rows.size(), order.size() + 5);  // three hi-pots and two insulation steps of two rows
}

// The CSV's figures are the sheet's texts: the number rules write both.
TEST(TestsCsv, HeaderAndTheSheetsFigures) {
    const SheetRun& run = pressed().run;
    const std::string csv = testsCsvText(testPlanOf(pressed().press, DocumentSettings{}, builtInTestRules()));
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "step,test,between,nominal,min,max,unit,time_s");
    // The leading line break ties each text to the start of a line, so step 1 cannot match inside
    // step 11, and the comma after a figure rules out a longer number. The plain literals are
    // wrapped in std::string because the braced list needs one element type.
    for (const std::string& row :
         {"\r\n1,dcr,P1," + run.text("TextR1") + ",", "\r\n4,open_voltage,S1," + run.text("txtU20") + ",",
          "\r\n6,no_load_current,P1," + run.text("txtI7") + ",,", std::string("\r\n8,polarity,P1-S1,,,,,\r\n"),
          std::string("\r\n10,hipot,P1-S1+S2,2.1,,,kV,60\r\n10,hipot,P1-S1+S2,,,5,mA,60\r\n"),
          std::string("\r\n14,insulation_resistance,P1-core,500,,,V,\r\n14,insulation_resistance,P1-core,,2,,MΩ,\r\n")})
        EXPECT_NE(csv.find(row), std::string::npos) << row << "\nnot in:\n" << csv;
}

}  // namespace
}  // namespace ei::testing
