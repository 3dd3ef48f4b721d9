// The wire look-ups answer as the row-by-row reading of their tables does,
// for every diameter: each bound and the numbers either side of it in double
// and in single precision, between the bounds, a dense run over the whole
// range, 0, negatives, beyond the tables, infinities and NaN. Tables whose
// bounds repeat, round together or fall are read the same way. The curve
// steps likewise, against the last step reached in the group's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "catalog/catalogue.h"
#include "support/next_double.h"

namespace ei {
namespace {

using testing::above;
using testing::below;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The diameters to look up around `bounds`.
std::vector<double> diametersAround(const std::vector<double>& bounds) {
    std::vector<double> d = {0, -0.0, -0.3, -kInf, kInf, kNaN, 1e-30, 1e30, 4e38, -4e38};
    for (double b : bounds) {
        const float s = static_cast<float>(b);
        for (double x :
             {b, below(b), above(b), below(below(b)), static_cast<double>(s),
              static_cast<double>(std::nextafter(s, -INFINITY)), static_cast<double>(std::nextafter(s, INFINITY))})
            d.push_back(x);
    }
    for (std::size_t i = 1; i < bounds.size(); ++i) d.push_back((bounds[i - 1] + bounds[i]) / 2);
    for (int i = -20; i <= 3200; ++i) d.push_back(i * 0.001);
    return d;
}

std::string text(const WireLookup& w) {
    return std::to_string(w.bareDiameter) + " " + std::to_string(w.enamelBuild) + " " +
           std::to_string(w.insulatedDiameter);
}

bool same(const WireLookup& a, const WireLookup& b) {
    return a.bareDiameter == b.bareDiameter && a.enamelBuild == b.enamelBuild &&
           a.insulatedDiameter == b.insulatedDiameter;
}

// An earlier look-up's answers, which a diameter that reaches no row keeps.
WireLookup earlier() { return {0.77, 0.033, 0.99}; }

struct WireTableCase {
    const char* name;
    std::vector<FittingRow> fitting;
    std::vector<EnamelBuildRow> enamel;
    std::vector<InsulatedRow> insulated;
    bool rising;  // whether the three tables' bounds rise
};

void PrintTo(const WireTableCase& c, std::ostream* os) { *os << c.name; }

std::vector<FittingRow> builtInFitting() {
    return {std::begin(kFittingDiameterTable), std::end(kFittingDiameterTable)};
}
std::vector<EnamelBuildRow> builtInEnamel() { return {std::begin(kEnamelBuildTable), std::end(kEnamelBuildTable)}; }
std::vector<InsulatedRow> builtInInsulated() {
    return {std::begin(kInsulatedDiameterTable), std::end(kInsulatedDiameterTable)};
}

// Each row twice: bounds that repeat still rise.
template <class Row>
std::vector<Row> doubled(std::vector<Row> rows) {
    std::vector<Row> twice;
    for (const Row& row : rows) twice.insert(twice.end(), {row, row});
    return twice;
}

// A bound after each one that rounds to the same single.
template <class Row, class Bound>
std::vector<Row> withNeighbours(std::vector<Row> rows, Bound bound) {
    std::vector<Row> more;
    for (Row row : rows) {
        more.push_back(row);
        bound(row) = above(bound(row));
        more.push_back(row);
    }
    return more;
}

template <class Row, class Bound>
std::vector<Row> withBound(std::vector<Row> rows, std::size_t at, Bound bound, double value) {
    bound(rows[at]) = value;
    return rows;
}

double& fittingFrom(FittingRow& r) { return r.from; }
double& enamelFrom(EnamelBuildRow& r) { return r.from; }
double& insulatedUpTo(InsulatedRow& r) { return r.upTo; }

std::vector<WireTableCase> wireTableCases() {
    return {
        {"BuiltIn", builtInFitting(), builtInEnamel(), builtInInsulated(), true},
        {"RepeatedBounds", doubled(builtInFitting()), doubled(builtInEnamel()), doubled(builtInInsulated()), true},
        {"BoundsRoundingTogether", withNeighbours(builtInFitting(), fittingFrom),
         withNeighbours(builtInEnamel(), enamelFrom), withNeighbours(builtInInsulated(), insulatedUpTo), true},
        {"OneRow", {{0.5, 0}}, {{0.4, 0.03}}, {{0.6, 0.56, 0.62}}, true},
        {"TwoRows", {{0.5, 0}, {0.6, 0.7}}, {{0.4, 0.03}, {0.5, 0.04}}, {{0.6, 0.56, 0.62}, {0.7, 0.63, 0.69}}, true},
        {"NoRows", {}, {}, {}, true},
        {"ABoundFalls", withBound(builtInFitting(), 40, fittingFrom, 0.2),
         withBound(builtInEnamel(), 20, enamelFrom, 0.1), withBound(builtInInsulated(), 30, insulatedUpTo, 0.1), false},
        {"ANaNBound", withBound(builtInFitting(), 40, fittingFrom, kNaN),
         withBound(builtInEnamel(), 20, enamelFrom, kNaN), withBound(builtInInsulated(), 30, insulatedUpTo, kNaN),
         false},
        {"AnInfiniteLastBound", withBound(builtInFitting(), 96, fittingFrom, kInf),
         withBound(builtInEnamel(), 34, enamelFrom, kInf), withBound(builtInInsulated(), 80, insulatedUpTo, kInf),
         true},
        {"BoundsBeyondSingle", withBound(builtInFitting(), 96, fittingFrom, 1e300),
         withBound(builtInEnamel(), 34, enamelFrom, 1e300), withBound(builtInInsulated(), 80, insulatedUpTo, 1e300),
         true},
    };
}

class WireLookups : public ::testing::TestWithParam<WireTableCase> {
protected:
    Catalogue catalogue() const {
        const WireTableCase& c = GetParam();
        return Catalogue(CatalogueRows{kEiCoreCatalogue, kStackHeights, kDefaultFluxDensities, kBobbinTable,
                                       kCurveGroups, c.fitting, c.enamel, c.insulated, kWireMaterials,
                                       kCoreSelectionTable, kCopperPrices});
    }
    template <class Row>
    static std::vector<double> boundsOf(const std::vector<Row>& rows, double (*bound)(const Row&)) {
        std::vector<double> bounds;
        for (const Row& row : rows) bounds.push_back(bound(row));
        return bounds;
    }
};

double fromOf(const FittingRow& r) { return r.from; }
double fromOfBuild(const EnamelBuildRow& r) { return r.from; }
double upToOf(const InsulatedRow& r) { return r.upTo; }

TEST_P(WireLookups, TablesKnowWhetherTheirBoundsRise) {
    const Catalogue c = catalogue();
    EXPECT_EQ(c.fittingDiameters.rising(), GetParam().rising);
    EXPECT_EQ(c.enamelBuilds.rising(), GetParam().rising);
    EXPECT_EQ(c.insulatedDiameters.rising(), GetParam().rising);
}

// Looks every diameter around `bounds` up both ways, from the same earlier
// answers, and compares what each gives.
template <class Diameter, class Find, class Scan>
void expectAsScan(const std::vector<double>& bounds, Find find, Scan scan) {
    for (double d : diametersAround(bounds)) {
        const auto diameter = static_cast<Diameter>(d);
        WireLookup found = earlier(), scanned = earlier();
        find(diameter, found);
        scan(diameter, scanned);
        EXPECT_TRUE(same(found, scanned))
            << "diameter " << diameter << ": " << text(found) << " against " << text(scanned);
    }
}

TEST_P(WireLookups, FitWireAnswersAsTheScan) {
    const Catalogue c = catalogue();
    const auto& rows = GetParam().fitting;
    expectAsScan<double>(
        boundsOf(rows, fromOf), [&c](double d, WireLookup& w) { c.fitWire(d, w); },
        [&rows](double d, WireLookup& w) { scanFittingDiameters(rows, d, w); });
}

TEST_P(WireLookups, EnamelBuildAnswersAsTheScan) {
    const Catalogue c = catalogue();
    const auto& rows = GetParam().enamel;
    expectAsScan<float>(
        boundsOf(rows, fromOfBuild), [&c](float d, WireLookup& w) { c.findEnamelBuild(d, w); },
        [&rows](float d, WireLookup& w) { scanEnamelBuilds(rows, d, w); });
}

TEST_P(WireLookups, InsulatedDiameterAnswersAsTheScan) {
    const Catalogue c = catalogue();
    const auto& rows = GetParam().insulated;
    expectAsScan<float>(
        boundsOf(rows, upToOf), [&c](float d, WireLookup& w) { c.findInsulatedDiameter(d, w); },
        [&rows](float d, WireLookup& w) { scanInsulatedDiameters(rows, d, w); });
}

INSTANTIATE_TEST_SUITE_P(WireTables, WireLookups, ::testing::ValuesIn(wireTableCases()),
                         [](const ::testing::TestParamInfo<WireTableCase>& info) { return info.param.name; });

// The force at B as the steps are read in their order: the last one reached.
double forceByScan(const std::vector<CurveStep>& steps, double B, double earlierForce) {
    double force = earlierForce;
    for (const CurveStep& step : steps) {
        if (step.strict ? B > step.fromB : B >= step.fromB) force = step.force;
    }
    return force;
}

struct CurveCase {
    const char* name;
    std::vector<CurveStep> steps;
};

std::vector<CurveCase> curveCases() {
    std::vector<CurveCase> cases;
    for (const CurveGroupRow& row : kCurveGroups)
        cases.push_back({nullptr, {row.group.steps.begin(), row.group.steps.end()}});
    cases[0].name = "Curve28";
    cases[1].name = "Curve35";
    cases[2].name = "Curve41";
    cases[3].name = "Curve48";
    cases[4].name = "CurveLarge";
    cases.push_back({"EqualBoundsStrictFirst", {{1.0, 2, true}, {1.0, 3, false}, {1.4, 5, true}, {1.4, 6, false}}});
    cases.push_back({"Falling", {{1.5, 9, false}, {1.0, 3, false}, {1.6, 12, true}, {1.2, 4, false}}});
    cases.push_back({"ANaNStep", {{1.0, 3, false}, {kNaN, 7, false}, {1.5, 9, true}}});
    cases.push_back({"NoSteps", {}});
    return cases;
}

void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

class CurveLookups : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveLookups, ForceIsTheLastStepReached) {
    const std::vector<CurveStep>& steps = GetParam().steps;
    const CurveGroup group{0, false, 1.3, steps};
    std::vector<double> fluxDensities = {0, -1, kNaN, kInf, -kInf, 3};
    for (const CurveStep& step : steps) {
        for (double B : {step.fromB, below(step.fromB), above(step.fromB)}) fluxDensities.push_back(B);
    }
    for (int i = 0; i <= 2200; ++i) fluxDensities.push_back(i * 0.001);
    for (double B : fluxDensities) {
        CoreCurveLookup lookup;
        lookup.magnetisingForce = 0.25;  // an earlier look-up's
        builtInCatalogue().findCurves(35, &group, B, lookup);
        EXPECT_EQ(lookup.magnetisingForce, forceByScan(steps, B, 0.25)) << "B " << B;
        EXPECT_EQ(lookup.specificIronLoss, 1.3);
    }
}

INSTANTIATE_TEST_SUITE_P(CurveGroups, CurveLookups, ::testing::ValuesIn(curveCases()),
                         [](const ::testing::TestParamInfo<CurveCase>& info) { return info.param.name; });

}  // namespace
}  // namespace ei

