// The built-in tables row by row where that is cheap, and the edge cases of
// every lookup over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalog/bobbin_tables.h"
#include "catalog/copper_prices.h"
#include "catalog/core_curves.h"
#include "catalog/core_selection_table.h"
#include "catalog/ei_core_catalogue.h"
#include "catalog/wire_tables.h"
#include "base/number_rules.h"

namespace ei {
namespace {

double below(double x) { return std::nextafter(x, -std::numeric_limits<double>::infinity()); }
double above(double x) { return std::nextafter(x, std::numeric_limits<double>::infinity()); }

// ---------------------------------------------------------------- wire tables

TEST(WireTables, FittingDiameterTableRows) {
    ASSERT_EQ(std::size(kFittingDiameterTable), 97u);
    EXPECT_EQ(kFittingDiameterTable[0].bare, 0.045);
    EXPECT_EQ(kFittingDiameterTable[1].bare, 0.05);
    EXPECT_EQ(kFittingDiameterTable[1].from, 0.0684);
    EXPECT_EQ(kFittingDiameterTable[49].bare, 0.5);
    EXPECT_EQ(kFittingDiameterTable[49].from, 0.565);
    EXPECT_EQ(kFittingDiameterTable[78].bare, 1.25);
    EXPECT_EQ(kFittingDiameterTable[78].from, 1.357);
    EXPECT_EQ(kFittingDiameterTable[96].bare, 2.5);
    EXPECT_EQ(kFittingDiameterTable[96].from, 2.6);
    for (std::size_t i = 1; i < std::size(kFittingDiameterTable); ++i) {
        EXPECT_LT(kFittingDiameterTable[i - 1].bare, kFittingDiameterTable[i].bare) << "row " << i;
        EXPECT_LT(kFittingDiameterTable[i - 1].from, kFittingDiameterTable[i].from) << "row " << i;
        // A wire is chosen only for a space larger than the wire itself.
        EXPECT_GT(kFittingDiameterTable[i].from, kFittingDiameterTable[i].bare) << "row " << i;
    }
}

TEST(WireTables, EnamelBuildTableRows) {
    ASSERT_EQ(std::size(kEnamelBuildTable), 35u);
    EXPECT_EQ(kEnamelBuildTable[0].from, 0.05);
    EXPECT_EQ(kEnamelBuildTable[0].build, 0.01);
    EXPECT_EQ(kEnamelBuildTable[12].from, 0.21);
    EXPECT_EQ(kEnamelBuildTable[12].build, 0.026);
    EXPECT_EQ(kEnamelBuildTable[23].from, 0.7);
    EXPECT_EQ(kEnamelBuildTable[23].build, 0.052);
    EXPECT_EQ(kEnamelBuildTable[34].from, 2.507);
    EXPECT_EQ(kEnamelBuildTable[34].build, 0.078);
    for (std::size_t i = 1; i < std::size(kEnamelBuildTable); ++i) {
        EXPECT_LT(kEnamelBuildTable[i - 1].from, kEnamelBuildTable[i].from) << "row " << i;
        EXPECT_LT(kEnamelBuildTable[i - 1].build, kEnamelBuildTable[i].build) << "row " << i;
    }
}

TEST(WireTables, InsulatedDiameterTableRows) {
    ASSERT_EQ(std::size(kInsulatedDiameterTable), 81u);
    const InsulatedRow& first = kInsulatedDiameterTable[0];
    EXPECT_EQ(first.upTo, 0.045);
    EXPECT_EQ(first.bare, 0.045);
    EXPECT_EQ(first.insulated, 0.06);
    const InsulatedRow& row50 = kInsulatedDiameterTable[49];
    EXPECT_EQ(row50.upTo, 0.52);
    EXPECT_EQ(row50.bare, 0.5);
    EXPECT_EQ(row50.insulated, 0.544);
    const InsulatedRow& last = kInsulatedDiameterTable[80];
    EXPECT_EQ(last.upTo, 2.55);
    EXPECT_EQ(last.bare, 2.5);
    EXPECT_EQ(last.insulated, 2.578);
    for (std::size_t i = 0; i < std::size(kInsulatedDiameterTable); ++i) {
        const InsulatedRow& r = kInsulatedDiameterTable[i];
        EXPECT_GE(r.upTo, r.bare) << "row " << i;
        EXPECT_GT(r.insulated, r.bare) << "row " << i;
        if (i > 0) {
            EXPECT_LT(kInsulatedDiameterTable[i - 1].upTo, r.upTo) << "row " << i;
            EXPECT_LT(kInsulatedDiameterTable[i - 1].bare, r.bare) << "row " << i;
            EXPECT_LT(kInsulatedDiameterTable[i - 1].insulated, r.insulated) << "row " << i;
        }
    }
}

TEST(WireTables, InsulatedTableLacksSomeFittingSizes) {
    const std::vector<double> missing = {0.51, 0.57, 0.59, 0.69, 0.72, 0.74, 0.77, 1.04,
                                         1.08, 1.25, 1.35, 1.45, 1.56, 1.62, 1.68, 1.74};
    auto inFitting = [](double d) {
        for (const FittingRow& r : kFittingDiameterTable)
            if (r.bare == d) return true;
        return false;
    };
    auto inInsulated = [](double d) {
        for (const InsulatedRow& r : kInsulatedDiameterTable)
            if (r.bare == d) return true;
        return false;
    };
    for (double d : missing) {
        EXPECT_TRUE(inFitting(d)) << d;
        EXPECT_FALSE(inInsulated(d)) << d;
    }
    // Every other standard wire has its own insulated row: 97 - 16 = 81.
    int shared = 0;
    for (const FittingRow& r : kFittingDiameterTable) shared += inInsulated(r.bare) ? 1 : 0;
    EXPECT_EQ(shared, 81);
}

struct FittingCase {
    double available;
    double expected;
};

class LookupFittingDiameter : public ::testing::TestWithParam<FittingCase> {};

TEST_P(LookupFittingDiameter, GivesLargestWireReached) {
    WireLookup wire;
    wire.bareDiameter = 0.77;  // left from an earlier lookup
    lookupFittingDiameter(GetParam().available, wire);
    EXPECT_EQ(wire.bareDiameter, GetParam().expected) << "available " << GetParam().available;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LookupFittingDiameter,
    ::testing::Values(FittingCase{0.0684, 0.05},         // the bound is included
                      FittingCase{below(0.0684), 0.045}, // just below it
                      FittingCase{0.001, 0.045},         // any positive space takes the first row
                      FittingCase{0.0744, 0.056}, FittingCase{0.565, 0.5}, FittingCase{below(0.565), 0.49},
                      FittingCase{1.357, 1.25}, FittingCase{2.49, 2.36}, FittingCase{below(2.6), 2.36},
                      FittingCase{2.6, 2.5}, FittingCase{3.0, 2.5},
                      FittingCase{0, 0.77},              // 0 leaves the result as it was
                      FittingCase{-0.3, 0.77}));

TEST(LookupFittingDiameterStart, ZeroAtTheStartStaysZero) {
    WireLookup wire;
    lookupFittingDiameter(0, wire);
    EXPECT_EQ(wire.bareDiameter, 0);
}

struct EnamelCase {
    float bare;
    double expected;
};

class LookupEnamelBuild : public ::testing::TestWithParam<EnamelCase> {};

TEST_P(LookupEnamelBuild, GivesBuildOfLastRowReached) {
    WireLookup wire;
    wire.enamelBuild = 0.123;  // left from an earlier lookup
    lookupEnamelBuild(GetParam().bare, wire);
    EXPECT_EQ(wire.enamelBuild, GetParam().expected) << "bare " << GetParam().bare;
}

INSTANTIATE_TEST_SUITE_P(Cases, LookupEnamelBuild,
                         ::testing::Values(EnamelCase{0.21f, 0.026},   // a single equal to a bound reaches it
                                           EnamelCase{0.209f, 0.024},
                                           EnamelCase{0.7f, 0.052},
                                           EnamelCase{0.699f, 0.049},
                                           EnamelCase{0.05f, 0.01},
                                           EnamelCase{0.056f, 0.01},
                                           EnamelCase{0.045f, 0.123},  // below 0.05: unchanged
                                           EnamelCase{0.0f, 0.123},
                                           EnamelCase{2.507f, 0.078},
                                           EnamelCase{3.0f, 0.078}));

struct InsulatedCase {
    float bare;
    double insulated;
    double rowBare;
};

class LookupInsulatedDiameter : public ::testing::TestWithParam<InsulatedCase> {};

TEST_P(LookupInsulatedDiameter, TakesFirstRowNotExceeded) {
    WireLookup wire;
    lookupInsulatedDiameter(GetParam().bare, wire);
    EXPECT_EQ(wire.insulatedDiameter, GetParam().insulated) << "bare " << GetParam().bare;
    EXPECT_EQ(wire.bareDiameter, GetParam().rowBare) << "bare " << GetParam().bare;
}

// Up to 0.08 each bound is its own row's bare diameter.
INSTANTIATE_TEST_SUITE_P(OwnRow, LookupInsulatedDiameter,
                         ::testing::Values(InsulatedCase{0.045f, 0.06, 0.045}, InsulatedCase{0.05f, 0.064, 0.05},
                                           InsulatedCase{0.056f, 0.07, 0.056}, InsulatedCase{0.06f, 0.075, 0.06},
                                           InsulatedCase{0.063f, 0.078, 0.063}, InsulatedCase{0.07f, 0.085, 0.07},
                                           InsulatedCase{0.08f, 0.097, 0.08}, InsulatedCase{0.09f, 0.107, 0.09},
                                           InsulatedCase{0.0001f, 0.06, 0.045},
                                           InsulatedCase{2.55f, 2.578, 2.5}));

// From 0.5 upward the bounds lie 0.02 to 0.05 above the bare diameter.
INSTANTIATE_TEST_SUITE_P(
    AnotherRow, LookupInsulatedDiameter,
    ::testing::Values(InsulatedCase{0.51f, 0.544, 0.5}, InsulatedCase{0.55f, 0.574, 0.53},
                      InsulatedCase{0.57f, 0.574, 0.53}, InsulatedCase{0.59f, 0.596, 0.55},
                      InsulatedCase{0.62f, 0.649, 0.6}, InsulatedCase{0.63f, 0.649, 0.6},
                      InsulatedCase{0.64f, 0.649, 0.6}, InsulatedCase{0.65f, 0.669, 0.62},
                      InsulatedCase{0.67f, 0.679, 0.63}, InsulatedCase{0.7f, 0.722, 0.67},
                      InsulatedCase{0.71f, 0.722, 0.67}, InsulatedCase{0.72f, 0.746, 0.7},
                      InsulatedCase{0.74f, 0.746, 0.7}, InsulatedCase{0.75f, 0.756, 0.71},
                      InsulatedCase{0.77f, 0.798, 0.75}, InsulatedCase{1.04f, 1.062, 1},
                      InsulatedCase{1.08f, 1.164, 1.1}, InsulatedCase{1.25f, 1.368, 1.3},
                      InsulatedCase{1.74f, 1.772, 1.7}));

TEST(LookupInsulatedDiameterBuild, Row0056ReplacesEnamelBuild) {
    for (float bare : {0.056f, 0.053f, 0.0501f}) {
        WireLookup wire;
        lookupEnamelBuild(bare, wire);
        EXPECT_EQ(wire.enamelBuild, 0.01) << bare;
        lookupInsulatedDiameter(bare, wire);
        EXPECT_EQ(wire.insulatedDiameter, 0.07) << bare;
        EXPECT_EQ(wire.enamelBuild, 0.015) << bare;
    }
    // The 0.05 wire keeps the build of its enamel row.
    WireLookup wire;
    lookupEnamelBuild(0.05f, wire);
    lookupInsulatedDiameter(0.05f, wire);
    EXPECT_EQ(wire.insulatedDiameter, 0.064);
    EXPECT_EQ(wire.enamelBuild, 0.01);
    // Other rows leave the build alone.
    lookupInsulatedDiameter(0.06f, wire);
    EXPECT_EQ(wire.enamelBuild, 0.01);
}

TEST(LookupInsulatedDiameterBuild, AboveLargestBoundLeavesResults) {
    WireLookup wire;
    lookupInsulatedDiameter(0.3f, wire);
    lookupEnamelBuild(3.0f, wire);
    lookupInsulatedDiameter(3.0f, wire);
    EXPECT_EQ(wire.enamelBuild, 0.078);
    EXPECT_EQ(wire.insulatedDiameter, 0.334);  // from the 0.3 lookup
    EXPECT_EQ(wire.bareDiameter, 0.3);
    WireLookup fresh;
    lookupInsulatedDiameter(2.56f, fresh);
    EXPECT_EQ(fresh.insulatedDiameter, 0);
    EXPECT_EQ(fresh.bareDiameter, 0);
}

// ---------------------------------------------------------------- core curves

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
    for (const CoreCurveGroup* g : {&kCoreCurves28, &kCoreCurves35, &kCoreCurves41, &kCoreCurves48, &kCoreCurvesLarge}) {
        EXPECT_EQ(g->steps.front().fromB, g == &kCoreCurves28 ? 1.02 : 1.0);
        for (std::size_t i = 1; i < g->steps.size(); ++i) {
            EXPECT_LT(g->steps[i - 1].fromB, g->steps[i].fromB) << "step " << i;
        }
    }
    // Only group 35 has strict steps, at 1.525 and 1.551.
    int strict = 0;
    for (const CoreCurveGroup* g : {&kCoreCurves28, &kCoreCurves35, &kCoreCurves41, &kCoreCurves48, &kCoreCurvesLarge}) {
        for (const CurveStep& s : g->steps) {
            if (!s.strict) continue;
            ++strict;
            EXPECT_EQ(g, &kCoreCurves35);
            EXPECT_TRUE(s.fromB == 1.525 || s.fromB == 1.551) << s.fromB;
        }
    }
    EXPECT_EQ(strict, 2);
    EXPECT_EQ(kCoreCurves28.steps.back().force, 30);
    EXPECT_EQ(kCoreCurves35.steps.back().force, 17.9);
    EXPECT_EQ(kCoreCurves41.steps.back().force, 18.5);
    EXPECT_EQ(kCoreCurves48.steps.back().force, 12.5);
    EXPECT_EQ(kCoreCurvesLarge.steps.back().force, 9);
}

struct CurveCase {
    float size;
    double B;
    double force;
};

class LookupCoreCurvesForce : public ::testing::TestWithParam<CurveCase> {};

TEST_P(LookupCoreCurvesForce, GivesHighestStepReached) {
    CoreCurveLookup lookup;
    lookupCoreCurves(GetParam().size, GetParam().B, lookup);
    EXPECT_EQ(lookup.magnetisingForce, GetParam().force) << "size " << GetParam().size << " B " << GetParam().B;
    EXPECT_EQ(lookup.curveLookupCount, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Group35, LookupCoreCurvesForce,
    ::testing::Values(CurveCase{35, 1.525, 8.2},         // strict step: 1.525 itself stays below
                      CurveCase{35, above(1.525), 8.7}, CurveCase{35, 1.551, 8.7},
                      CurveCase{35, above(1.551), 9.4}, CurveCase{35, below(1.575), 9.4},
                      CurveCase{35, 1.575, 10}, CurveCase{35, 1.475, 8.3}, CurveCase{35, below(1.5), 8.3},
                      CurveCase{35, 1.5, 8.2}, CurveCase{35, 1.0, 3}, CurveCase{35, 1.751, 17.9}));

INSTANTIATE_TEST_SUITE_P(Others, LookupCoreCurvesForce,
                         ::testing::Values(CurveCase{41, 1.275, 4.8}, CurveCase{41, below(1.275), 4},
                                           CurveCase{28, 2.3, 30}, CurveCase{28, 1.02, 4.6},
                                           CurveCase{48, 1.351, 3.8}, CurveCase{76.2f, 1.725, 8.7},
                                           CurveCase{133.2f, 1.215, 2.6}));

// Each size to its group, told apart by the loss and by the force at 1.8 T.
INSTANTIATE_TEST_SUITE_P(SizesToGroups, LookupCoreCurvesForce,
                         ::testing::Values(CurveCase{28, 1.8, 15}, CurveCase{35, 1.8, 17.9},
                                           CurveCase{41, 1.8, 18.5}, CurveCase{48, 1.8, 12.5},
                                           CurveCase{54, 1.8, 9}, CurveCase{57, 1.8, 9}, CurveCase{60, 1.8, 9},
                                           CurveCase{66, 1.8, 9}, CurveCase{76.2f, 1.8, 9},
                                           CurveCase{85.8f, 1.8, 9}, CurveCase{96, 1.8, 9},
                                           CurveCase{105, 1.8, 9}, CurveCase{114, 1.8, 9},
                                           CurveCase{133.2f, 1.8, 9}, CurveCase{49.5f, 1.8, 9}));

TEST(LookupCoreCurves, SpecificLossBySize) {
    const std::vector<std::pair<float, double>> cases = {{28, 8.4}, {35, 8.1}, {41, 8.1}, {48, 6.6},
                                                         {54, 6.42}, {76.2f, 6.42}, {133.2f, 6.42}};
    for (const auto& [size, loss] : cases) {
        CoreCurveLookup lookup;
        lookupCoreCurves(size, 1.5, lookup);
        EXPECT_EQ(lookup.specificIronLoss, loss) << size;
    }
}

TEST(LookupCoreCurves, BelowFirstStepKeepsPreviousForce) {
    CoreCurveLookup lookup;
    lookupCoreCurves(35, 0.9, lookup);
    EXPECT_EQ(lookup.magnetisingForce, 0);  // first lookup of the calculation
    EXPECT_EQ(lookup.specificIronLoss, 8.1);
    lookupCoreCurves(35, 1.6, lookup);
    EXPECT_EQ(lookup.magnetisingForce, 10);
    lookupCoreCurves(35, 0.9, lookup);
    EXPECT_EQ(lookup.magnetisingForce, 10);
    EXPECT_EQ(lookup.curveLookupCount, 3);
}

TEST(LookupCoreCurves, EveryLookupCountsAlsoWithoutGroup) {
    CoreCurveLookup lookup;
    lookupCoreCurves(41, 1.6, lookup);
    const double loss = lookup.specificIronLoss;
    const double force = lookup.magnetisingForce;
    for (float size : {49.0f, 45.0f, 30.0f, 0.0f}) lookupCoreCurves(size, 1.8, lookup);
    EXPECT_EQ(lookup.curveLookupCount, 5);
    EXPECT_EQ(lookup.specificIronLoss, loss);
    EXPECT_EQ(lookup.magnetisingForce, force);
}

// ---------------------------------------------------------- core selection

// Row numbers (C1 = 1) in the order in which a class considers its choices.
std::vector<int> considerationOrder(std::size_t classIndex) {
    std::vector<int> order;
    for (int row = 1; row <= 45; ++row) {
        if (kCoreSelectionTable[row - 1].bound[classIndex] == kNever) continue;
        order.push_back(row);
    }
    if (classIndex == 1) {  // class 15 takes C13 before C12
        const auto c12 = std::find(order.begin(), order.end(), 12);
        std::iter_swap(c12, c12 + 1);
    }
    return order;
}

TEST(CoreSelectionTable, RowsOfTheTable) {
    ASSERT_EQ(std::size(kCoreSelectionTable), 45u);
    EXPECT_EQ(kRegulationClasses, (std::array<int, 5>{10, 15, 20, 25, 30}));
    struct Row {
        int choice;
        const char* size;
        const char* stack;
        const char* B;
        std::array<double, 5> bound;
    };
    const Row rows[] = {
        {1, "28", "11.5", "", {0.21, 0.3, 0.65, 1, 1.36}},
        {3, "35", "13.5", "", {0.9, 1.36, 2.12, 3.05, 3.8}},
        {8, "41", "24.5", "", {5.25, 10.5, 15, 15.7, kNever}},
        {13, "57", "19", "", {13.65, 20.1, kNever, kNever, kNever}},
        {14, "57", "22", "", {16.28, 25.2, 25.2, kNever, kNever}},
        {20, "66", "45", "", {59.85, 66.15, 66.15, 60, 60}},
        {21, "76.2", "35.5", "1.48", {73.5, 73.5, 73.5, 73.5, 73.5}},
        {25, "85.8", "42", "1.55", {115, 115, 115, 115, 115}},
        {35, "114", "50", "1.35", {250, 250, 250, 250, 250}},
        {45, "133.2", "85", "1.13", {500, 500, 500, 500, 500}},
    };
    for (const Row& r : rows) {
        const CoreChoice& c = kCoreSelectionTable[r.choice - 1];
        EXPECT_EQ(c.size, r.size) << "C" << r.choice;
        EXPECT_EQ(c.stack, r.stack) << "C" << r.choice;
        EXPECT_EQ(c.fluxDensity, r.B) << "C" << r.choice;
        EXPECT_EQ(c.bound, r.bound) << "C" << r.choice;
    }
    // C21 to C45 carry a flux density, C1 to C20 none.
    for (int row = 1; row <= 45; ++row) {
        EXPECT_EQ(kCoreSelectionTable[row - 1].fluxDensity.empty(), row <= 20) << "C" << row;
    }
}

TEST(CoreSelectionTable, BoundsRiseInTheOrderEachClassConsiders) {
    for (std::size_t cls = 0; cls < 5; ++cls) {
        const auto order = considerationOrder(cls);
        for (std::size_t i = 1; i < order.size(); ++i) {
            EXPECT_LT(kCoreSelectionTable[order[i - 1] - 1].bound[cls], kCoreSelectionTable[order[i] - 1].bound[cls])
                << "class " << kRegulationClasses[cls] << " C" << order[i - 1] << " then C" << order[i];
        }
    }
}

TEST(CoreSelectionTable, EveryBoundTakesItsChoiceAndJustAboveTheNext) {
    for (std::size_t cls = 0; cls < 5; ++cls) {
        const auto order = considerationOrder(cls);
        for (std::size_t i = 0; i < order.size(); ++i) {
            const double bound = kCoreSelectionTable[order[i] - 1].bound[cls];
            EXPECT_EQ(lookupCoreChoice(cls, bound), std::optional<std::size_t>(order[i] - 1))
                << "class " << kRegulationClasses[cls] << " P2 " << bound;
            const auto next = lookupCoreChoice(cls, above(bound));
            if (i + 1 < order.size()) {
                EXPECT_EQ(next, std::optional<std::size_t>(order[i + 1] - 1))
                    << "class " << kRegulationClasses[cls] << " just above " << bound;
            } else {
                EXPECT_FALSE(next) << "class " << kRegulationClasses[cls];
            }
        }
    }
}

struct ClassCase {
    const char* typed;
    int regulationClass;
};

class RegulationClass : public ::testing::TestWithParam<ClassCase> {};

TEST_P(RegulationClass, FirstClassNotBelow) {
    const double regulation = *parseNumber(GetParam().typed);
    EXPECT_EQ(kRegulationClasses[regulationClassIndex(regulation)], GetParam().regulationClass)
        << "U% " << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(Cases, RegulationClass,
                         ::testing::Values(ClassCase{"12", 15}, ClassCase{"40", 10}, ClassCase{"10", 10},
                                           ClassCase{"15", 15}, ClassCase{"15.5", 20}, ClassCase{"25", 25},
                                           ClassCase{"30", 30}, ClassCase{"30.01", 10}, ClassCase{"0", 10},
                                           ClassCase{"-5", 10}, ClassCase{"10.5", 15}));

struct ChoiceCase {
    int regulationClass;
    double P2;
    int choice;  // C1 = 1; 0 when the table has none
};

class CoreChoiceLookup : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(CoreChoiceLookup, SmallestBoundNotBelowP2) {
    const ChoiceCase& p = GetParam();
    const std::size_t cls = regulationClassIndex(p.regulationClass);
    const auto choice = lookupCoreChoice(cls, p.P2);
    if (p.choice == 0) {
        EXPECT_FALSE(choice) << "class " << p.regulationClass << " P2 " << p.P2;
    } else {
        EXPECT_EQ(choice, std::optional<std::size_t>(p.choice - 1)) << "class " << p.regulationClass << " P2 " << p.P2;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoreChoiceLookup,
    ::testing::Values(ChoiceCase{15, 0.9, 3}, ChoiceCase{15, 0.84, 2}, ChoiceCase{15, 0.85, 3},
                      ChoiceCase{15, 19, 13}, ChoiceCase{15, 22, 12}, ChoiceCase{30, 16.8, 7},
                      ChoiceCase{30, 17, 10}, ChoiceCase{15, 30, 16}, ChoiceCase{15, 200, 31},
                      ChoiceCase{10, 500, 45}, ChoiceCase{15, 500, 45}, ChoiceCase{20, 500, 45},
                      ChoiceCase{25, 500, 45}, ChoiceCase{30, 500, 45}, ChoiceCase{10, 501, 0},
                      ChoiceCase{15, 501, 0}, ChoiceCase{20, 501, 0}, ChoiceCase{25, 501, 0},
                      ChoiceCase{30, 501, 0}, ChoiceCase{10, 0.1, 1}, ChoiceCase{15, 0.1, 1},
                      ChoiceCase{20, 0.1, 1}, ChoiceCase{25, 0.1, 1}, ChoiceCase{30, 0.1, 1},
                      ChoiceCase{15, 0, 1}, ChoiceCase{15, -3, 1}, ChoiceCase{25, 28.3, 15},
                      ChoiceCase{25, 28.31, 16}));

// ---------------------------------------------------------- core catalogue

TEST(EiCoreCatalogue, RowsOfTheTable) {
    ASSERT_EQ(std::size(kEiCoreCatalogue), 14u);
    const double sizes[] = {28, 35, 41, 48, 54, 57, 60, 66, 76.2, 85.8, 96, 105, 114, 133.2};
    for (std::size_t i = 0; i < 14; ++i) {
        EXPECT_EQ(kEiCoreCatalogue[i].size, sizes[i]);
        EXPECT_EQ(kEiCoreCatalogue[i].dimensions.overallWidth, sizes[i]);
    }
    const CoreDimensions& d28 = kEiCoreCatalogue[0].dimensions;
    EXPECT_EQ(d28.overallHeight, 25);
    EXPECT_EQ(d28.tongueWidth, 8);
    EXPECT_EQ(d28.windowWidth, 6);
    EXPECT_EQ(d28.windowHeight, 17);
    EXPECT_EQ(d28.magneticPathLength, 5.85);
    const CoreDimensions& d35 = kEiCoreCatalogue[1].dimensions;
    EXPECT_EQ(d35.overallHeight, 29.5);
    EXPECT_EQ(d35.tongueWidth, 9.6);
    EXPECT_EQ(d35.windowWidth, 7.7);
    EXPECT_EQ(d35.windowHeight, 19.5);
    EXPECT_EQ(d35.magneticPathLength, 6.81);
    const CoreDimensions& d41 = kEiCoreCatalogue[2].dimensions;
    EXPECT_EQ(d41.overallHeight, 33);
    EXPECT_EQ(d41.tongueWidth, 13);
    EXPECT_EQ(d41.windowWidth, 8);
    EXPECT_EQ(d41.windowHeight, 21);
    EXPECT_EQ(d41.magneticPathLength, 8.15);
    const double paths[] = {5.85, 6.81, 8.15, 8.91, 10, 10.58, 11.14, 12.26, 14.15, 15.93, 17.83, 19.5, 21.17, 24.7};
    for (std::size_t i = 0; i < 14; ++i) EXPECT_EQ(kEiCoreCatalogue[i].dimensions.magneticPathLength, paths[i]);
    // From size 48 upward the lamination follows fixed proportions.
    for (std::size_t i = 3; i < 14; ++i) {
        const double EI = sizes[i];
        const CoreDimensions& d = kEiCoreCatalogue[i].dimensions;
        EXPECT_NEAR(d.tongueWidth, EI / 3, 1e-9) << EI;
        EXPECT_NEAR(d.windowWidth, EI / 6, 1e-9) << EI;
        EXPECT_NEAR(d.windowHeight, EI / 2, 1e-9) << EI;
        EXPECT_NEAR(d.overallHeight, 5 * EI / 6, 1e-9) << EI;
    }
}

TEST(EiCoreCatalogue, SizesMatchExactlyInSinglePrecision) {
    for (float size : {28.0f, 35.0f, 41.0f, 48.0f, 54.0f, 57.0f, 60.0f, 66.0f, 76.2f, 85.8f, 96.0f, 105.0f, 114.0f,
                       133.2f}) {
        const auto d = lookupCoreDimensions(size);
        ASSERT_TRUE(d) << size;
        EXPECT_EQ(toSingle(d->overallWidth), size);
    }
    EXPECT_EQ(lookupCoreDimensions(toSingle(76.2))->tongueWidth, 25.4);
    for (float size : {76.0f, 120.0f, 0.0f, 49.0f, 133.0f, 28.5f}) EXPECT_FALSE(lookupCoreDimensions(size)) << size;
}

struct PromptCase {
    float size;
    const char* prompt;
};

class StackHeightPromptText : public ::testing::TestWithParam<PromptCase> {};

TEST_P(StackHeightPromptText, BySize) {
    EXPECT_EQ(stackHeightPrompt(GetParam().size), GetParam().prompt) << "size " << GetParam().size;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StackHeightPromptText,
    ::testing::Values(PromptCase{28, "输入铁芯迭厚 H=(11.5)"}, PromptCase{35, "输入铁芯迭厚 H=(11.5,13.5,15.5)"},
                      PromptCase{41, "输入铁芯迭厚 H=(13.5,16.5,20,24.5,26.5)"},
                      PromptCase{48, "输入铁芯迭厚 H=(16,21,23.5,26.5,30.5,34,40)"},
                      PromptCase{54, "输入铁芯迭厚EI-54 H=(18,22,25)"},
                      PromptCase{57, "输入铁芯迭厚 H=(19,22,25,30)"},
                      PromptCase{60, "输入铁芯迭厚 H=(19,22,25,30)"},
                      PromptCase{66, "输入铁芯迭厚 H=(25,28,32,36,45,50)"},
                      PromptCase{76.2f, "输入铁芯迭厚 H=(24,33,35.5,40.5,42.5,50.5,56.5)"},
                      PromptCase{85.8f, "输入铁芯迭厚 H=(42,45,50,57)"},
                      PromptCase{96, "输入铁芯迭厚 H=(30,40,45,50,55,60,65)"},
                      PromptCase{105, "输入铁芯迭厚 H=(50,65)"}, PromptCase{114, "输入铁芯迭厚 H=(40,50,60,70,80)"},
                      PromptCase{120, "输入铁芯迭厚 H=(60,65,73)"},
                      PromptCase{133.2f, "输入铁芯迭厚 H=(52,55,60,65,70,75,80,85)"},
                      PromptCase{76, "输入铁芯迭厚 H=(11.5)"},  // any other size: the text of size 28
                      PromptCase{0, "输入铁芯迭厚 H=(11.5)"}));

// ---------------------------------------------------------------- bobbins

TEST(BobbinTable, RowsOfTheTable) {
    ASSERT_EQ(std::size(kBobbinTable), 14u);
    const auto r28 = lookupBobbinRow(28);
    ASSERT_TRUE(r28);
    EXPECT_EQ(r28->dissipationCoefficient, 1.7);
    EXPECT_EQ(r28->turnBaseA, 10.3);
    EXPECT_EQ(r28->turnBaseC, 8.5);
    EXPECT_EQ(r28->equalWidth, 6.2);
    EXPECT_EQ(r28->equalDepth, 4.55);
    EXPECT_EQ(r28->sharedWidth, 14.9);
    EXPECT_EQ(r28->sharedDepth, 4.6);
    EXPECT_EQ(r28->bigWidth, 7.5);
    EXPECT_EQ(r28->bigDepth, 4.1);
    EXPECT_EQ(r28->smallWidth, 6.5);
    const auto r41 = lookupBobbinRow(41);
    ASSERT_TRUE(r41);
    EXPECT_EQ(r41->dissipationCoefficient, 1.5);
    EXPECT_EQ(r41->turnBaseA, 15.5);
    EXPECT_EQ(r41->turnBaseC, 13.5);
    EXPECT_EQ(r41->equalWidth, 7.7);
    EXPECT_EQ(r41->equalDepth, 5.8);
    EXPECT_EQ(r41->sharedWidth, 19);
    EXPECT_EQ(r41->sharedDepth, 6.25);
    const auto r96 = lookupBobbinRow(96);
    ASSERT_TRUE(r96);
    EXPECT_EQ(r96->equalDepth, 12.45);
    EXPECT_EQ(r96->bigDepth, 14.25);
    EXPECT_EQ(r96->smallWidth, 21);
    const auto r762 = lookupBobbinRow(76.2f);
    ASSERT_TRUE(r762);
    EXPECT_EQ(r762->dissipationCoefficient, 1.07);
    EXPECT_EQ(r762->bigDepth, 10.5);
    EXPECT_EQ(r762->smallWidth, 16.1);
    // Only size 133.2 has another turn base C for the big and small sections.
    for (const BobbinRow& r : kBobbinTable) {
        if (r.size == 133.2) {
            EXPECT_EQ(r.turnBaseC, 40);
            EXPECT_EQ(r.turnBaseCBigSmall, 45.5);
        } else {
            EXPECT_EQ(r.turnBaseCBigSmall, r.turnBaseC) << r.size;
        }
    }
    // The sizes are those of the core catalogue.
    for (std::size_t i = 0; i < 14; ++i) EXPECT_EQ(kBobbinTable[i].size, kEiCoreCatalogue[i].size);
    EXPECT_FALSE(lookupBobbinRow(76));
    EXPECT_FALSE(lookupBobbinRow(120));
}

// ------------------------------------------------------------ copper prices

TEST(CopperPrices, LastThresholdExceededWins) {
    ASSERT_EQ(std::size(kCopperPrices), 20u);
    EXPECT_EQ(kCopperPrices[0].above, 0.04);
    EXPECT_EQ(kCopperPrices[0].price, 57);
    EXPECT_EQ(kCopperPrices[19].above, 1.25);
    EXPECT_EQ(kCopperPrices[19].price, 26.5);
    const std::vector<std::pair<float, double>> cases = {
        {0.041f, 57}, {0.05f, 57}, {0.056f, 52}, {0.3f, 28}, {0.29f, 28.5}, {0.5f, 27.3},
        {0.8f, 27},   {0.85f, 26.5}, {2.5f, 26.5}, {0.1f, 35}, {0.11f, 33}};
    for (const auto& [d, price] : cases) EXPECT_EQ(lookupCopperPrice(d), std::optional<double>(price)) << d;
    EXPECT_FALSE(lookupCopperPrice(0.04f));
    EXPECT_FALSE(lookupCopperPrice(0.0f));
}

}  // namespace
}  // namespace ei
