// A press with a data set's own tables: its automatic core choice, its curve
// groups and the steel grades that pick a group by the sheet's steel.
#include <gtest/gtest.h>

#include <cmath>

#include "dataset/data_set.h"
#include "support/sheet_fixtures.h"

namespace ei {
namespace {

using testing::SheetRun;

// 出厂资料 with an EI-30 core (28's lamination and bobbin, 30 wide).
DataSet withEi30() {
    DataSet set = factoryDataSet();
    set.name = "工厂甲";
    DataCore core = set.cores.front();
    core.core.size = 30;
    core.core.dimensions.overallWidth = 30;
    core.bobbin.size = 30;
    set.cores.insert(set.cores.begin() + 1, core);
    return set;
}

// The choices of 出厂资料 with 30 × 11.5 after 28 × 11.5, taken by class 15
// up to 2.6 W.
DataSet choosingEi30() {
    DataSet set = withEi30();
    set.coreChoices->insert(set.coreChoices->begin() + 1, makeCoreChoice({30, 11.5, 0, {0.4, 2.6, 3.5, 4.5, 5.5}}));
    return set;
}

// The default sheet (class 15) with 2.5 VA on S1.
void orderOf2_5VA(SheetRun& run) { run.apply({"cboU2=10", "cboI2=0.25"}); }

TEST(DataSetChoice, TakesTheSetsOwnCoreForItsPower) {
    SheetRun factory, own;
    orderOf2_5VA(factory);
    orderOf2_5VA(own);
    ASSERT_NE(factory.press(makeCatalogue(withEi30())).verdict, Verdict::Stopped);
    ASSERT_NE(own.press(makeCatalogue(choosingEi30())).verdict, Verdict::Stopped);
    EXPECT_EQ(factory.text("txtP2"), "2.5");
    EXPECT_EQ(factory.text("TxtEI"), "41");  // a set without a table of its own: 出厂资料's
    EXPECT_EQ(factory.text("txtH"), "13.5");
    EXPECT_EQ(own.text("TxtEI"), "30");
    EXPECT_EQ(own.text("txtH"), "11.5");
    EXPECT_EQ(own.module1.EI, 30);
    EXPECT_EQ(own.module1.H, 11.5f);
}

TEST(DataSetChoice, PowerAboveTheTableNamesItsLargestBound) {
    DataSet set = withEi30();
    set.coreChoices = {makeCoreChoice({30, 11.5, 0, {0.4, 2.6, 3.5, 4.5, 5.5}})};
    SheetRun run;
    run.apply({"cboU2=10", "cboI2=0.3"});
    const testing::FieldTexts before = run.snapshot();
    const testing::CalculationOutcome outcome = run.press(makeCatalogue(set));
    ASSERT_EQ(outcome.verdict, Verdict::Stopped);
    EXPECT_EQ(outcome.message,
              "输出功率 P2=3 瓦超出自动选择铁心的范围（2.6 瓦以内）。请在“铁心尺寸”中输入铁心尺寸和迭厚后再计算。");
    EXPECT_EQ(run.snapshot(), before);
}

// 出厂资料's table beside a set that lacks 28: the choice of 28 stops as 28 typed.
TEST(DataSetChoice, AChoiceOfACoreTheSetLacksStopsAsTheTypedSize) {
    DataSet set = factoryDataSet();
    set.cores.erase(set.cores.begin());
    set.coreChoices.reset();
    SheetRun chosen, typed;
    chosen.apply({"cboI2=0.01"});  // 0.09 W: C1, 28 × 11.5
    typed.apply({"cboI2=0.01", "TxtEI=28"});
    const testing::CalculationOutcome byChoice = chosen.press(makeCatalogue(set));
    const testing::CalculationOutcome byTyping = typed.press(makeCatalogue(set));
    ASSERT_EQ(byChoice.verdict, Verdict::Stopped);
    EXPECT_EQ(byChoice.message, byTyping.message);
    EXPECT_EQ(chosen.text("TxtEI"), "0");
}

// ------------------------------------------------ curves

// A group of a flat curve: 5 A/cm at every flux density, 4 W/kg.
NamedCurves flatCurves() { return {"flat", 4, {{0, 5, false}}}; }

DataSet withFlatCurves() {
    DataSet set = factoryDataSet();
    set.curveGroups->push_back(flatCurves());
    return set;
}

// The iron loss and no-load current of the sheet's figures with the flat
// curve: Pc = Gc × 4 W/kg × (B / 1.5 T)² at 50 Hz, I0 = 5 A/cm × path / N1,
// each cut as the sheet shows it (W to 3 decimals, mA to 1); B as the turns
// left it on the sheet.
void expectFlatCurves(const SheetRun& run) {
    const double B = run.number("txtB");
    const double Gc = run.module1.Gc;  // [kg], single
    const double Pc = std::floor(1000 * 4 * Gc * std::pow(B / 1.5, 2)) * 0.001;
    const double noLoad = std::floor(10000 * 5 * 8.15 / run.number("TextN1")) * 0.1;
    EXPECT_EQ(run.text("txtPc"), formatDouble(Pc));
    EXPECT_EQ(run.text("txtI7"), formatDouble(noLoad));
}

TEST(DataSetCurves, ACoresOwnGroupGivesItsLossAndNoLoadCurrent) {
    DataSet set = withFlatCurves();
    set.cores.at(2).curveGroup = "flat";  // EI-41
    SheetRun factory, own;
    for (SheetRun* run : {&factory, &own}) run->apply({"TxtEI=41", "txtH=16.5", "txtB=1.5"});
    ASSERT_NE(factory.press(makeCatalogue(factoryDataSet())).verdict, Verdict::Stopped);
    ASSERT_NE(own.press(makeCatalogue(set)).verdict, Verdict::Stopped);
    expectFlatCurves(own);
    EXPECT_NE(own.text("txtPc"), factory.text("txtPc"));
    EXPECT_NE(own.text("txtI7"), factory.text("txtI7"));
}

TEST(DataSetCurves, TheSheetsSteelPicksItsGroup) {
    DataSet set = withFlatCurves();
    set.steelGrades = {{"50", 0.5, "flat"}};
    SheetRun factory, graded, otherThickness;
    for (SheetRun* run : {&factory, &graded, &otherThickness}) run->apply({"TxtEI=41", "txtH=16.5", "txtB=1.5"});
    otherThickness.set("Combo23", "0.35");
    ASSERT_NE(factory.press(makeCatalogue(factoryDataSet())).verdict, Verdict::Stopped);
    ASSERT_NE(graded.press(makeCatalogue(set)).verdict, Verdict::Stopped);  // 铁心材料 50 × 0.5 as the sheet starts
    ASSERT_NE(otherThickness.press(makeCatalogue(set)).verdict, Verdict::Stopped);
    expectFlatCurves(graded);
    EXPECT_EQ(otherThickness.text("txtPc"), factory.text("txtPc"));
    EXPECT_EQ(otherThickness.text("txtI7"), factory.text("txtI7"));
}

}  // namespace
}  // namespace ei
