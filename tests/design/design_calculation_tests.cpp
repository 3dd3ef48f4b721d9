// One press of the compute command on a design sheet: what the driver writes
// and in which order, how many passes it runs, and what a second press reuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/sheet_fixtures.h"

namespace ei::testing {
namespace {

TEST(DesignCalculation, StartSheet) {
    SheetRun run;
    run.record();
    const CalculationOutcome outcome = run.press();
    EXPECT_EQ(outcome.verdict, Verdict::Fits) << stopText(outcome);
    EXPECT_EQ(run.text("txtP2"), "0.9");
    // Class 15 at 0.9 W: C3.
    EXPECT_EQ(run.text("TxtEI"), "35");
    EXPECT_EQ(run.text("txtH"), "13.5");
    // (35 × 29.5 − 2 × 19.5 × 7.7) × 13.5 × 7.85e-6 kg = 77.59 g, cut to 0.077.
    EXPECT_EQ(run.text("txtG11"), "0.077");
    EXPECT_EQ(run.module1.Gc, 0.077f);
    EXPECT_EQ(run.module1.EI, 35.0f);
    EXPECT_EQ(run.module1.H, 13.5f);
    EXPECT_TRUE(run.services.prompts.empty());
    EXPECT_EQ(run.services.surface, std::vector<std::string>{"能绕下"});
    EXPECT_EQ(run.text("txtW1"), run.text("TextN1"));
    EXPECT_GT(run.number("TextN1"), 0);
    EXPECT_EQ(run.text("txtRO"), kTestDate);
    EXPECT_NE(run.text("txtd10"), "0");  // chosen wires are written back
    EXPECT_NE(run.text("txtd20"), "0");
    EXPECT_EQ(run.module1.d[0], toSingle(run.number("txtd10")));
    EXPECT_EQ(run.module1.G[1], toSingle(run.number("txtG2")));
    const int passes = run.writeCount("TextN1");
    EXPECT_TRUE(passes == 3 || passes == 4) << passes << " passes";
    EXPECT_EQ(run.writeCount("txtI7"), passes);
    EXPECT_EQ(run.writes.at(0), "txtP2=0.9");
    EXPECT_TRUE(run.services.printed.empty());
    EXPECT_EQ(run.services.documents, 0);
    // Fields that no calculation touches keep their defaults.
    EXPECT_EQ(run.text("Text15"), DesignSheet().text(*run.sheet.find("Text15")));
    EXPECT_EQ(run.text("cboE5"), "15");
    EXPECT_EQ(run.text("cboF1"), "50");
}

TEST(DesignCalculation, WritesInTheOrderOfThePasses) {
    SheetRun run;
    run.record();
    ASSERT_EQ(run.press().verdict, Verdict::Fits);
    const auto names = without(run.writtenNames(), "txtT");
    const std::vector<std::string> turnsShown = {"TextN2", "TexTN3", "TextN4", "TextN5", "TexTN6", "TextN7", "TextN8"};
    const std::vector<std::string> closing = {"txtU22", "txtU20", "TextK1", "TextK2", "txtU21"};
    auto pass = [&](bool first) {
        std::vector<std::string> p = {"txtB", "TextN1", "txtW1", "txtPc"};
        if (first) p.push_back("txtNpp");
        p.push_back("txtI7");
        p.insert(p.end(), {"txtd10", "TextR1", "txtG1"});
        if (first) p.push_back("txtNaa");
        p.insert(p.end(), {"txtd20", "TextR2", "txtG2", "txtPm", "txtI1"});
        p.insert(p.end(), turnsShown.begin(), turnsShown.end());
        p.insert(p.end(), closing.begin(), closing.end());
        return p;
    };
    std::vector<std::string> expected = {"txtP2", "TxtEI", "txtH", "txtH", "txtG11"};
    const int passes = run.writeCount("TextN1");
    ASSERT_TRUE(passes == 3 || passes == 4);
    for (int i = 0; i < passes; ++i) {
        const auto p = pass(i == 0);
        expected.insert(expected.end(), p.begin(), p.end());
    }
    expected.push_back("txtRO");
    EXPECT_EQ(names, expected);
}

// The first figures of the start sheet, worked by hand:
//   N1 = Int(220 × 10⁶ / (4.44 × 50 × 1.7 × 0.96 × 9.6 × 13.5) + 0.5) = Int(4685.3 + 0.5) = 4685
//   Pc = Int(1000 × 8.1 × 0.077 × (1.7 / 1.5)²) × 0.001 = Int(801.1) × 0.001 = 0.801
//   I0 = Int(10000 × 14 × 6.81 / 4685) × 0.1 = 20.3 mA (14 A/cm from 1.675 T, size 35)
//   P1: √(0.9 × 7.4 × 5.5 / 4685) = 0.0884 mm, one strand, the 0.063 wire (from 0.082)
//   S1: N2 = Int(9 × 4685 / 220 × 1.15 + 0.5) = 220; √(0.98 × 0.9 × 40.7 × 0.9 / (0.9 × 220)) = 0.404 mm:
//       one strand, the 0.35 wire (from 0.396)
TEST(DesignCalculation, FirstPassFiguresOfTheStartSheet) {
    SheetRun run;
    run.record();
    ASSERT_EQ(run.press().verdict, Verdict::Fits);
    auto first = [&](const std::string& name) {
        for (const std::string& w : run.writes)
            if (w.rfind(name + "=", 0) == 0) return w.substr(name.size() + 1);
        return std::string("(not written)");
    };
    EXPECT_EQ(first("TextN1"), "4685");
    EXPECT_EQ(first("txtW1"), "4685");
    EXPECT_EQ(first("txtB"), "1.7");
    EXPECT_EQ(first("txtPc"), "0.801");
    EXPECT_EQ(first("txtI7"), "20.3");
    EXPECT_EQ(first("txtNpp"), "1");
    EXPECT_EQ(first("txtd10"), "0.063");
    EXPECT_EQ(first("txtNaa"), "1");
    EXPECT_EQ(first("txtd20"), "0.35");
    EXPECT_EQ(run.text("txtI7"), "20.3");  // the last pass's B is on the same 14 A/cm step
    EXPECT_EQ(run.text("txtW1"), "4685");  // held in every later pass
}

// Every figure that the formulas cut to a number of decimals shows no more.
TEST(DesignCalculation, FiguresAreCutToTheirDecimals) {
    const std::vector<std::pair<std::string, int>> decimals = {
        {"txtPc", 3},  {"txtPm", 2},  {"txtI1", 4},  {"txtI7", 1},  {"TextK1", 2}, {"TextK2", 2}, {"txtU21", 2},
        {"txtU20", 2}, {"txtU22", 2}, {"txtU30", 2}, {"txtU33", 2}, {"txtU40", 2}, {"txtU44", 2}, {"TextR1", 3},
        {"TextR2", 3}, {"TextR3", 3}, {"TextR4", 3}, {"txtG1", 2},  {"txtG2", 2},  {"txtG3", 2},  {"txtG4", 2},
        {"TextN1", 0}, {"TextN2", 0}, {"TexTN3", 0}, {"TextN4", 0}, {"txtG11", 3}, {"txtT", 2}};
    for (const bool hot : {false, true}) {
        SheetRun run;
        run.apply({"cboU2=12", "cboI2=0.5", "cboU3=5", "cboI3=0.2", "cboU4=6", "cboI4=0.3"});
        if (hot) run.select("Opt5");
        run.record();
        run.press();
        int checked = 0;
        for (const std::string& w : run.writes) {
            const auto eq = w.find('=');
            const std::string name = w.substr(0, eq), value = w.substr(eq + 1);
            for (const auto& [field, places] : decimals) {
                if (field != name) continue;
                ++checked;
                EXPECT_EQ(value.find_first_of("eE"), std::string::npos) << w;
                const auto point = value.find('.');
                const int shown = point == std::string::npos ? 0 : static_cast<int>(value.size() - point - 1);
                EXPECT_LE(shown, places) << w;
            }
        }
        EXPECT_GT(checked, 60) << (hot ? "hot" : "cold");
    }
}

// The pass loop: passes 1 and 2 always go on; pass 3 is the last when S1's
// regulation, rounded half up to a whole percent, equals the one it assumed
// (that of pass 2); pass 4 is always the last.
TEST(DesignCalculation, ThreePassesOnlyWhenTheRegulationSettles) {
    const std::vector<std::vector<std::string>> sheets = {{},
                                                          {"Opt5", "cboU2=12", "cboI2=1"},
                                                          {"cboU2=12", "cboI2=0.5", "cboU3=5", "cboI3=0.2"},
                                                          {"cboE5=25", "cboU2=24", "cboI2=0.2"},
                                                          {"cboE5=10", "cboU2=6", "cboI2=0.5"}};
    for (const auto& lines : sheets) {
        SheetRun run;
        for (const std::string& line : lines) run.apply({line});
        run.record();
        ASSERT_EQ(run.press().verdict, Verdict::Fits) << ::testing::PrintToString(lines);
        std::vector<double> noLoad, load;
        for (const std::string& w : run.writes) {
            if (w.rfind("txtU20=", 0) == 0) noLoad.push_back(*parseNumber(w.substr(7)));
            if (w.rfind("txtU22=", 0) == 0) load.push_back(*parseNumber(w.substr(7)));
        }
        const int passes = run.writeCount("TextN1");
        ASSERT_EQ(noLoad.size(), static_cast<std::size_t>(passes));
        ASSERT_EQ(load.size(), noLoad.size());
        ASSERT_TRUE(passes == 3 || passes == 4) << passes;
        auto rounded = [&](int pass) {
            return Int((noLoad[pass - 1] - load[pass - 1]) * 100 / noLoad[pass - 1] + 0.5);
        };
        EXPECT_EQ(passes == 3, rounded(3) == rounded(2))
            << ::testing::PrintToString(lines) << ": " << passes << " passes, rounded regulation of pass 2 "
            << rounded(2) << ", of pass 3 " << rounded(3);
    }
}

TEST(SecondPress, ReusesCoreWiresAndTurns) {
    SheetRun run;
    ASSERT_EQ(run.press().verdict, Verdict::Fits);
    const FieldTexts first = run.snapshot();
    run.record();
    const CalculationOutcome outcome = run.press();
    EXPECT_EQ(outcome.verdict, Verdict::Fits) << stopText(outcome);
    EXPECT_TRUE(run.services.prompts.empty());
    for (auto name : {"TxtEI", "txtNpp", "txtNaa", "txtNbb"}) EXPECT_EQ(run.writeCount(name), 0) << name;
    for (auto name : {"TxtEI", "txtH", "txtG11", "txtNpp", "txtNaa", "txtd10", "txtd20", "txtW1", "TextN1"}) {
        const auto at = run.sheet.find(name);
        ASSERT_TRUE(at);
        EXPECT_EQ(run.text(name), first[*at].second) << name;
    }
    for (const std::string& w : run.writes) {
        if (w.rfind("TextN1=", 0) == 0) {
            EXPECT_EQ(w, "TextN1=" + first[*run.sheet.find("txtW1")].second);
        }
    }
    EXPECT_EQ(run.services.surface, (std::vector<std::string>{"能绕下", "能绕下"}));  // lines accumulate
}

// A second press of the unchanged sheet reuses core, turns and wires, and so
// shows the design the first press showed: the same frequency in every pass
// of both presses, and the no-load current of the last pass.
struct SheetCase {
    const char* name;
    std::vector<std::string> lines;
};

class SecondPressOfChosenCore : public ::testing::TestWithParam<SheetCase> {};

TEST_P(SecondPressOfChosenCore, ShowsTheSameDesign) {
    SheetRun run;
    for (const std::string& line : GetParam().lines) run.apply({line});
    ASSERT_EQ(run.press().verdict, Verdict::Fits);
    const FieldTexts first = run.snapshot();
    ASSERT_EQ(run.press().verdict, Verdict::Fits);
    const auto changed = differences(first, run.snapshot());
    EXPECT_TRUE(changed.empty()) << ::testing::PrintToString(changed);
}

INSTANTIATE_TEST_SUITE_P(Sheets, SecondPressOfChosenCore,
                         ::testing::Values(SheetCase{"StartSheetAt60Hz", {"cboF1=60"}},
                                           SheetCase{"StartSheetAt400Hz", {"cboF1=400"}},
                                           SheetCase{"TinyLoad", {"cboU2=24", "cboI2=0.001"}}),
                         CaseName());

}  // namespace
}  // namespace ei::testing
