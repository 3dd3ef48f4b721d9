// Flux density and turns at the start of a pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/catalogue.h"
#include "design/calculation.h"
#include "design/steps.h"
#include "support/sheet_fixtures.h"

namespace ei::testing {
namespace {

struct FluxCase {
    const char* size;
    const char* stack;
    const char* B;
};

class DefaultFluxDensity : public ::testing::TestWithParam<FluxCase> {};

TEST_P(DefaultFluxDensity, BySize) {
    SheetRun run;
    run.apply({std::string("TxtEI=").append(GetParam().size), std::string("txtH=").append(GetParam().stack)});
    run.record();
    run.press();
    const auto first = std::find_if(run.writes.begin(), run.writes.end(),
                                    [](const std::string& w) { return w.rfind("txtB=", 0) == 0; });
    ASSERT_NE(first, run.writes.end());
    EXPECT_EQ(*first, std::string("txtB=") + GetParam().B);
}

std::string sizeName(const ::testing::TestParamInfo<FluxCase>& info) { return "EI" + testName(info.param.size); }

INSTANTIATE_TEST_SUITE_P(Sizes, DefaultFluxDensity,
                         ::testing::Values(FluxCase{"28", "11.5", "1.9"}, FluxCase{"35", "13.5", "1.7"},
                                           FluxCase{"41", "20", "1.55"}, FluxCase{"48", "24", "1.55"},
                                           FluxCase{"54", "22", "1.55"}, FluxCase{"85.8", "42", "1.2"},
                                           FluxCase{"96", "45", "1.2"}, FluxCase{"76.2", "35.5", "1.55"}),
                         sizeName);

TEST(PrimaryTurns, TypedTurnsHoldAndFluxDensityIsCut) {
    SheetRun run;
    run.apply({"TxtEI=35", "txtH=13.5", "txtW1=4001"});
    run.record();
    EXPECT_NE(run.press().verdict, Verdict::Stopped);
    // 220 / (4.44 × 50 × 4001 × 0.96 × 9.6 × 13.5) × 10⁶ = 1.990787 T, cut (not rounded) to 1.99.
    std::vector<std::string> turns, flux;
    for (const std::string& w : run.writes) {
        if (w.rfind("TextN1=", 0) == 0) turns.push_back(w);
        if (w.rfind("txtB=", 0) == 0) flux.push_back(w);
    }
    ASSERT_GE(turns.size(), 3u);
    // txtB 0: the default of size 35 first, then recomputed in every pass.
    ASSERT_EQ(flux.size(), turns.size() + 1);
    EXPECT_EQ(flux[0], "txtB=1.7");
    for (std::size_t i = 1; i < flux.size(); ++i) EXPECT_EQ(flux[i], "txtB=1.99");
    for (const std::string& t : turns) EXPECT_EQ(t, "TextN1=4001");
    EXPECT_EQ(run.text("txtW1"), "4001");
}

TEST(TurnsValues, EstimatesRoundHalfUp) {
    SheetRun run;
    Calculation c = run.calculation();
    c.module1.EI = 35;
    c.module1.H = 13.5f;
    c.core.dimensions = builtInCatalogue().findCore(35)->dimensions;
    c.inputs.F = {"50", 50};
    c.inputs.U1 = {"220", 220};
    c.regulation.assumed = 15;
    c.inputs.U[0] = {"12", 12};
    c.inputs.U[1] = {"9", 9};
    ASSERT_FALSE(computeTurns(c));
    EXPECT_EQ(c.turns.B, 1.7);
    EXPECT_EQ(c.turns.N1, 4685);
    EXPECT_EQ(c.turns.N[1], 294);  // Int(12 × 4685 / 220 × 1.15 + 0.5) = Int(293.88 + 0.5)
    EXPECT_EQ(c.turns.N[2], 220);  // Int(220.41 + 0.5)
    EXPECT_EQ(c.turns.N[3], 0);
    // The turns become the primary-turns input of the next pass: B follows them.
    c.regulation.assumed = 6;
    ASSERT_FALSE(computeTurns(c));
    EXPECT_EQ(c.turns.N1, 4685);
    EXPECT_EQ(c.turns.B, 0.001 * Int(((220 / (4.44 * 50 * 4685 * 0.96 * 9.6 * 13.5)) * 1e6) * 1000));
    EXPECT_EQ(c.turns.B, 1.7);     // 1.700137 T cut to three decimals
    EXPECT_EQ(c.turns.N[1], 271);  // Int(12 × 4685 / 220 × 1.06 + 0.5) = Int(270.88 + 0.5)
    run.show(c);
    EXPECT_EQ(run.text("txtB"), "1.7");
}

}  // namespace
}  // namespace ei::testing
