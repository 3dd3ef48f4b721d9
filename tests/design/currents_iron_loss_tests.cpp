// Currents and iron loss of a pass on hand-set working values.
#include <gtest/gtest.h>

#include "catalog/catalogue.h"
#include "design/calculation.h"
#include "design/steps.h"
#include "support/sheet_fixtures.h"

namespace ei::testing {
namespace {

// Block 1 of two passes on size 35 (Gc 0.1 kg, 13.5 mm): N1 5000, S1 100 turns
// at 1 A, R1 50 Ω; B 1.7 T in pass 1 and 1.6 T in pass 2. Worked from the formulas:
//   pass 1: Pc = Int(810 × (1.7 / 1.5)²) × 0.001 = 1.04; first estimate 0.02 + 1.04 / 220;
//           I0 = Int(10000 × 14 × 6.81 / 5000) × 0.1 = 19 mA; loop 1 twice, loop 2 once
//           at (220 − 0.0247 × 50) × 10⁶ / (4.44 × 50 × 5000 × 0.96 × 9.6 × 13.5) = 1.58408 T
//           (10 A/cm): magnetising current 0.01362 A, iron loss 0.903 W, current 0.0276863 A
//   pass 2: Pc = 0.921, I0 = Int(10000 × 10 × 6.81 / 5000) × 0.1 = 13.6 mA (10 A/cm from 1.6 T);
//           loop 1 and loop 2 once each, iron loss 0.902 W, current 0.0276824 A
TEST(CurrentsValues, TwoPassesOfBlockOne) {
    SheetRun run;
    Calculation c = run.calculation();
    c.module1.EI = 35;
    c.module1.H = 13.5f;
    c.module1.Gc = 0.1f;
    c.core.dimensions = builtInCatalogue().findCore(35)->dimensions;
    c.inputs.F = {"50", 50};
    c.inputs.U1 = {"220", 220};
    c.turns.N1 = 5000;
    c.turns.N[1] = 100;
    c.inputs.I[0] = {"1", 1};
    c.windings.result[0].resistance = 50;
    c.turns.B = 1.7;
    run.record();
    ASSERT_FALSE(computeCurrentsAndIronLoss(c));
    ASSERT_FALSE(computeNoLoadAndLoadCurrents(c));
    run.show(c);
    EXPECT_EQ(c.losses.curves.curveLookupCount, 5);
    EXPECT_EQ(run.text("txtPc"), "1.04");
    EXPECT_EQ(run.text("txtI7"), "19");
    EXPECT_NEAR(c.losses.loadFluxDensity, 1.5840756581497317, 1e-12);
    EXPECT_NEAR(c.losses.magnetisingCurrent, 0.01362, 1e-12);
    EXPECT_NEAR(c.losses.loadIronLoss, 0.903, 1e-12);
    EXPECT_NEAR(c.losses.primaryCurrent, 0.027686341606832924, 1e-12);

    c.turns.B = 1.6;
    ASSERT_FALSE(computeCurrentsAndIronLoss(c));
    ASSERT_FALSE(computeNoLoadAndLoadCurrents(c));
    run.show(c);
    EXPECT_EQ(c.losses.curves.curveLookupCount, 8);
    EXPECT_EQ(run.text("txtPc"), "0.921");
    EXPECT_EQ(run.text("txtI7"), "13.6");  // the pass's own B
    EXPECT_EQ(run.writeCount("txtI7"), 2);
    EXPECT_NEAR(c.losses.loadIronLoss, 0.902, 1e-12);
    EXPECT_NEAR(c.losses.primaryCurrent, 0.02768238429037499, 1e-12);
}

}  // namespace
}  // namespace ei::testing
