// The magnetisation curves of each core group and the force and loss lookups
// over them.
#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "catalog/catalogue.h"
#include "support/case_names.h"
#include "support/next_double.h"

namespace ei {
namespace {

using testing::above;
using testing::below;

// Checks the raw curve tables first, then findCurves, which picks a group by size and writes
// force, loss and a running count into a CoreCurveLookup held by the caller. That lookup carries
// state from call to call: when no group matches, the old force and loss survive and only the
// count moves. The parameterised cases therefore start from a fresh lookup, while the last two
// tests reuse one to show what carries over. Values are compared exactly, so a table edit has to
// be matched here.
TEST(CoreCurves, GroupsHaveTheirStepsAndLosses) {
    EXPECT_EQ(kCoreCurves28.specificIronLoss, 8.4);
    EXPECT_EQ(kCoreCurves35.specificIronLoss, 8.1);
    EXPECT_EQ(kCoreCurves41.specificIronLoss, 8.1);
    EXPECT_EQ(kCoreCurves48.specificIronLoss, 6.6);
    EXPECT_EQ(kCoreCurvesLarge.specificIronLoss, 6.42);
    EXPECT_EQ(kCoreCurves28.steps.size(), 20u);
    EXPECT_EQ(kCoreCurves35.steps.size(), 19u);
    EXPECT_EQ(kCoreCurves41.steps.size(), 18u);
    EXPECT_EQ(kCoreCurves48.steps.size(), 19u);
    EXPECT_EQ(kCoreCurvesLarge.steps.size(), 21u);
    for (const CoreCurveGroup* g :
         {&kCoreCurves28, &kCoreCurves35, &kCoreCurves41, &kCoreCurves48, &kCoreCurvesLarge}) {
        EXPECT_EQ(g->steps.front().fromB, g == &kCoreCurves28 ? 1.02 : 1.0);
        // Thresholds must rise strictly within a group; with no duplicates, the highest step
        // reached is always a single row.
        for (std::size_t i = 1; i < g->steps.size(); ++i) {
            EXPECT_LT(g->steps[i - 1].fromB, g->steps[i].fromB) << "step " << i;
        }
    }
    // Only group 35 has strict steps, at 1.525 and 1.551.
    int strict = 0;
    for (const CoreCurveGroup* g :
         {&kCoreCurves28, &kCoreCurves35, &kCoreCurves41, &kCoreCurves48, &kCoreCurvesLarge}) {
        for (const CurveStep& s : g->steps) {
            if (!s.strict) continue;
            ++strict;
            // Compares addresses, so a strict step in another group fails even if its values
            // match.
            EXPECT_EQ(g, &kCoreCurves35);
            EXPECT_TRUE(s.fromB == 1.525 || s.fromB == 1.551) << s.fromB;
        }
    }
    // Thresholds cannot repeat within the group, so a count of 2 proves that both 1.525 and 1.551
    // are strict.
    EXPECT_EQ(strict, 2);
    // The last step has no upper limit: its force holds for every larger B, as with size 28 at
    // 2.3, which gives 30.
    EXPECT_EQ(kCoreCurves28.steps.back().force, 30);
    EXPECT_EQ(kCoreCurves35.steps.back().force, 17.9);
    EXPECT_EQ(kCoreCurves41.steps.back().force, 18.5);
    EXPECT_EQ(kCoreCurves48.steps.back().force, 12.5);
    EXPECT_EQ(kCoreCurvesLarge.steps.back().force, 9);
}

// One lookup and the force it must give. B is a double because the cases just beside a threshold
// would be lost in a float. Names write the decimal point as an underscore, since GoogleTest
// allows only letters, digits and underscores there.
struct CurveCase {
    const char* name;
    float size;
    double B;
    double force;
};

class LookupCoreCurvesForce : public ::testing::TestWithParam<CurveCase> {};

TEST_P(LookupCoreCurvesForce, GivesHighestStepReached) {
    // A fresh lookup starts with force 0, which no case expects, so a lookup that finds no step
    // cannot pass by accident.
    CoreCurveLookup lookup;
    builtInCatalogue().findCurves(GetParam().size, GetParam().B, lookup);
    EXPECT_EQ(lookup.magnetisingForce, GetParam().force) << "size " << GetParam().size << " B " << GetParam().B;
    EXPECT_EQ(lookup.curveLookupCount, 1);
}

// Force does not always rise with B: it drops from 8.3 just below 1.5 to 8.2 at 1.5. The step must
// be chosen by its threshold, never by the largest force.
INSTANTIATE_TEST_SUITE_P(
    Group35, LookupCoreCurvesForce,
    ::testing::Values(CurveCase{"At1_525Strict", 35, 1.525, 8.2},  // strict step: 1.525 itself stays below
                      CurveCase{"JustAbove1_525", 35, above(1.525), 8.7}, CurveCase{"At1_551Strict", 35, 1.551, 8.7},
                      CurveCase{"JustAbove1_551", 35, above(1.551), 9.4},
                      CurveCase{"JustBelow1_575", 35, below(1.575), 9.4}, CurveCase{"At1_575", 35, 1.575, 10},
                      CurveCase{"At1_475", 35, 1.475, 8.3}, CurveCase{"JustBelow1_5", 35, below(1.5), 8.3},
                      CurveCase{"At1_5", 35, 1.5, 8.2}, CurveCase{"At1_0", 35, 1.0, 3},
                      CurveCase{"At1_751", 35, 1.751, 17.9}),
    testing::ByName());

// An ordinary step includes its own threshold: size 41 gives 4.8 at 1.275 and still 4 just below
// it.
INSTANTIATE_TEST_SUITE_P(Others, LookupCoreCurvesForce,
                         ::testing::Values(CurveCase{"Size41At1_275", 41, 1.275, 4.8},
                                           CurveCase{"Size41JustBelow1_275", 41, below(1.275), 4},
                                           CurveCase{"Size28At2_3", 28, 2.3, 30},
                                           CurveCase{"Size28At1_02", 28, 1.02, 4.6},
                                           CurveCase{"Size48At1_351", 48, 1.351, 3.8},
                                           CurveCase{"Size76_2At1_725", 76.2f, 1.725, 8.7},
                                           CurveCase{"Size133_2At1_215", 133.2f, 1.215, 2.6}),
                         testing::ByName());

// Each size to its group, told apart by the loss and by the force at 1.8 T.
INSTANTIATE_TEST_SUITE_P(SizesToGroups, LookupCoreCurvesForce,
                         ::testing::Values(CurveCase{"Size28", 28, 1.8, 15}, CurveCase{"Size35", 35, 1.8, 17.9},
                                           CurveCase{"Size41", 41, 1.8, 18.5}, CurveCase{"Size48", 48, 1.8, 12.5},
                                           CurveCase{"Size54", 54, 1.8, 9}, CurveCase{"Size57", 57, 1.8, 9},
                                           CurveCase{"Size60", 60, 1.8, 9}, CurveCase{"Size66", 66, 1.8, 9},
                                           CurveCase{"Size76_2", 76.2f, 1.8, 9}, CurveCase{"Size85_8", 85.8f, 1.8, 9},
                                           CurveCase{"Size96", 96, 1.8, 9}, CurveCase{"Size105", 105, 1.8, 9},
                                           CurveCase{"Size114", 114, 1.8, 9}, CurveCase{"Size133_2", 133.2f, 1.8, 9},
                                           CurveCase{"Size49_5", 49.5f, 1.8, 9}),
                         testing::ByName());

TEST(LookupCoreCurves, SpecificLossBySize) {
    const std::vector<std::pair<float, double>> cases = {{28, 8.4},  {35, 8.1},     {41, 8.1},     {48, 6.6},
                                                         {54, 6.42}, {76.2f, 6.42}, {133.2f, 6.42}};
    for (const auto& [size, loss] : cases) {
        CoreCurveLookup lookup;
        builtInCatalogue().findCurves(size, 1.5, lookup);
        EXPECT_EQ(lookup.specificIronLoss, loss) << size;
    }
}

// A B under the group's first step, here 0.9 against 1.0, still sets the loss and adds to the
// count but leaves the force alone.
TEST(LookupCoreCurves, BelowFirstStepKeepsPreviousForce) {
    CoreCurveLookup lookup;
    builtInCatalogue().findCurves(35, 0.9, lookup);
    EXPECT_EQ(lookup.magnetisingForce, 0);  // first lookup of the calculation
    EXPECT_EQ(lookup.specificIronLoss, 8.1);
    builtInCatalogue().findCurves(35, 1.6, lookup);
    EXPECT_EQ(lookup.magnetisingForce, 10);
    // The 10 from the lookup at 1.6 remains, so a caller that reuses a lookup sees the earlier
    // force, not 0.
    builtInCatalogue().findCurves(35, 0.9, lookup);
    EXPECT_EQ(lookup.magnetisingForce, 10);
    EXPECT_EQ(lookup.curveLookupCount, 3);
}

TEST(LookupCoreCurves, EveryLookupCountsAlsoWithoutGroup) {
    CoreCurveLookup lookup;
    builtInCatalogue().findCurves(41, 1.6, lookup);
    const double loss = lookup.specificIronLoss;
    const double force = lookup.magnetisingForce;
    // None of these sizes belongs to a group, not even 49, although 49.5 does. Four misses after
    // one hit make the count 5.
    for (float size : {49.0f, 45.0f, 30.0f, 0.0f}) builtInCatalogue().findCurves(size, 1.8, lookup);
    EXPECT_EQ(lookup.curveLookupCount, 5);
    EXPECT_EQ(lookup.specificIronLoss, loss);
    EXPECT_EQ(lookup.magnetisingForce, force);
}

}  // namespace
}  // namespace ei
