// A data set's wire metal is what the press weighs and resists with: its
// coefficient as given, its density as given.
#include <gtest/gtest.h>

#include <cmath>

#include "dataset/data_set.h"
#include "support/sheet_fixtures.h"

namespace ei {
namespace {

using testing::SheetRun;

// R = 0.001 × Int(10000 × length × coefficient / (strands × d²) + 5): the
// same winding with twice the coefficient has 1000 R within [2 × 1000 R₀ − 5,
// 2 × 1000 R₀ − 3], the milliohm cut taking up to 1 from each.
TEST(WireMetalPress, TheCoefficientScalesTheResistance) {
    DataSet doubled = factoryDataSet();
    doubled.wireMetals[0].resistanceCoefficient = 2 * 0.025;
    const Catalogue catalogue = makeCatalogue(doubled);
    SheetRun factory, own;
    ASSERT_EQ(factory.press().verdict, Verdict::Fits);
    ASSERT_EQ(own.press(catalogue).verdict, Verdict::Fits);
    // The primary's turns and wire do not follow its resistance.
    ASSERT_EQ(own.text("TextN1"), factory.text("TextN1"));
    ASSERT_EQ(own.text("txtd10"), factory.text("txtd10"));
    const double r0 = std::round(1000 * factory.number("TextR1"));
    const double r1 = std::round(1000 * own.number("TextR1"));
    EXPECT_GE(r1, 2 * r0 - 5) << r0;
    EXPECT_LE(r1, 2 * r0 - 3) << r0;
    EXPECT_EQ(own.text("txtG1"), factory.text("txtG1"));  // the density is the same
}

TEST(WireMetalPress, TheDensityWeighsTheWire) {
    DataSet light = factoryDataSet();
    light.wireMetals[2].metalDensity = 2.7;  // pure aluminium
    const Catalogue catalogue = makeCatalogue(light);
    SheetRun builtIn, own;
    for (SheetRun* run : {&builtIn, &own}) run->select("opt16");
    ASSERT_EQ(builtIn.press().verdict, Verdict::Fits);
    ASSERT_EQ(own.press(catalogue).verdict, Verdict::Fits);
    ASSERT_EQ(own.text("txtd10"), builtIn.text("txtd10"));
    EXPECT_EQ(own.text("TextR1"), builtIn.text("TextR1"));
    EXPECT_GT(own.number("txtG1"), builtIn.number("txtG1"));
}

}  // namespace
}  // namespace ei
