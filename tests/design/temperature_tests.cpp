// Copper loss, corrected turns and the temperature rise, cold and hot, open
// and in an adapter housing.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "design/calculation.h"
#include "design/steps.h"
#include "support/sheet_fixtures.h"

namespace ei::testing {
namespace {

// The temperature block on hand-set figures: U1 220 V, P2 12.5 W, S1 10 V 1 A
// 0.5 Ω (estimate 100 turns), S2 5 V 0.5 A 1 Ω (50), S3 without voltage, S4 6 V
// after it (77); R1 50 Ω, 2000 turns, primary current 0.05 A on entry, Pc 1 W,
// 5 A/cm over 10 cm; surfaces 30 and 40 cm², ratio 2, dissipation 2.025;
// Gc 0.1 kg, copper 18.5 g. Expected figures worked from the formulas.
struct TemperatureCase {
    const char* name;
    bool hot;
    bool adapter;
    double R1, R2, R3, Pc;
    bool goesOn;
    const char *Pm, *I1, *N2, *N3, *rise;
    double hotFactor;  // left for the regulation
};

class TemperatureValues : public ::testing::TestWithParam<TemperatureCase> {};

TEST_P(TemperatureValues, Block) {
    const TemperatureCase& p = GetParam();
    SheetRun run;
    if (p.hot) run.select("Opt5");
    if (p.adapter) run.select("Opt22");
    Calculation c = run.calculation();
    c.inputs.U1 = {"220", 220};
    c.inputs.P2 = 12.5;
    c.inputs.U[0] = {"10", 10};
    c.inputs.I[0] = {"1", 1};
    c.inputs.U[1] = {"5", 5};
    c.inputs.I[1] = {"0.5", 0.5};
    c.inputs.U[3] = {"6", 6};
    c.windings.result[0].resistance = p.R1;
    c.windings.result[1].resistance = p.R2;
    c.windings.result[2].resistance = p.R3;
    c.turns.N1 = 2000;
    c.turns.N[1] = 100;
    c.turns.N[2] = 50;
    c.turns.N[4] = 77;
    c.losses.primaryCurrent = 0.05;
    c.losses.Pc = p.Pc;
    c.losses.curves.magnetisingForce = 5;
    c.core.dimensions.magneticPathLength = 10;
    c.core.surfaceRatio = 2;
    c.core.coilSurface = 30;
    c.core.coreSurface = 40;
    c.bobbin.dissipationFactor = 2.025;
    c.module1.Gc = 0.1f;
    c.module1.G = {10, 5, 2, 0, 0, 0, 0, 1.5f};
    run.record();
    const Halt halt = computeTemperature(c);
    EXPECT_EQ(!halt, p.goesOn) << p.name;
    if (!p.goesOn) {
        ASSERT_TRUE(halt.verdict()) << p.name;
        EXPECT_EQ(*halt.verdict(), Verdict::TooHot) << p.name;
    }
    run.show(c);
    EXPECT_EQ(run.text("txtPm"), p.Pm) << p.name;
    EXPECT_EQ(run.text("txtI1"), p.I1) << p.name;
    EXPECT_EQ(run.text("TextN2"), p.N2) << p.name;
    EXPECT_EQ(run.text("TexTN3"), p.N3) << p.name;
    EXPECT_EQ(run.text("TextN4"), "0") << p.name;
    EXPECT_EQ(run.text("TextN5"), "77") << p.name;  // after a row without voltage: the estimate
    EXPECT_EQ(run.text("txtT"), p.rise) << p.name;
    EXPECT_NEAR(c.losses.hotFactor, p.hotFactor, 1e-12) << p.name;
    EXPECT_EQ(run.services.surface,
              p.goesOn ? std::vector<std::string>{} : std::vector<std::string>{"温升超过150度计算停止"});
    EXPECT_EQ(run.writeCount("txtPm"), p.hot ? 4 : 1) << p.name;
}

INSTANTIATE_TEST_SUITE_P(
    TestsAndStructures, TemperatureValues,
    ::testing::Values(
        // loss ratio 2.69 above 1
        TemperatureCase{"ColdOpen", false, false, 50, 0.5, 1, 1, true, "0.87", "0.0698", "97", "51", "8.68", 1},
        // loss ratio 0.24 below 1
        TemperatureCase{"ColdOpenSmallCopper", false, false, 5, 0.05, 0.1, 1, true, "0.08", "0.0665", "92", "46",
                        "3.68", 1},
        // factor 0, then (rise + 274.5) / 254.5 three times
        TemperatureCase{"HotOpen", true, false, 50, 0.5, 1, 1, true, "1.11", "0.0708", "98", "51", "10.03",
                        (10.03 + 274.5) / 254.5},
        TemperatureCase{"ColdAdapter", false, true, 50, 0.5, 1, 1, true, "0.87", "0.0698", "97", "51", "30.5805", 1},
        TemperatureCase{"ColdAdapterAbove150", false, true, 50, 0.5, 1, 40, false, "0.87", "0.2397", "101", "53",
                        "609.2825", 1}),
    CaseName());

TEST(Temperature, HotTestRaisesTheCopperLoss) {
    SheetRun cold, hot;
    for (SheetRun* run : {&cold, &hot}) run->apply({"cboU2=12", "cboI2=1"});
    hot.select("Opt5");
    EXPECT_EQ(cold.press().verdict, Verdict::Fits);
    hot.record();
    hot.press();
    EXPECT_NE(cold.text("txtPm"), hot.text("txtPm"));
    EXPECT_NE(cold.text("txtT"), hot.text("txtT"));
    EXPECT_FALSE(hot.text("txtT").empty());
    // Hot: four iterations in the first pass, one in each later pass.
    const int passes = hot.writeCount("TextN1");
    EXPECT_EQ(hot.writeCount("txtPm"), 4 + (passes - 1)) << passes << " passes";
    // The first iteration has the factor 0: no copper loss.
    const auto firstPm = std::find_if(hot.writes.begin(), hot.writes.end(),
                                      [](const std::string& w) { return w.rfind("txtPm=", 0) == 0; });
    ASSERT_NE(firstPm, hot.writes.end());
    EXPECT_EQ(*firstPm, "txtPm=0");
}

TEST(Temperature, AdapterAbove150Stops) {
    SheetRun adapter;
    adapter.apply({"Opt22", "TxtEI=35", "txtH=11.5", "cboU2=12", "cboI2=0.5", "opt12"});
    EXPECT_EQ(adapter.press().verdict, Verdict::TooHot);
    EXPECT_EQ(adapter.services.surface, std::vector<std::string>{"温升超过150度计算停止"});
    EXPECT_EQ(adapter.text("txtRO"), "");
    EXPECT_TRUE(adapter.services.printed.empty());
    EXPECT_GT(adapter.number("txtT"), 150);
    // The open structure has no limit.
    SheetRun open;
    open.apply({"TxtEI=35", "txtH=11.5", "cboU2=12", "cboI2=0.5"});
    EXPECT_NE(open.press().verdict, Verdict::TooHot);
}

// The adapter's rise comes in steps of 0.0095 K; the step just below 150 K
// goes on, the one just above stops. The currents were searched for the rise
// to land on these two steps on EI-57 × 19.
TEST(Temperature, AdapterLimitLiesBetweenTheStepsAround150) {
    SheetRun below, above;
    below.apply({"Opt22", "TxtEI=57", "txtH=19", "cboU2=26.1", "cboI2=1.181597673404675"});
    above.apply({"Opt22", "TxtEI=57", "txtH=19", "cboU2=22", "cboI2=1.400373310999796"});
    below.record();
    EXPECT_EQ(below.press().verdict, Verdict::Fits);
    EXPECT_EQ(below.text("txtT"), "149.9955");
    for (const std::string& w : below.writes) {
        if (w.rfind("txtT=", 0) == 0) {
            EXPECT_LE(std::stod(w.substr(5)), 149.9955) << w;
        }
    }
    EXPECT_EQ(above.press().verdict, Verdict::TooHot);
    EXPECT_EQ(above.text("txtT"), "150.005");
}

// A primary whose own drop takes the whole supply stops; the stop quotes the
// drop, U1 as typed, and the primary current and resistance as last written.
TEST(PrimaryDropStop, QuotesTheFiguresAsWritten) {
    SheetRun run;
    run.apply({"cboU2=12", "cboI2=5", "TxtEI=28", "txtH=11.5"});
    run.record();
    const CalculationOutcome outcome = run.press();
    ASSERT_EQ(outcome.verdict, Verdict::Stopped);
    const StopReason& stop = *outcome.stop;
    EXPECT_EQ(stop.check, StopCheck::PrimaryDropTooLarge);
    EXPECT_EQ(stop.field, std::optional<FieldId>(run.id("cboU1")));
    ASSERT_EQ(stop.figures.size(), 4u);
    EXPECT_GE(stop.figures[0].value, 220);
    EXPECT_EQ(stop.figures[0].rule, StopFigure::Rule::Double);
    EXPECT_EQ(stopFigureText(stop.figures[1]), "220");
    const auto lastWrite = [&run](const std::string& name) {
        std::string text;
        for (const std::string& w : run.writes) {
            if (w.rfind(name + "=", 0) == 0) text = w.substr(name.size() + 1);
        }
        return text;
    };
    EXPECT_EQ(stopFigureText(stop.figures[2]), lastWrite("txtI1"));
    EXPECT_EQ(stopFigureText(stop.figures[3]), lastWrite("TextR1"));
    EXPECT_EQ(stop.figures[3].value, *parseNumber(lastWrite("TextR1")));
}

}  // namespace
}  // namespace ei::testing
