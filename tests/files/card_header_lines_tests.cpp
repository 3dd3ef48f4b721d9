// The card's header lines of a design file: each written only when not its
// default, and read back as written.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "files/design_file.h"

namespace ei::testing {
namespace {

struct HeaderCase {
    // Ends up in the test's name, so it has to be unique within the suite and made of plain
    // letters and digits.
    const char* name;
    // Changes settings that start at their defaults. Index 0 of styles is P1 and index 2 is S2;
    // the case that sets S2 first still expects P1 first in the line, so the order comes from the
    // winding and not from the assignments.
    std::function<void(DocumentSettings&)> set;
    std::string line;  // as written, with its line break
};

class CardHeaderLines : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(CardHeaderLines, WrittenWhenNotDefaultAndReadBack) {
    DesignSheet design;
    CostSheet cost;
    DesignFileInfo info;
    // Taken before the setting changes, so the line's absence here and its presence later are both
    // due to set.
    const std::string plain = designFileText(design, cost, info).text;
    GetParam().set(info.documents);
    const DesignFileText written = designFileText(design, cost, info);
    ASSERT_FALSE(written.error) << written.error->message;
    EXPECT_EQ(plain.find(GetParam().line), std::string::npos);
    // The leading line break ties the match to the start of a line, so the same words further
    // along a line do not count.
    EXPECT_NE(written.text.find("\n" + GetParam().line), std::string::npos) << written.text;
    DesignSheet readDesign;
    CostSheet readCost;
    DesignFileInfo read;
    // Reads into fresh objects, so equal settings can come from nowhere but the text.
    const auto error = readDesignFile(written.text, readDesign, readCost, read);
    ASSERT_FALSE(error) << error->message;
    EXPECT_TRUE(read.documents == info.documents);
    // Written again, the same text.
    EXPECT_EQ(designFileText(readDesign, readCost, read).text, written.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Settings, CardHeaderLines,
    ::testing::Values(
        HeaderCase{"OneStyle", [](DocumentSettings& s) { s.styles[0] = WindingStyle::Close; },
                   "# winding style: P1=密绕\n"},
        HeaderCase{"StylesInWindingOrder",
                   [](DocumentSettings& s) { s.styles[2] = WindingStyle::Layered; s.styles[0] = WindingStyle::Close; },
                   "# winding style: P1=密绕,S2=层绕\n"},
        HeaderCase{"ClosePacking", [](DocumentSettings& s) { s.closePacking = 0.9; }, "# close packing: 0.9\n"},
        HeaderCase{"Direction", [](DocumentSettings& s) { s.counterClockwise = true; }, "# winding direction: 逆时针\n"},
        HeaderCase{"FinishColours",
                   [](DocumentSettings& s) { s.finishColours[1] = "黑"; s.finishColours[7] = "黄绿"; },
                   "# finish colour: S1=黑,S7=黄绿\n"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct RefusedCase {
    const char* name;
    // Without a line break, as the test adds it.
    std::string line;
    std::string why;  // in the message
};

class CardHeaderRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(CardHeaderRefused, NamesTheLine) {
    DesignSheet design;
    CostSheet cost;
    DesignFileInfo info;
    // The case's line sits between the format line and a valid field line, which is why the
    // expected line number is 2 for every case.
    const auto error = readDesignFile("# ei-design 3\n" + GetParam().line + "\ncboU2=12\n", design, cost, info);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, 2);
    // Finding the prefix at position 0 with rfind means that the message starts with it.
    EXPECT_EQ(error->message.rfind("第 2 行", 0), 0u) << error->message;
    EXPECT_NE(error->message.find(GetParam().why), std::string::npos) << error->message;
    EXPECT_EQ(design.text(designField("cboU2")), DesignSheet().text(designField("cboU2")));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, CardHeaderRefused,
    ::testing::Values(
        RefusedCase{"UnknownStyle", "# winding style: P1=乱绕", "的绕法 “乱绕” 不是 层绕、密绕 之一"},
        RefusedCase{"AutoIsNotWritten", "# winding style: P1=自动", "不是 层绕、密绕 之一"},
        RefusedCase{"UnknownWinding", "# winding style: S8=密绕", "的绕组 “S8” 不是 P1、S1 至 S7 之一"},
        RefusedCase{"RepeatedWinding", "# winding style: S1=密绕,S1=层绕", "重复了绕组 S1"},
        RefusedCase{"NoEquals", "# finish colour: S1", "不是 “绕组=内容” 的形式"},
        RefusedCase{"EmptyColour", "# finish colour: S1=", "的引线颜色是空的"},
        RefusedCase{"UnknownDirection", "# winding direction: 左", "的绕向 “左” 不是 顺时针、逆时针 之一"},
        RefusedCase{"PackingAboveOne", "# close packing: 1.2", "的密绕系数 “1.2” 不是 0.5 至 1 的数"},
        RefusedCase{"PackingNoNumber", "# close packing: 密", "的密绕系数 “密” 不是 0.5 至 1 的数"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(CardHeaderLines, AColourThatWouldSplitItsLineIsNotWritten) {
    DesignSheet design;
    CostSheet cost;
    DesignFileInfo info;
    // A comma separates the entries of the colour line. Written out, this would give S1=黑,白, and
    // the second entry would have no equals sign, a form the NoEquals case shows to be refused.
    info.documents.finishColours[1] = "黑,白";
    const DesignFileText written = designFileText(design, cost, info);
    ASSERT_TRUE(written.error);
    // The message has to say which winding end holds the colour, as there is no file line to point
    // at when writing fails.
    EXPECT_NE(written.error->message.find("S1 止端"), std::string::npos) << written.error->message;
    EXPECT_TRUE(written.text.empty());
}

}  // namespace
}  // namespace ei::testing
