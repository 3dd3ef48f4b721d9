// The EI core catalogue: dimensions by size, exact single-precision size
// matches, the stack heights and prompt of each size, and the default flux
// density by size.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "base/number_rules.h"
#include "catalog/catalogue.h"
#include "support/case_names.h"

namespace ei {
namespace {

TEST(EiCoreCatalogue, RowsOfTheTable) {
    // Fatal, because the loops below read fourteen entries by fixed index.
    ASSERT_EQ(std::size(builtInCatalogue().cores), 14u);
    // Position matters: sizes[i] is compared with cores[i], and the path lengths further down use
    // the same order.
    const double sizes[] = {28, 35, 41, 48, 54, 57, 60, 66, 76.2, 85.8, 96, 105, 114, 133.2};
    for (std::size_t i = 0; i < 14; ++i) {
        EXPECT_EQ(builtInCatalogue().cores[i].size, sizes[i]);
        // The size that names a core is also its overall width, so the two fields must agree in
        // each row.
        EXPECT_EQ(builtInCatalogue().cores[i].dimensions.overallWidth, sizes[i]);
    }
    // The three smallest sizes are spelled out because they do not follow the proportions checked
    // at the end of this test. A third of 28 would be 9.33, yet the tongue is 8; for 35 it is 9.6
    // instead of 11.67.
    const CoreDimensions& d28 = builtInCatalogue().cores[0].dimensions;
    EXPECT_EQ(d28.overallHeight, 25);
    EXPECT_EQ(d28.tongueWidth, 8);
    EXPECT_EQ(d28.windowWidth, 6);
    EXPECT_EQ(d28.windowHeight, 17);
    EXPECT_EQ(d28.magneticPathLength, 5.85);
    const CoreDimensions& d35 = builtInCatalogue().cores[1].dimensions;
    EXPECT_EQ(d35.overallHeight, 29.5);
    EXPECT_EQ(d35.tongueWidth, 9.6);
    EXPECT_EQ(d35.windowWidth, 7.7);
    EXPECT_EQ(d35.windowHeight, 19.5);
    EXPECT_EQ(d35.magneticPathLength, 6.81);
    const CoreDimensions& d41 = builtInCatalogue().cores[2].dimensions;
    EXPECT_EQ(d41.overallHeight, 33);
    EXPECT_EQ(d41.tongueWidth, 13);
    EXPECT_EQ(d41.windowWidth, 8);
    EXPECT_EQ(d41.windowHeight, 21);
    EXPECT_EQ(d41.magneticPathLength, 8.15);
    // The path length is not among the proportions tested below, so it is listed for all fourteen
    // sizes.
    const double paths[] = {5.85, 6.81, 8.15, 8.91, 10, 10.58, 11.14, 12.26, 14.15, 15.93, 17.83, 19.5, 21.17, 24.7};
    for (std::size_t i = 0; i < 14; ++i) EXPECT_EQ(builtInCatalogue().cores[i].dimensions.magneticPathLength, paths[i]);
    // From size 48 upward the lamination follows fixed proportions.
    for (std::size_t i = 3; i < 14; ++i) {
        // For size 48 the proportions give a tongue of 16, a window of 8 by 24 and a height of 40,
        // which is the window height plus two yokes of 8.
        const double EI = sizes[i];
        const CoreDimensions& d = builtInCatalogue().cores[i].dimensions;
        // A tolerance is used because the divisions round: 85.8 / 3 need not be the same double as
        // a table entry of 28.6.
        EXPECT_NEAR(d.tongueWidth, EI / 3, 1e-9) << EI;
        EXPECT_NEAR(d.windowWidth, EI / 6, 1e-9) << EI;
        EXPECT_NEAR(d.windowHeight, EI / 2, 1e-9) << EI;
        EXPECT_NEAR(d.overallHeight, 5 * EI / 6, 1e-9) << EI;
    }
}

TEST(EiCoreCatalogue, SizesMatchExactlyInSinglePrecision) {
    // The keys are float literals on purpose. 76.2f widened to double is not equal to 76.2, so a
    // lookup comparing in double would miss the sizes with a fraction.
    for (float size :
         {28.0f, 35.0f, 41.0f, 48.0f, 54.0f, 57.0f, 60.0f, 66.0f, 76.2f, 85.8f, 96.0f, 105.0f, 114.0f, 133.2f}) {
        const auto d = builtInCatalogue().findCore(size);
        // Fatal, since the next line dereferences the result.
        ASSERT_TRUE(d) << size;
        // The table value is narrowed before comparing, for the same reason: 76.2 and 76.2f agree
        // only as singles.
        EXPECT_EQ(toSingle(d->dimensions.overallWidth), size);
    }
    // Only the key is single. The dimensions come back in double precision, so the tongue is
    // exactly 25.4.
    EXPECT_EQ(builtInCatalogue().findCore(toSingle(76.2))->dimensions.tongueWidth, 25.4);
    // No nearest size is taken: 76 does not find 76.2, and 133 does not find 133.2.
    for (float size : {76.0f, 120.0f, 0.0f, 49.0f, 133.0f, 28.5f})
        EXPECT_FALSE(builtInCatalogue().findCore(size)) << size;
}

// The prompt repeats the heights as text, so each case states them twice, once for the user to
// read and once as numbers.
struct StackCase {
    float size;
    const char* prompt;
    std::vector<double> heights;  // [mm]
};

class StackHeightsOfSize : public ::testing::TestWithParam<StackCase> {};

// The prompt text exactly as the user reads it, and the heights the
// catalogue offers for the size (the explorer sweeps these).
TEST_P(StackHeightsOfSize, PromptAndHeights) {
    const Catalogue& catalogue = builtInCatalogue();
    EXPECT_EQ(catalogue.stackPrompt(GetParam().size), GetParam().prompt);
    const auto heights = catalogue.stackHeights(GetParam().size);
    // Copied into a vector so that the comparison covers length, order and values at once. An
    // unknown size must give an empty list.
    EXPECT_EQ(std::vector<double>(heights.begin(), heights.end()), GetParam().heights);
}

std::string sizeName(const ::testing::TestParamInfo<StackCase>& info) {
    // Sizes are distinct within each suite, and the suite prefix separates the regular sizes from
    // the odd ones.
    return "Size" + testing::namePart(info.param.size);
}

// Twelve of the fourteen core sizes. The other two, 54 and 60, are in the suite below.
INSTANTIATE_TEST_SUITE_P(
    CoreSizes, StackHeightsOfSize,
    ::testing::Values(
        StackCase{28, "输入铁芯迭厚 H=(11.5)", {11.5}},
        StackCase{35, "输入铁芯迭厚 H=(11.5,13.5,15.5)", {11.5, 13.5, 15.5}},
        StackCase{41, "输入铁芯迭厚 H=(13.5,16.5,20,24.5,26.5)", {13.5, 16.5, 20, 24.5, 26.5}},
        StackCase{48, "输入铁芯迭厚 H=(16,21,23.5,26.5,30.5,34,40)", {16, 21, 23.5, 26.5, 30.5, 34, 40}},
        StackCase{57, "输入铁芯迭厚 H=(19,22,25,30)", {19, 22, 25, 30}},
        StackCase{66, "输入铁芯迭厚 H=(25,28,32,36,45,50)", {25, 28, 32, 36, 45, 50}},
        StackCase{76.2f, "输入铁芯迭厚 H=(24,33,35.5,40.5,42.5,50.5,56.5)", {24, 33, 35.5, 40.5, 42.5, 50.5, 56.5}},
        StackCase{85.8f, "输入铁芯迭厚 H=(42,45,50,57)", {42, 45, 50, 57}},
        StackCase{96, "输入铁芯迭厚 H=(30,40,45,50,55,60,65)", {30, 40, 45, 50, 55, 60, 65}},
        StackCase{105, "输入铁芯迭厚 H=(50,65)", {50, 65}},
        StackCase{114, "输入铁芯迭厚 H=(40,50,60,70,80)", {40, 50, 60, 70, 80}},
        StackCase{133.2f, "输入铁芯迭厚 H=(52,55,60,65,70,75,80,85)", {52, 55, 60, 65, 70, 75, 80, 85}}),
    sizeName);

// The texts that do not follow the pattern of the others.
INSTANTIATE_TEST_SUITE_P(
    Quirks, StackHeightsOfSize,
    ::testing::Values(StackCase{54, "输入铁芯迭厚EI-54 H=(18,22,25)", {18, 22, 25}},    // no space, names the size
                      StackCase{60, "输入铁芯迭厚 H=(19,22,25,30)", {19, 22, 25, 30}},  // the text of 57
                      StackCase{120, "输入铁芯迭厚 H=(60,65,73)", {60, 65, 73}},        // a prompt but no core
                      StackCase{76, "输入铁芯迭厚 H=(11.5)", {}},  // any other size: the text of 28, no heights
                      StackCase{0, "输入铁芯迭厚 H=(11.5)", {}}),
    sizeName);

TEST(EiCoreCatalogue, SizesListedForTheUnknownSizeMessage) {
    // The sizes appear in table order and in their short form, 76.2 rather than the longer digits
    // of its single.
    EXPECT_EQ(builtInCatalogue().listSizes(), "28, 35, 41, 48, 54, 57, 60, 66, 76.2, 85.8, 96, 105, 114, 133.2");
    // Size 120 has a prompt and stack heights, but without a core it must stay out of this list.
    EXPECT_FALSE(builtInCatalogue().findCore(120));
}

TEST(EiCoreCatalogue, DefaultFluxDensityBySize) {
    // The sizes need not be cores: 34, 40 and 85 are not in the table and still get a value. They
    // pin the steps from below, 34 giving 1.9 and 35 giving 1.7, 40 giving 1.7 and 41 giving 1.55.
    // Size 0 gives 0, not the 1.9 of the small cores.
    const std::vector<std::pair<float, double>> cases = {{28, 1.9},  {34, 1.9},    {35, 1.7},     {40, 1.7}, {41, 1.55},
                                                         {85, 1.55}, {85.8f, 1.2}, {133.2f, 1.2}, {0, 0}};
    for (const auto& [size, B] : cases) EXPECT_EQ(builtInCatalogue().defaultFluxDensity(size), B) << size;
}

}  // namespace
}  // namespace ei