namespace ei {
namespace {

struct GradeTableCase {
    const char* name;
    std::vector<EnamelGradeRow> rows;
};

void PrintTo(const GradeTableCase& c, std::ostream* os) { *os << c.name; }

std::vector<GradeTableCase> gradeTableCases() {
    std::vector<EnamelGradeRow> falling = builtInEnamelGrades();
    falling[5].bare = 0.9;  // a row of QZ-1 above the next
    std::vector<EnamelGradeRow> withNaN = builtInEnamelGrades();
    withNaN[40].bare = kNaN;
    return {
        {"BuiltIn", builtInEnamelGrades()},
        {"GradesInterleavedAndSpelledApart",
         {{"QZ-1", 0.1, 0.117},
          {" qz-1 ", 0.2, 0.226},
          {"UEW", 0.1, 0.118},
          {"QZ-1\t", 0.2, 0.227},
          {"qz-1", 0.315, 0.349},
          {"\xE3\x80\x80UEW", 0.3, 0.33},
          {"QZ-2", 0.1, 0.125},
          {"QZ-1", 0.3, 0.33}}},
        {"SameBareTwice", {{"PEW", 0.2, 0.226}, {"PEW", 0.2, 0.23}, {"PEW", 0.25, 0.281}, {"PEW", 0.25, 0.29}}},
        {"AFallingRow", falling},
        {"ANaNRow", withNaN},
        {"NoRows", {}},
    };
}

class GradeLookups : public ::testing::TestWithParam<GradeTableCase> {};

TEST_P(GradeLookups, TableAnswersAsTheRows) {
    const std::vector<EnamelGradeRow>& rows = GetParam().rows;
    GradeTable table;
    table = rows;
    std::vector<double> bares;
    for (const EnamelGradeRow& row : rows) bares.push_back(row.bare);
    std::vector<std::string> grades = {"",    "   ",  "QZ-1", "qz-1", " Qz-1\t", "\xE3\x80\x80QZ-1",
                                       "UEW", "uew2", "QZ-3", "QZ"};
    for (const EnamelGradeRow& row : rows) {
        if (std::find(grades.begin(), grades.end(), row.grade) == grades.end()) grades.push_back(row.grade);
    }
    for (const std::string& grade : grades) {
        for (double d : diametersAround(bares)) {
            const auto bare = static_cast<float>(d);
            EXPECT_EQ(gradeOverallDiameter(table, grade, bare), gradeOverallDiameter(rows, grade, bare))
                << "grade '" << grade << "', bare " << bare;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GradeTables, GradeLookups, ::testing::ValuesIn(gradeTableCases()),
                         [](const ::testing::TestParamInfo<GradeTableCase>& info) { return info.param.name; });

}  // namespace
}  // namespace ei
