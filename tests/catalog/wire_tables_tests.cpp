// The wire tables row by row, and the edge cases of the three wire lookups.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "catalog/catalogue.h"
#include "support/case_names.h"
#include "support/next_double.h"

namespace ei {
namespace {

using testing::below;

TEST(WireTables, FittingDiameterTableRows) {
    // Fatal, because the fixed indices below go up to 96.
    ASSERT_EQ(std::size(builtInCatalogue().fittingDiameters), 97u);
    // Only the diameter of the first row is checked. Its threshold has no say for a positive
    // space, since even 0.001 gets this wire.
    EXPECT_EQ(builtInCatalogue().fittingDiameters[0].bare, 0.045);
    EXPECT_EQ(builtInCatalogue().fittingDiameters[1].bare, 0.05);
    EXPECT_EQ(builtInCatalogue().fittingDiameters[1].from, 0.0684);
    EXPECT_EQ(builtInCatalogue().fittingDiameters[49].bare, 0.5);
    EXPECT_EQ(builtInCatalogue().fittingDiameters[49].from, 0.565);
    EXPECT_EQ(builtInCatalogue().fittingDiameters[78].bare, 1.25);
    EXPECT_EQ(builtInCatalogue().fittingDiameters[78].from, 1.357);
    EXPECT_EQ(builtInCatalogue().fittingDiameters[96].bare, 2.5);
    EXPECT_EQ(builtInCatalogue().fittingDiameters[96].from, 2.6);
    // Both columns must rise strictly. The lookup gives the largest wire whose threshold is
    // reached, so a threshold out of order would hide a wire or hand out a smaller one. The loop
    // starts at 1 to have a predecessor, which also leaves the first row out of the check that the
    // space exceeds the wire: there 0.045 is given for spaces smaller than itself.
    for (std::size_t i = 1; i < std::size(builtInCatalogue().fittingDiameters); ++i) {
        EXPECT_LT(builtInCatalogue().fittingDiameters[i - 1].bare, builtInCatalogue().fittingDiameters[i].bare)
            << "row " << i;
        EXPECT_LT(builtInCatalogue().fittingDiameters[i - 1].from, builtInCatalogue().fittingDiameters[i].from)
            << "row " << i;
        // A wire is chosen only for a space larger than the wire itself.
        EXPECT_GT(builtInCatalogue().fittingDiameters[i].from, builtInCatalogue().fittingDiameters[i].bare)
            << "row " << i;
    }
}

TEST(WireTables, EnamelBuildTableRows) {
    // Far fewer rows than the 97 wires, because one row serves all diameters from its threshold up
    // to the next: 0.05 and 0.056 share the build 0.01.
    ASSERT_EQ(std::size(builtInCatalogue().enamelBuilds), 35u);
    EXPECT_EQ(builtInCatalogue().enamelBuilds[0].from, 0.05);
    EXPECT_EQ(builtInCatalogue().enamelBuilds[0].build, 0.01);
    EXPECT_EQ(builtInCatalogue().enamelBuilds[12].from, 0.21);
    EXPECT_EQ(builtInCatalogue().enamelBuilds[12].build, 0.026);
    EXPECT_EQ(builtInCatalogue().enamelBuilds[23].from, 0.7);
    EXPECT_EQ(builtInCatalogue().enamelBuilds[23].build, 0.052);
    EXPECT_EQ(builtInCatalogue().enamelBuilds[34].from, 2.507);
    EXPECT_EQ(builtInCatalogue().enamelBuilds[34].build, 0.078);
    // The builds must rise along with the thresholds, so a thicker wire never gets a thinner
    // enamel from this table.
    for (std::size_t i = 1; i < std::size(builtInCatalogue().enamelBuilds); ++i) {
        EXPECT_LT(builtInCatalogue().enamelBuilds[i - 1].from, builtInCatalogue().enamelBuilds[i].from) << "row " << i;
        EXPECT_LT(builtInCatalogue().enamelBuilds[i - 1].build, builtInCatalogue().enamelBuilds[i].build)
            << "row " << i;
    }
}

TEST(WireTables, InsulatedDiameterTableRows) {
    // This table works the other way round from the two above: upTo is the upper end of a row, and
    // the first row whose end is not exceeded is taken.
    ASSERT_EQ(std::size(builtInCatalogue().insulatedDiameters), 81u);
    const InsulatedRow& first = builtInCatalogue().insulatedDiameters[0];
    EXPECT_EQ(first.upTo, 0.045);
    EXPECT_EQ(first.bare, 0.045);
    EXPECT_EQ(first.insulated, 0.06);
    const InsulatedRow& row50 = builtInCatalogue().insulatedDiameters[49];
    // The end lies above the row's own diameter, so a 0.51 wire also falls into this row and is
    // treated as 0.5.
    EXPECT_EQ(row50.upTo, 0.52);
    EXPECT_EQ(row50.bare, 0.5);
    EXPECT_EQ(row50.insulated, 0.544);
    const InsulatedRow& last = builtInCatalogue().insulatedDiameters[80];
    EXPECT_EQ(last.upTo, 2.55);
    EXPECT_EQ(last.bare, 2.5);
    EXPECT_EQ(last.insulated, 2.578);
    for (std::size_t i = 0; i < std::size(builtInCatalogue().insulatedDiameters); ++i) {
        const InsulatedRow& r = builtInCatalogue().insulatedDiameters[i];
        // Equality is allowed, since the first rows end exactly at their own diameter, as 0.045
        // does. An end below it would send a wire to the next row instead of its own.
        EXPECT_GE(r.upTo, r.bare) << "row " << i;
        EXPECT_GT(r.insulated, r.bare) << "row " << i;
        // The first row has no predecessor, and i - 1 would wrap around for an unsigned zero.
        if (i > 0) {
            EXPECT_LT(builtInCatalogue().insulatedDiameters[i - 1].upTo, r.upTo) << "row " << i;
            EXPECT_LT(builtInCatalogue().insulatedDiameters[i - 1].bare, r.bare) << "row " << i;
            EXPECT_LT(builtInCatalogue().insulatedDiameters[i - 1].insulated, r.insulated) << "row " << i;
        }
    }
}

TEST(WireTables, InsulatedTableLacksSomeFittingSizes) {
    // Sixteen diameters that fitWire can hand out but that have no insulated row. For them
    // findInsulatedDiameter answers with the row of another wire: 0.51 becomes 0.5, while 1.25
    // becomes 1.3.
    const std::vector<double> missing = {0.51, 0.57, 0.59, 0.69, 0.72, 0.74, 0.77, 1.04,
                                         1.08, 1.25, 1.35, 1.45, 1.56, 1.62, 1.68, 1.74};
    // Exact comparison of doubles is enough here, as the same decimal literal gives the same
    // double in the list and in the table.
    auto inFitting = [](double d) {
        for (const FittingRow& r : builtInCatalogue().fittingDiameters)
            if (r.bare == d) return true;
        return false;
    };
    auto inInsulated = [](double d) {
        for (const InsulatedRow& r : builtInCatalogue().insulatedDiameters)
            if (r.bare == d) return true;
        return false;
    };
    for (double d : missing) {
        // Both halves are needed: a mistyped diameter would also be absent from the insulated
        // table, and only this check exposes it.
        EXPECT_TRUE(inFitting(d)) << d;
        EXPECT_FALSE(inInsulated(d)) << d;
    }
    // Every other standard wire has its own insulated row: 97 - 16 = 81.
    int shared = 0;
    for (const FittingRow& r : builtInCatalogue().fittingDiameters) shared += inInsulated(r.bare) ? 1 : 0;
    // Diameters rise strictly in both tables, so nothing is counted twice. As 81 is also the
    // length of the insulated table, each of its rows belongs to a wire of the fitting table.
    EXPECT_EQ(shared, 81);
}

// The cases carry a name of their own because the diameters alone cannot tell 0.0684 from the
// value just below it in readable form.
struct FittingCase {
    const char* name;
    double available;
    double expected;
};

class LookupFittingDiameter : public ::testing::TestWithParam<FittingCase> {};

TEST_P(LookupFittingDiameter, GivesLargestWireReached) {
    WireLookup wire;
    // The preset makes an untouched result visible. None of the cases with a positive space
    // expects 0.77, so finding it means that the lookup wrote nothing.
    wire.bareDiameter = 0.77;  // left from an earlier lookup
    builtInCatalogue().fitWire(GetParam().available, wire);
    EXPECT_EQ(wire.bareDiameter, GetParam().expected) << "available " << GetParam().available;
}

// Pairs at and just below a threshold show which side it belongs to: 0.565 reaches the 0.5 wire, a
// hair less gives 0.49. A space of 2.49 gets 2.36 because the 2.5 wire asks for 2.6. There is no
// upper limit, so 3.0 still gives 2.5.
INSTANTIATE_TEST_SUITE_P(
    AvailableSpaces, LookupFittingDiameter,
    ::testing::Values(FittingCase{"AtBound0_0684", 0.0684, 0.05},  // the bound is included
                      FittingCase{"JustBelow0_0684", below(0.0684), 0.045},
                      FittingCase{"TinySpace", 0.001, 0.045},  // any positive space takes the first row
                      FittingCase{"AtBound0_0744", 0.0744, 0.056}, FittingCase{"AtBound0_565", 0.565, 0.5},
                      FittingCase{"JustBelow0_565", below(0.565), 0.49}, FittingCase{"AtBound1_357", 1.357, 1.25},
                      FittingCase{"Space2_49", 2.49, 2.36}, FittingCase{"JustBelow2_6", below(2.6), 2.36},
                      FittingCase{"AtBound2_6", 2.6, 2.5}, FittingCase{"BeyondTable", 3.0, 2.5},
                      FittingCase{"ZeroKeepsEarlier", 0, 0.77},  // 0 leaves the result as it was
                      FittingCase{"NegativeKeepsEarlier", -0.3, 0.77}),
    testing::ByName());

TEST(LookupFittingDiameterStart, ZeroAtTheStartStaysZero) {
    WireLookup wire;
    builtInCatalogue().fitWire(0, wire);
    // With nothing looked up before, the untouched value is the initial 0, so 0 stands for no wire
    // found.
    EXPECT_EQ(wire.bareDiameter, 0);
}

// The diameter is a single, as the lookup receives it, while the build is compared as the double
// held in the table.
struct EnamelCase {
    float bare;
    double expected;
};

// Names a case by the bare diameter it looks up.
template <typename Case>
std::string bareName(const ::testing::TestParamInfo<Case>& info) {
    // Works for any case type with a bare member, so the enamel and insulated suites share it.
    return "Bare" + testing::namePart(info.param.bare);
}

class LookupEnamelBuild : public ::testing::TestWithParam<EnamelCase> {};

TEST_P(LookupEnamelBuild, GivesBuildOfLastRowReached) {
    WireLookup wire;
    // A marker that no enamel row is expected to return, used to recognise a lookup that left the
    // build alone.
    wire.enamelBuild = 0.123;  // left from an earlier lookup
    builtInCatalogue().findEnamelBuild(GetParam().bare, wire);
    EXPECT_EQ(wire.enamelBuild, GetParam().expected) << "bare " << GetParam().bare;
}

// 0.21f is slightly less than the double 0.21, so comparing in double would drop it to the row
// before and give 0.024 instead of 0.026. Past the last threshold the last row goes on applying,
// as 3.0 shows, whereas below the first one the earlier build is kept.
INSTANTIATE_TEST_SUITE_P(BareDiameters, LookupEnamelBuild,
                         ::testing::Values(EnamelCase{0.21f, 0.026},  // a single equal to a bound reaches it
                                           EnamelCase{0.209f, 0.024}, EnamelCase{0.7f, 0.052},
                                           EnamelCase{0.699f, 0.049}, EnamelCase{0.05f, 0.01}, EnamelCase{0.056f, 0.01},
                                           EnamelCase{0.045f, 0.123},  // below 0.05: unchanged
                                           EnamelCase{0.0f, 0.123}, EnamelCase{2.507f, 0.078}, EnamelCase{3.0f, 0.078}),
                         bareName<EnamelCase>);

// Two results are expected because the lookup also replaces the bare diameter with that of the row
// it took.
struct InsulatedCase {
    float bare;
    double insulated;
    double rowBare;
};

class LookupInsulatedDiameter : public ::testing::TestWithParam<InsulatedCase> {};

TEST_P(LookupInsulatedDiameter, TakesFirstRowNotExceeded) {
    WireLookup wire;
    builtInCatalogue().findInsulatedDiameter(GetParam().bare, wire);
    EXPECT_EQ(wire.insulatedDiameter, GetParam().insulated) << "bare " << GetParam().bare;
    // The diameter passed in is not kept: after looking up 0.51 the wire holds 0.5, and code
    // reading bareDiameter afterwards works with the row's value.
    EXPECT_EQ(wire.bareDiameter, GetParam().rowBare) << "bare " << GetParam().bare;
}

// Up to 0.08 each bound is its own row's bare diameter.
INSTANTIATE_TEST_SUITE_P(OwnRow, LookupInsulatedDiameter,
                         ::testing::Values(InsulatedCase{0.045f, 0.06, 0.045}, InsulatedCase{0.05f, 0.064, 0.05},
                                           InsulatedCase{0.056f, 0.07, 0.056}, InsulatedCase{0.06f, 0.075, 0.06},
                                           InsulatedCase{0.063f, 0.078, 0.063}, InsulatedCase{0.07f, 0.085, 0.07},
                                           InsulatedCase{0.08f, 0.097, 0.08}, InsulatedCase{0.09f, 0.107, 0.09},
                                           InsulatedCase{0.0001f, 0.06, 0.045}, InsulatedCase{2.55f, 2.578, 2.5}),
                         bareName<InsulatedCase>);

// From 0.5 upward the bounds lie 0.02 to 0.05 above the bare diameter.
INSTANTIATE_TEST_SUITE_P(AnotherRow, LookupInsulatedDiameter,
                         ::testing::Values(InsulatedCase{0.51f, 0.544, 0.5}, InsulatedCase{0.55f, 0.574, 0.53},
                                           InsulatedCase{0.57f, 0.574, 0.53}, InsulatedCase{0.59f, 0.596, 0.55},
                                           InsulatedCase{0.62f, 0.649, 0.6}, InsulatedCase{0.63f, 0.649, 0.6},
                                           InsulatedCase{0.64f, 0.649, 0.6}, InsulatedCase{0.65f, 0.669, 0.62},
                                           InsulatedCase{0.67f, 0.679, 0.63}, InsulatedCase{0.7f, 0.722, 0.67},
                                           InsulatedCase{0.71f, 0.722, 0.67}, InsulatedCase{0.72f, 0.746, 0.7},
                                           InsulatedCase{0.74f, 0.746, 0.7}, InsulatedCase{0.75f, 0.756, 0.71},
                                           InsulatedCase{0.77f, 0.798, 0.75}, InsulatedCase{1.04f, 1.062, 1},
                                           InsulatedCase{1.08f, 1.164, 1.1}, InsulatedCase{1.25f, 1.368, 1.3},
                                           InsulatedCase{1.74f, 1.772, 1.7}),
                         bareName<InsulatedCase>);

TEST(LookupInsulatedDiameterBuild, Row0056ReplacesEnamelBuild) {
    // All three lie above 0.05 and not above 0.056, so they end in the same row, including 0.0501,
    // which is barely past the row before.
    for (float bare : {0.056f, 0.053f, 0.0501f}) {
        WireLookup wire;
        // The order counts. The enamel lookup sets 0.01 first and the insulated lookup then
        // overwrites it with 0.015; called the other way round, the enamel lookup would put 0.01
        // back.
        builtInCatalogue().findEnamelBuild(bare, wire);
        EXPECT_EQ(wire.enamelBuild, 0.01) << bare;
        builtInCatalogue().findInsulatedDiameter(bare, wire);
        EXPECT_EQ(wire.insulatedDiameter, 0.07) << bare;
        EXPECT_EQ(wire.enamelBuild, 0.015) << bare;
    }
    // The 0.05 wire keeps the build of its enamel row.
    WireLookup wire;
    // The single 0.05f is slightly larger than the double 0.05. It still has to stop at the 0.05
    // row, so this bound too is compared in single precision; otherwise the build would become
    // 0.015.
    builtInCatalogue().findEnamelBuild(0.05f, wire);
    builtInCatalogue().findInsulatedDiameter(0.05f, wire);
    EXPECT_EQ(wire.insulatedDiameter, 0.064);
    EXPECT_EQ(wire.enamelBuild, 0.01);
    // Other rows leave the build alone.
    builtInCatalogue().findInsulatedDiameter(0.06f, wire);
    // The same wire is used again without a new enamel lookup, so the 0.01 seen here is the one
    // left by the 0.05 wire.
    EXPECT_EQ(wire.enamelBuild, 0.01);
}

TEST(LookupInsulatedDiameterBuild, AboveLargestBoundLeavesResults) {
    WireLookup wire;
    // Fills the results with the 0.3 row first, so that a later lookup without a match can be told
    // from one that resets them to 0.
    builtInCatalogue().findInsulatedDiameter(0.3f, wire);
    // The two tables differ at the top: enamel has no upper limit and gives its last build for
    // 3.0, while the insulated table ends at 2.55.
    builtInCatalogue().findEnamelBuild(3.0f, wire);
    builtInCatalogue().findInsulatedDiameter(3.0f, wire);
    EXPECT_EQ(wire.enamelBuild, 0.078);
    // After a miss the wire mixes two lookups: the build belongs to 3.0, the diameters still to
    // 0.3. Nothing in the result reports the miss, so a caller reusing a WireLookup has to allow
    // for old values.
    EXPECT_EQ(wire.insulatedDiameter, 0.334);  // from the 0.3 lookup
    EXPECT_EQ(wire.bareDiameter, 0.3);
    WireLookup fresh;
    // 2.56 is just past the last end of 2.55. On a fresh wire the miss shows as zeros, because
    // nothing earlier is there to be kept.
    builtInCatalogue().findInsulatedDiameter(2.56f, fresh);
    EXPECT_EQ(fresh.insulatedDiameter, 0);
    EXPECT_EQ(fresh.bareDiameter, 0);
}

}  // namespace
}  // namespace ei
