// Two versions of an order compared field by field, read back from their
// design files.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "files/version_comparison.h"

namespace ei {
namespace {

// A version as its design file is read back.
OrderVersion readBack(const OrderVersion& made) {
    const DesignFileText file = designFileText(made.design, made.cost, made.info);
    EXPECT_FALSE(file.error);
    OrderVersion read;
    EXPECT_FALSE(readOrderVersion(file.text, read));
    return read;
}

// An order pressed once, and the same order with S1's voltage changed and
// pressed again: one input and the results it moved.
class VersionComparison : public ::testing::Test {
protected:
    void SetUp() override {
        older.design.setText(designField("TextN1"), "1852");
        older.design.setText(designField("txtT"), "31.04");
        newer = older;
        newer.design.setText(designField("cboU2"), "12");
        newer.design.setText(designField("TextN1"), "1790");
        newer.design.setText(designField("txtT"), "27.4");
    }

    OrderVersion older, newer;
};

TEST_F(VersionComparison, ListsTheInputThenTheResultsItMoved) {
    const auto rows = compareVersions(readBack(older), readBack(newer), false);
    const std::vector<FieldDifference> expected = {
        {"design", "cboU2", "S1 电压(V)", "9", "12"},
        {"results", "txtT", "予计温升(℃)", "31.04", "27.4"},
        {"results", "TextN1", std::string(kDesignFields[designField("TextN1")].label), "1852", "1790"},
    };
    // The results in the order of the sheet's table, after every input.
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(anyDifference(rows));
}

TEST_F(VersionComparison, EqualVersionsHaveNoRowsButAllFieldsListsEveryField) {
    EXPECT_TRUE(compareVersions(older, older, false).empty());
    const auto all = compareVersions(older, older, true);
    EXPECT_FALSE(anyDifference(all));
    // The settings: the numeric ones, the insulation class and type, the two
    // part numbers and the card's four ways of winding.
    const std::size_t fields =
        std::size(kDesignFields) + std::size(kCostFields) + 2 + std::size(kSettingRanges) + 2 + 2 + 4;
    EXPECT_EQ(all.size(), fields);
    const auto differing = compareVersions(older, newer, true);
    EXPECT_EQ(differing.size(), fields);
    EXPECT_EQ(std::count_if(differing.begin(), differing.end(),
                            [](const FieldDifference& r) { return r.oldText != r.newText; }),
              3);
}

// The part numbers and how the card winds, as the design file writes them.
TEST_F(VersionComparison, PartNumbersAndWindingSettings) {
    newer = older;
    newer.info.documents.partNumber = "EI48-0012";
    newer.info.documents.styles[0] = WindingStyle::Close;
    newer.info.documents.counterClockwise = true;
    newer.info.documents.finishColours[1] = "黑";
    std::vector<std::string> lines;
    for (const FieldDifference& r : compareVersions(older, newer, false))
        lines.push_back(r.section + "," + r.field + "," + r.oldText + "," + r.newText);
    EXPECT_EQ(lines, (std::vector<std::string>{"documents,part number,,EI48-0012", "documents,winding style,,P1=密绕",
                                               "documents,winding direction,顺时针,逆时针",
                                               "documents,finish colour,,S1=黑"}));
}

TEST_F(VersionComparison, OptionGroupsByCaptionAndTheOtherSections) {
    newer = older;
    newer.design.select(designOption("opt16"));
    newer.cost.setText(costField("txtX1"), "68.5");
    newer.info.dataSet = DataSetRef{"厂甲", "3"};
    newer.info.documents.layerTape = 0.05;
    newer.info.documents.insulationClass = 3;
    const auto rows = compareVersions(readBack(older), readBack(newer), false);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], (FieldDifference{"design", "Frame1", "导线种类", "铜", "铝"}));
    EXPECT_EQ(rows[1], (FieldDifference{"cost", "txtX1", "P1 铜线单价(元/Kg)", "0", "68.5"}));
    EXPECT_EQ(rows[2], (FieldDifference{"data-set", "name", "资料", "出厂资料", "厂甲"}));
    EXPECT_EQ(rows[3], (FieldDifference{"data-set", "version", "价格表版本", "", "3"}));
    EXPECT_EQ(rows[4], (FieldDifference{"documents", "layer tape", "层间胶带厚度(mm)", "0.025", "0.05"}));
    EXPECT_EQ(rows[5], (FieldDifference{"documents", "insulation class", "绝缘等级", "B", "F"}));
}

TEST(VersionFile, ABrokenFileNamesItsLine) {
    OrderVersion version;
    const auto error = readOrderVersion("# ei-design 5\nnoSuchField=1\n", version);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, 2);
}

}  // namespace
}  // namespace ei
