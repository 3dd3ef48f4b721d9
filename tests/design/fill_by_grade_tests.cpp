// A data set that fills the window with the overall diameters of 导线牌号's
// grade: fill, turn length and resistance follow them, as the reference
// model works them out (tests/golden_designs/fill_by_grade.expected), and
// the listing says so.
#include <gtest/gtest.h>

#include <string>

#include "dataset/data_set.h"
#include "support/sheet_fixtures.h"

namespace ei::testing {
namespace {

Catalogue gradedCatalogue() {
    DataSet set = factoryDataSet();
    set.designRules.fillByGrade = true;
    return makeCatalogue(set);
}

// S1 12 V 0.7 A takes 0.48 mm: the sheet's table fills it at 0.521 mm, grade 1
// of the next size, 0.5 mm, at 0.544 mm.
SheetRun orderOf(const char* grade) {
    SheetRun run;
    run.apply({"cboU2=12", "cboI2=0.7", "opt12"});
    run.set("Combo25", grade);
    return run;
}

TEST(FillByGrade, FillAndResistanceFollowTheGradesDiameter) {
    SheetRun plain = orderOf("QZ-1");
    const CalculationOutcome before = plain.press();
    SheetRun graded = orderOf("QZ-1");
    const CalculationOutcome after = graded.press(gradedCatalogue());
    ASSERT_EQ(before.verdict, Verdict::Fits);
    ASSERT_EQ(after.verdict, Verdict::Fits);
    EXPECT_EQ(graded.text("txtd20"), "0.48");
    // The reference model's figures, as in fill_by_grade.expected.
    EXPECT_EQ(plain.text("TextK2"), "0.84");
    EXPECT_EQ(graded.text("TextK2"), "0.92");
    EXPECT_EQ(plain.text("TextK1"), "0.76");
    EXPECT_EQ(graded.text("TextK1"), "0.79");
    EXPECT_EQ(plain.text("TextR2"), "1.45");
    EXPECT_EQ(graded.text("TextR2"), "1.472");
    EXPECT_EQ(plain.text("txtPm"), "2.06");
    EXPECT_EQ(graded.text("txtPm"), "2");
    ASSERT_FALSE(after.listing.empty());
    EXPECT_EQ(after.listing.back(), " 导线外径按导线牌号 QZ-1 的最大外径计算（槽满率、匝长、电阻、铜损、温升）");
    EXPECT_NE(before.listing.back(), after.listing.back());
}

// A grade without a table keeps the sheet's table, and the listing says nothing.
TEST(FillByGrade, AGradeWithoutATableKeepsTheSheetsTable) {
    SheetRun plain = orderOf("QZY-2");
    const CalculationOutcome before = plain.press();
    SheetRun graded = orderOf("QZY-2");
    const CalculationOutcome after = graded.press(gradedCatalogue());
    EXPECT_EQ(graded.sheet.texts(), plain.sheet.texts());
    EXPECT_EQ(after.listing, before.listing);
}

}  // namespace
}  // namespace ei::testing
