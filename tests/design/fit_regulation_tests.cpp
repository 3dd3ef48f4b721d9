// Closing a pass: fill ratios, the fit check, voltages and the regulation fed
// back.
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

// S1 and S2 after a cold pass: N1 2000, N2 97, N3 51, primary current 0.0698 A,
// R1 50 Ω; S1 1 A 0.5 Ω, S2 0.5 A 1 Ω.
//   U20 = Int(220 × 97 / 2000 × 100) × 0.01 = 10.67
//   U22 = Int(((220 − 0.0698 × 50) / 2000 × 97 − 0.5) × 100) × 0.01 = Int(1000.07) × 0.01 = 10
//   U2% = Int((0.67 × 100 / 10.67) × 100) × 0.01 = 6.27; fed back as Int(6.279 + 0.5) = 6
//   U30 = 5.61, U33 = Int(502.1) × 0.01 = 5.02
struct RegulationSetup {
    SheetRun run;
    Calculation c = run.calculation();
    explicit RegulationSetup(double primaryArea) {
        c.inputs.U1 = {"220", 220};
        c.turns.N1 = 2000;
        c.turns.N[1] = 97;
        c.turns.N[2] = 51;
        c.inputs.I[0] = {"1", 1};
        c.inputs.I[1] = {"0.5", 0.5};
        c.windings.result[0].resistance = 50;
        c.windings.result[1].resistance = 0.5;
        c.windings.result[2].resistance = 1;
        c.windings.result[0].insulatedDiameter = 0.2;
        c.windings.result[1].insulatedDiameter = 0.5;
        c.windings.result[2].insulatedDiameter = 0.3;
        c.inputs.strands = {1, 1, 1, 1, 1, 1, 1, 1};
        c.losses.primaryCurrent = 0.0698;
        c.losses.hotFactor = 1;
        c.bobbin.primaryWindowArea = primaryArea;
        c.bobbin.secondaryWindowArea = 50;
        c.regulation.assumed = 15;
        c.losses.curves.curveLookupCount = 5;
    }
    // As after `passes` passes: each checks the fit once, feeds the regulation
    // back once and looks up the core curves three times.
    void afterPasses(int passes) {
        c.regulation.fitCheckCount = passes;
        c.regulation.regulationCount = passes;
        c.losses.curves.curveLookupCount = 5 + 3 * passes;
    }
    // The verdict that ends the passes; none when the next pass runs.
    std::optional<Verdict> check() {
        const Halt halt = checkFitAndRegulation(c);
        run.show(c);
        EXPECT_FALSE(halt.stop());
        EXPECT_FALSE(halt.question());
        return halt.verdict() ? std::optional<Verdict>(*halt.verdict()) : std::nullopt;
    }
};

TEST(RegulationValues, FirstPassFeedsTheRegulationBack) {
    RegulationSetup s(79.9);  // K1 = Int(80 / 79.9 × 100) × 0.01 = 1: the first pass is not checked
    s.run.record();
    EXPECT_EQ(s.check(), std::nullopt);
    EXPECT_EQ(s.run.writes, (std::vector<std::string>{"txtU22=10", "txtU20=10.67", "TextK1=1", "TextK2=0.57",
                                                      "txtU21=6.27", "txtU33=5.02", "txtU30=5.61"}));
    EXPECT_EQ(s.c.regulation.assumed, 6);
    EXPECT_TRUE(s.run.services.surface.empty());
}

TEST(RegulationValues, FitIsCheckedFromTheSecondPass) {
    RegulationSetup fits(80 / 0.955);  // K1 = 0.95 passes, though the sheet asks for less than 0.9
    fits.afterPasses(1);
    EXPECT_EQ(fits.check(), std::nullopt);
    EXPECT_EQ(fits.run.text("TextK1"), "0.95");

    RegulationSetup full(79.9);  // K1 = 1 fails
    full.afterPasses(1);
    EXPECT_EQ(full.check(), Verdict::DoesNotFit);
    EXPECT_EQ(full.run.services.surface, std::vector<std::string>{"绕不下"});
    EXPECT_EQ(full.run.text("txtU20"), "0");  // no voltages of the failing pass
    EXPECT_EQ(full.run.text("TextK1"), "1");  // but its fill ratios
}

TEST(RegulationValues, ThirdPassEndsWhenTheRegulationSettles) {
    RegulationSetup settled(100);
    settled.afterPasses(2);
    settled.c.regulation.assumed = 6;  // equal to the rounded 6.27
    EXPECT_EQ(settled.check(), Verdict::Fits);
    EXPECT_EQ(settled.run.services.surface, std::vector<std::string>{"能绕下"});

    RegulationSetup moving(100);
    moving.afterPasses(2);
    moving.c.regulation.assumed = 7;
    EXPECT_EQ(moving.check(), std::nullopt);

    RegulationSetup fourth(100);
    fourth.afterPasses(3);
    fourth.c.regulation.assumed = 9;
    EXPECT_EQ(fourth.check(), Verdict::Fits);
}

TEST(RegulationValues, SharedWindowHasOneFillRatio) {
    RegulationSetup s(100);
    s.c.bobbin.shape = BobbinShape::SharedWindow;
    s.check();
    // (80 + 24.25 + 4.59) / 100 cut to 1.08, for both
    EXPECT_EQ(s.run.text("TextK1"), "1.08");
    EXPECT_EQ(s.run.text("TextK2"), "1.08");
}

TEST(FitCheck, WindingsThatDoNotFit) {
    SheetRun run;
    run.apply({"TxtEI=41", "txtH=16.5", "cboU2=12", "cboI2=0.4", "txtd20=0.45", "opt12"});
    EXPECT_EQ(run.press().verdict, Verdict::DoesNotFit);
    ASSERT_FALSE(run.services.surface.empty());
    EXPECT_EQ(run.services.surface.back(), "绕不下");
    EXPECT_EQ(run.services.surface.size(), 1u);
    EXPECT_EQ(run.text("txtRO"), "");
    EXPECT_TRUE(run.services.printed.empty());
    // The sheet shows the fill ratios of the failing pass.
    EXPECT_GE(std::max(run.number("TextK1"), run.number("TextK2")), 1.0);
}

}  // namespace
}  // namespace ei::testing
