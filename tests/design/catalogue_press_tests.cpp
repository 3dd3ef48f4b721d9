// A press looks up everything in the catalogue it is given.
#include <gtest/gtest.h>

#include "support/sheet_fixtures.h"
#include "support/two_core_catalogue.h"

namespace ei {
namespace {

using testing::SheetRun;

TEST(CataloguePress, AutomaticChoiceComesFromTheGivenCatalogue) {
    const Catalogue twoCores = testing::twoCoreCatalogue();
    SheetRun builtIn, small;  // the default sheet: P2 0.9 W, class 15
    builtIn.press();
    small.press(twoCores);
    EXPECT_EQ(builtIn.text("TxtEI"), "35");
    EXPECT_EQ(builtIn.text("txtH"), "13.5");
    EXPECT_EQ(small.text("TxtEI"), "57");
    EXPECT_EQ(small.text("txtH"), "25");
    EXPECT_EQ(small.module1.EI, 57);
}

TEST(CataloguePress, SizeMissingFromTheCatalogueListsItsSizes) {
    const Catalogue twoCores = testing::twoCoreCatalogue();
    SheetRun run;
    run.set("TxtEI", "28");
    const testing::FieldTexts before = run.snapshot();
    const testing::CalculationOutcome outcome = run.press(twoCores);
    EXPECT_EQ(outcome.verdict, Verdict::Stopped);
    EXPECT_EQ(outcome.message, "铁心尺寸 EI-28 不在铁心目录中。可用尺寸：35, 57；0 为自动选择。");
    EXPECT_EQ(outcome.field, std::optional<FieldId>(kCoreSize));
    EXPECT_EQ(run.snapshot(), before);
}

TEST(CataloguePress, SmallSectionHasTheDepthOfItsOwnRow) {
    Catalogue shallow = builtInCatalogue();
    for (BobbinRow& row : shallow.bobbins) row.smallDepth = row.bigDepth - 1;
    SheetRun builtIn({"0"}), own({"0"});  // the primary in the big section
    for (SheetRun* run : {&builtIn, &own}) run->select("opt9");
    const WindingWindowFigures deep = builtIn.press().window;
    const WindingWindowFigures less = own.press(shallow).window;
    ASSERT_TRUE(deep.valid && less.valid);
    EXPECT_EQ(less.secondaryWindow.width, deep.secondaryWindow.width);
    EXPECT_EQ(less.secondaryWindow.depth, deep.secondaryWindow.depth - 1);
    EXPECT_EQ(deep.secondaryWindow.depth, deep.primaryWindow.depth);
}

// Each option of 导线种类 weighs and resists with its own metal's row; a
// catalogue that lacks the selected metal stops instead of computing with 0.
TEST(CataloguePress, WireMetalComesFromItsRow) {
    for (const WireMaterialRow& metal : kWireMaterials) {
        SheetRun run;
        run.select(std::string(metal.option));
        ASSERT_EQ(run.press().verdict, Verdict::Fits) << metal.option;
        EXPECT_GT(run.number("txtPm"), 0) << metal.option;

        Catalogue without = builtInCatalogue();
        std::erase_if(without.wireMaterials, [&](const WireMetal& row) { return row.option == metal.option; });
        SheetRun missing;
        missing.select(std::string(metal.option));
        const testing::FieldTexts before = missing.snapshot();
        const testing::CalculationOutcome outcome = missing.press(without);
        EXPECT_EQ(outcome.verdict, Verdict::Stopped) << metal.option;
        EXPECT_EQ(outcome.field, std::optional<FieldId>(kWireMaterial)) << metal.option;
        EXPECT_EQ(outcome.message, "导线种类 所选的导线没有材料数据（密度、电阻），计算停止。");
        EXPECT_EQ(missing.snapshot(), before) << metal.option;
    }
}

}  // namespace
}  // namespace ei
