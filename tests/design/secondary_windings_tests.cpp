// The secondaries: wire from each row's share of the window, the build of the
// windings below, and which rows are computed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/calculation.h"
#include "design/steps.h"
#include "support/sheet_fixtures.h"

namespace ei::testing {
namespace {

// S1 alone at 7 V on 35 × 13.5: N2 = Int(7 × 4685 / 220 × 1.15 + 0.5) = 171, and the
// wire space is √(0.98 × 0.9 × 40.7 / 171) = 0.4582 mm: the 0.39 wire (from 0.445),
// where the whole share (0.4628 mm) would reach the 0.4 wire (from 0.46).
TEST(SecondaryWindings, WireFromTheShareOfTheSecondaryWindow) {
    SheetRun run;
    run.apply({"TxtEI=35", "txtH=13.5", "cboU2=7", "cboI2=0.1"});
    run.record();
    run.press();
    const auto at = std::find_if(run.writes.begin(), run.writes.end(),
                                 [](const std::string& w) { return w.rfind("txtd20=", 0) == 0; });
    ASSERT_NE(at, run.writes.end());
    EXPECT_EQ(*at, "txtd20=0.39");
}

TEST(SecondaryWindings, TypedWireInOneRowAutomaticInAnother) {
    SheetRun run;
    run.apply({"cboU3=5", "cboI3=0.2", "txtd20=0.3"});
    run.record();
    EXPECT_NE(run.press().verdict, Verdict::Stopped);
    EXPECT_EQ(run.writeCount("txtNaa"), 0);
    EXPECT_EQ(run.writeCount("txtNbb"), 1);  // chosen in the first pass only
    EXPECT_EQ(run.text("txtd20"), "0.3");
    EXPECT_NE(run.text("txtd30"), "0");
}

TEST(SecondaryWindings, AllSevenRowsInEveryPass) {
    SheetRun run;
    run.apply({"cboU2=6", "cboI2=0.2", "cboU3=6", "cboI3=0.2", "cboU4=6", "cboI4=0.2", "cboU5=6", "cboI5=0.2",
               "cboU6=6", "cboI6=0.2", "cboU7=6", "cboI11=0.2", "cboU8=6", "cboI12=0.2"});
    run.record();
    run.press();
    const int passes = run.writeCount("TextN1");
    ASSERT_GE(passes, 1);
    for (auto name : {"TextR2", "TextR3", "TextR4", "TextR5", "TextR6", "TextR7", "TextR8"})
        EXPECT_EQ(run.writeCount(name), passes) << name;
    // Equal voltage and current: the same turn estimate, so the same wire.
    for (auto name : {"txtd30", "txtd40", "txtd50", "txtd60", "txtd80", "txtd90"})
        EXPECT_EQ(run.text(name), run.text("txtd20"));
}

TEST(SecondaryWindings, VoltagesOfEverySecondaryInUse) {
    SheetRun run;
    run.apply({"cboU2=12", "cboI2=0.5", "cboU3=5", "cboI3=0.2", "cboU4=6", "cboI4=0.3", "txtU50=x", "txtU55=y"});
    run.record();
    ASSERT_EQ(run.press().verdict, Verdict::Fits);
    const int passes = run.writeCount("TextN1");
    for (auto name : {"txtU20", "txtU22", "txtU30", "txtU33", "txtU40", "txtU44", "txtU21"})
        EXPECT_EQ(run.writeCount(name), passes) << name;
    // A secondary not in use shows the voltages of a fresh sheet, written
    // once; the fields of its neighbour, already fresh, are not written.
    EXPECT_EQ(run.writeCount("txtU50"), 1);
    EXPECT_EQ(run.text("txtU50"), "0");
    EXPECT_EQ(run.text("txtU55"), "0");
    EXPECT_EQ(run.writeCount("txtU60"), 0);
}

TEST(SecondaryWindings, RowsNotComputedHaveNoWireInModule1) {
    SheetRun run;
    run.apply({"txtd40=0.4", "txtG4=5", "TextR4=1.2"});
    run.module1.d[3] = 0.4f;  // S3 from an earlier design
    run.module1.G[3] = 5;
    run.module1.G[7] = 3;
    run.module1.d[7] = 0.2f;
    EXPECT_EQ(run.press().verdict, Verdict::Fits);
    for (std::size_t w = 2; w < 8; ++w) {
        EXPECT_EQ(run.module1.d[w], 0.0f) << "winding " << w;
        EXPECT_EQ(run.module1.G[w], 0.0f) << "winding " << w;
    }
    // The sheet keeps the typed wire; the row's results go back to a fresh sheet's.
    EXPECT_EQ(run.text("txtd40"), "0.4");
    EXPECT_EQ(run.text("txtG4"), "");
    EXPECT_EQ(run.text("TextR4"), "");
    EXPECT_GT(run.module1.G[0], 0.0f);
    EXPECT_GT(run.module1.G[1], 0.0f);
}

struct BuildCase {
    const char* shape;
    const char* resistanceS1;
    const char* resistanceS2;
};

class SecondaryBuildValues : public ::testing::TestWithParam<BuildCase> {};

// Primary 100 turns of 0.5 mm outer diameter (25 mm²); S1 and S2 100 turns of
// 1 mm wire each (1.062² × 100 = 112.78 mm²) on a 10 mm winding width and a
// turn base of 100 mm: mean turn 0.1 × (100 + 3.5 × (2 × below + own) / 10).
TEST_P(SecondaryBuildValues, MeanTurnOverTheWindingsBelow) {
    SheetRun run;
    run.select(GetParam().shape);
    Calculation c = run.calculation();
    ASSERT_FALSE(readWireMaterial(c));
    c.bobbin.shape =
        run.sheet.isSelected(designOption("opt8")) ? BobbinShape::SharedWindow : BobbinShape::EqualSections;
    c.bobbin.windingWidth = 10;
    c.bobbin.turnBaseA = 30;
    c.bobbin.turnBaseC = 10;
    c.module1.H = 10;
    c.windings.result[0].insulatedDiameter = 0.5;
    c.windings.result[0].turns = 100;
    c.windings.result[0].strandCount = 1;
    c.inputs.secondariesInUse = 2;
    for (std::size_t k : {1u, 2u}) {
        c.module1.d[k] = 1.0f;
        c.inputs.strands[k] = 1;
        c.turns.N[k] = 100;
    }
    ASSERT_FALSE(computeSecondaryWindings(c));
    run.show(c);
    EXPECT_EQ(run.text("TextR2"), GetParam().resistanceS1);
    EXPECT_EQ(run.text("TextR3"), GetParam().resistanceS2);
    EXPECT_EQ(run.text("txtd20"), "1");
    EXPECT_EQ(run.text("TextR4"), "");  // S3 not in use
}

INSTANTIATE_TEST_SUITE_P(Shapes, SecondaryBuildValues,
                         ::testing::Values(BuildCase{"opt7", "0.353", "0.551"},  // S2 over S1
                                           BuildCase{"opt9", "0.353", "0.551"},
                                           BuildCase{"opt8", "0.397", "0.594"}),  // over the primary too
                         [](const ::testing::TestParamInfo<BuildCase>& info) {
                             return bobbinShapeName(info.param.shape);
                         });

}  // namespace
}  // namespace ei::testing
