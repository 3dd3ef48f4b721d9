// The arithmetic of one winding: enamel, turn length, resistance and weight.
#include <gtest/gtest.h>

#include "design/calculation.h"
#include "design/steps.h"
#include "design/winding_arithmetic.h"
#include "support/sheet_fixtures.h"

namespace ei::testing {
namespace {

struct WindingCase {
    const char* name;
    const char* material;  // option of Frame1
    double strands;
    double buildBelow;    // [mm²]
    double windingWidth;  // [mm]
    const char* resistance;
    const char* weight;
};

class WindingArithmetic : public ::testing::TestWithParam<WindingCase> {};

// 100 turns of 1 mm wire (enamel build 0.062, insulated 1.062) on a turn base
// of 3 × 30 + 2 × 10 − 10 = 100 mm: with a negligible build 10 m of wire, so
// R = 0.001 × Int(10000 × 1 × coefficient / strands + 5) and
// G = 0.01 × Int(1 × (density × 785.4 + 1570.8 × 0.062) × strands + 0.5).
TEST_P(WindingArithmetic, ResistanceAndWeight) {
    const WindingCase& p = GetParam();
    SheetRun run;
    run.select(p.material);
    Calculation c = run.calculation();
    ASSERT_FALSE(readWireMaterial(c));
    c.bobbin.turnBaseA = 30;
    c.bobbin.turnBaseC = 10;
    c.bobbin.windingWidth = p.windingWidth;
    c.module1.H = 10;
    c.module1.d[1] = 1.0f;
    c.inputs.strands[1] = p.strands;
    c.windings.result[1].turns = 100;
    ASSERT_FALSE(computeWinding(c, 1, p.buildBelow));
    EXPECT_EQ(c.windings.result[1].insulatedDiameter, 1.062);
    EXPECT_EQ(formatDouble(c.windings.result[1].resistance), p.resistance);
    EXPECT_EQ(formatSingle(c.windings.result[1].weight), p.weight);
    EXPECT_EQ(c.module1.G[1], c.windings.result[1].weight);
    EXPECT_EQ(buildArea(c.windings.result[1]), 1.062 * 1.062 * 100 * p.strands);
}

INSTANTIATE_TEST_SUITE_P(
    Wires, WindingArithmetic,
    ::testing::Values(WindingCase{"Copper", "opt14", 1, 0, 1e12, "0.255", "70.87"},  // Int(250 + 5), not Int(250.5)
                      WindingCase{"CopperCladAluminium", "opt15", 1, 0, 1e12, "0.344", "25.32"},
                      WindingCase{"Aluminium", "opt16", 1, 0, 1e12, "0.368", "20.61"},
                      WindingCase{"CopperTwoStrands", "opt14", 2, 0, 1e12, "0.13", "141.75"},
                      // 50 mm² below on a 10 mm width: (2 × 50 + 112.7844) / 10 = 21.278 mm of build,
                      // mean turn 0.1 × (100 + 3.5 × 21.278) = 17.447 cm
                      WindingCase{"CopperOverABuild", "opt14", 1, 50, 10, "0.441", "123.66"}),
    CaseName());

}  // namespace
}  // namespace ei::testing
