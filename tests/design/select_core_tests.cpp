// The automatic core choice: size, stack and flux density from P2 and the
// regulation class; the design then runs at the sheet's frequency.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/sheet_fixtures.h"

namespace ei::testing {
namespace {

// Checks which core the calculation picks when the sheet names none. The table rows and two of the
// plain tests read the choice from the first writes after a press, so recording has to start once
// the sheet is filled. The frequency tests compare finished sheets instead, with the chosen core
// against the same core typed in. The last test presses again after a stop, to show that the sheet
// is still fit for a new choice.
struct SelectionCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> firstWrites;  // from txtP2 up to the core step
};

class CoreSelectionStep : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(CoreSelectionStep, WritesSizeStackAndFluxDensity) {
    SheetRun run;
    for (const std::string& line : GetParam().lines) run.apply({line});
    run.record();
    // The verdict is ignored: the choice of core is judged even if the windings later turn out not
    // to fit.
    run.press();
    const auto& expected = GetParam().firstWrites;
    // Without this a short list would put the end of the range below past the end of the writes.
    ASSERT_GE(run.writes.size(), expected.size());
    // Only the beginning is compared, so a row fixes as many writes as it lists and leaves the
    // rest open.
    EXPECT_EQ(std::vector<std::string>(run.writes.begin(), run.writes.begin() + expected.size()), expected);
}

// P2 is the sum of U × I: 12 × 0.3 + 3 × 0.3 = 4.5 W in the last row. Neighbouring rows sit on
// both sides of a step: in class 15, 0.84 W takes a stack of 11.5 and 0.85 W one of 13.5. More
// power does not always mean a larger size: 19 W takes 57 × 19, but 22 W takes 48 × 30.5. Rows
// that end at the first txtH do not check the second write of it.
INSTANTIATE_TEST_SUITE_P(
    Powers, CoreSelectionStep,
    ::testing::Values(
        SelectionCase{
            "Class15At0_84W", {"cboU2=0.84", "cboI2=1"}, {"txtP2=0.84", "TxtEI=35", "txtH=11.5", "txtH=11.5"}},
        SelectionCase{
            "Class15At0_85W", {"cboU2=0.85", "cboI2=1"}, {"txtP2=0.85", "TxtEI=35", "txtH=13.5", "txtH=13.5"}},
        SelectionCase{"Class15At19W", {"cboU2=19", "cboI2=1"}, {"txtP2=19", "TxtEI=57", "txtH=19", "txtH=19"}},
        SelectionCase{"Class15At22W", {"cboU2=22", "cboI2=1"}, {"txtP2=22", "TxtEI=48", "txtH=30.5", "txtH=30.5"}},
        SelectionCase{
            "Class30At16_8W", {"cboE5=30", "cboU2=16.8", "cboI2=1"}, {"txtP2=16.8", "TxtEI=41", "txtH=20", "txtH=20"}},
        SelectionCase{
            "Class30At17W", {"cboE5=30", "cboU2=17", "cboI2=1"}, {"txtP2=17", "TxtEI=48", "txtH=23.5", "txtH=23.5"}},
        SelectionCase{"Class12At0_3W", {"cboE5=12", "cboU2=1", "cboI2=0.3"}, {"txtP2=0.3", "TxtEI=28", "txtH=11.5"}},
        SelectionCase{"Class40At0_3W", {"cboE5=40", "cboU2=1", "cboI2=0.3"}, {"txtP2=0.3", "TxtEI=35", "txtH=11.5"}},
        SelectionCase{"Class10At0_1W", {"cboE5=10", "cboU2=1", "cboI2=0.1"}, {"txtP2=0.1", "TxtEI=28", "txtH=11.5"}},
        SelectionCase{"Class30At0_1W", {"cboE5=30", "cboU2=1", "cboI2=0.1"}, {"txtP2=0.1", "TxtEI=28", "txtH=11.5"}},
        // large cores bring their flux density
        SelectionCase{"LargeCoreBringsFluxDensity",
                      {"cboU2=100", "cboI2=2"},
                      {"txtP2=200", "TxtEI=96", "txtH=55", "txtB=1.45", "txtH=55"}},
        SelectionCase{"LargeCoreReplacesTypedFluxDensity",
                      {"txtB=1.6", "cboU2=100", "cboI2=2"},
                      {"txtP2=200", "TxtEI=96", "txtH=55", "txtB=1.45", "txtH=55"}},
        // two secondaries: P2 summed in double
        SelectionCase{"TwoSecondariesSummed",
                      {"cboU2=12", "cboI2=0.3", "cboU3=3", "cboI3=0.3"},
                      {"txtP2=4.5", "TxtEI=41", "txtH=16.5"}}),
    CaseName());

// Counterpart of LargeCoreReplacesTypedFluxDensity, where the same typed 1.6 gives way to 1.45.
TEST(CoreSelectionStep, SmallCoreKeepsTypedFluxDensity) {
    SheetRun run;
    run.apply({"txtB=1.6", "cboU2=10", "cboI2=3"});  // 30 W, class 15: C16 57 × 30
    run.record();
    run.press();
    ASSERT_GE(run.writes.size(), 3u);
    EXPECT_EQ(run.writes[1], "TxtEI=57");
    EXPECT_EQ(run.writes[2], "txtH=30");
    // Pass 1 computes with the typed 1.6: no txtB write before its turns.
    const auto names = run.writtenNames();
    const auto firstTurns = std::find(names.begin(), names.end(), "TextN1");
    // If TextN1 were never written, the search below would run over the whole list and no longer
    // mean the first pass.
    ASSERT_NE(firstTurns, names.end());
    // find returns the end of its range when nothing matches, so equality means no txtB before the
    // first turns. A later write of txtB is allowed.
    EXPECT_EQ(std::find(names.begin(), firstTurns, "txtB"), firstTurns);
}

// The parameter is the typed text, not a number, so that 50.0 can be told from 50.
class AutomaticFrequency : public ::testing::TestWithParam<const char*> {};

// The start sheet chooses 35 × 13.5; typing that core instead gives the same
// design at any frequency.
TEST_P(AutomaticFrequency, ChosenCoreComputesAtTheTypedFrequency) {
    SheetRun chosen, typed;
    chosen.set("cboF1", GetParam());
    typed.apply({"TxtEI=35", "txtH=13.5", std::string("cboF1=") + GetParam()});
    EXPECT_EQ(chosen.press().verdict, Verdict::Fits);
    EXPECT_EQ(typed.press().verdict, Verdict::Fits);
    EXPECT_EQ(chosen.text("TxtEI"), "35");
    // The text has to stay as typed: 50.0 must not turn into 50.
    EXPECT_EQ(chosen.text("cboF1"), GetParam());
    // Compares the finished sheets rather than just the core, so a frequency dropped after the
    // choice would show in the turns or losses.
    const auto changed = differences(typed.snapshot(), chosen.snapshot());
    EXPECT_TRUE(changed.empty()) << ::testing::PrintToString(changed);
}

// Googletest does not accept the dot of 50.0 in a name, so the text goes through testName first.
std::string frequencyName(const ::testing::TestParamInfo<const char*>& info) { return "Typed" + testName(info.param); }

INSTANTIATE_TEST_SUITE_P(TypedFrequencies, AutomaticFrequency, ::testing::Values("60", "400", "50.0"), frequencyName);

// Shows that the frequency matters at all; the comparison above would also pass if both runs
// ignored cboF1.
TEST(AutomaticFrequency, TypedCoreTakesTheSheetsFrequency) {
    SheetRun at50, at60;
    at50.apply({"TxtEI=35", "txtH=13.5"});
    at60.apply({"TxtEI=35", "txtH=13.5", "cboF1=60"});
    at50.press();
    at60.press();
    EXPECT_NE(at50.text("txtPc"), at60.text("txtPc"));
    EXPECT_NE(at50.text("TextN1"), at60.text("TextN1"));
}

TEST(StoppedDesign, ProgramGoesOnAfterPowerBeyondTheTable) {
    SheetRun run;
    run.apply({"cboU2=100", "cboI2=5.01"});
    const CalculationOutcome stopped = run.press();
    ASSERT_EQ(stopped.verdict, Verdict::Stopped);
    // Size and stack still read 0 after the stop, so the next press chooses a core again instead
    // of taking one as typed.
    EXPECT_EQ(run.text("TxtEI"), "0");
    EXPECT_EQ(run.text("txtH"), "0");
    EXPECT_EQ(run.text("cboI2"), "5.01");
    // 500 W is still in the table: C45.
    run.set("cboI2", "5");
    // Started only now, so the list begins with the second press.
    run.record();
    const CalculationOutcome outcome = run.press();
    EXPECT_NE(outcome.verdict, Verdict::Stopped) << stopText(outcome);
    ASSERT_GE(run.writes.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(run.writes.begin(), run.writes.begin() + 4),
              (std::vector<std::string>{"txtP2=500", "TxtEI=133.2", "txtH=85", "txtB=1.13"}));
}

}  // namespace
}  // namespace ei::testing
