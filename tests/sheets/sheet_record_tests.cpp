// The design sheet record: its fields in sheet order with their defaults,
// option groups, the write listener, and sheet files.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "sheets/design_sheet.h"
#include "sheets/sheet_file.h"

namespace ei {
namespace {

std::string textOf(const DesignSheet& s, std::string_view name) {
    const auto id = s.find(name);
    if (!id) {
        ADD_FAILURE() << "no field " << name;
        return {};
    }
    return s.text(*id);
}

FieldId idOf(const DesignSheet& s, std::string_view name) {
    const auto id = s.find(name);
    EXPECT_TRUE(id) << name;
    return id.value_or(0);
}

std::vector<std::string> allTexts(const SheetRecord& s) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < s.fields().size(); ++i) texts.push_back(s.text(static_cast<FieldId>(i)));
    return texts;
}

// Every field of the sheet, table by table, in the order of the sheet.
const std::vector<std::string_view> kSheetOrder = {
    // head
    "Text15", "Text29", "Text21", "Text3", "Text4", "Text22", "Text23", "txtQ5", "txtRO", "txtP2", "txtG11", "TxtEI",
    "txtH", "txtB", "cboE5", "cboF1", "cboH50", "Combo23", "Combo25", "txtW1", "txtd00",
    // results block
    "txtPm", "txtPc", "txtI7", "txtI1", "txtT", "txtU21", "TextK1", "TextK2",
    // winding table
    "Text5", "cboU1", "cboC11", "txtNpp", "TextN1", "txtd10", "TextR1", "txtG1",
    "Text6", "cboC12", "cboC13", "txtL2", "txtL3", "TextN24",
    "Text7", "Combo2", "TextN34",
    "Text8", "cboU2", "cboI2", "Combo3", "txtNaa", "TextN2", "txtd20", "TextR2", "txtG2", "txtU20", "txtU22",
    "Text9", "cboU3", "cboI3", "Combo16", "txtNbb", "TexTN3", "txtd30", "TextR3", "txtG3", "txtU30", "txtU33",
    "Text10", "cboU4", "cboI4", "Combo17", "txtNcc", "TextN4", "txtd40", "TextR4", "txtG4", "txtU40", "txtU44",
    "Text11", "cboU5", "cboI5", "Combo18", "txtNdd", "TextN5", "txtd50", "TextR5", "txtG5", "txtU50", "txtU55",
    "Text12", "cboU6", "cboI6", "Combo19", "txtNee", "TexTN6", "txtd60", "TextR6", "txtG6", "txtU60", "txtU66",
    "Text13", "cboU7", "cboI11", "Combo20", "txtNff", "TextN7", "txtd80", "TextR7", "txtG7", "txtU70", "txtU77",
    "Text114", "cboU8", "cboI12", "Combo21", "txtNgg", "TextN8", "txtd90", "TextR8", "txtG8", "txtU80", "txtU88",
    // option groups
    "Frame1", "FrameH18", "FrameW11", "FrameH22", "FrameQ2", "FrameS31", "FrameS11",
    // outside the visible area
    "Combo4", "Combo24", "txtH50", "Text2", "TextN12"};

TEST(DesignSheetRecord, EveryFieldInSheetOrder) {
    const DesignSheet s;
    ASSERT_EQ(s.fields().size(), kSheetOrder.size());
    for (std::size_t i = 0; i < kSheetOrder.size(); ++i) {
        EXPECT_EQ(s.fieldSpec(static_cast<FieldId>(i)).name, kSheetOrder[i]) << "position " << i;
    }
}

TEST(DesignSheetRecord, DefaultsAtStart) {
    const DesignSheet s;
    const std::vector<std::pair<std::string_view, std::string_view>> defaults = {
        {"TxtEI", "0"}, {"txtH", "0"}, {"txtB", "0"}, {"txtW1", "0"}, {"txtd00", "2.12"},
        {"cboU1", "220"}, {"cboU2", "9"}, {"cboI2", "0.1"}, {"cboE5", "15"}, {"cboF1", "50"},
        {"cboH50", "50"}, {"Combo23", "0.5"}, {"Combo25", "QZ-1"}, {"Text29", "03/04/08"}, {"Text21", "10000"},
        {"Text23", "03/04/28"}, {"Text3", ""}, {"txtQ5", "0"}, {"txtRO", ""}, {"txtP2", ""}, {"txtG11", ""},
        {"TextN1", "0"}, {"TextN2", ""}, {"TextR1", ""}, {"txtG1", ""}, {"txtPm", ""}, {"txtT", ""},
        {"TextK1", ""}, {"txtU20", "0"}, {"txtU22", "0"}, {"txtU80", "0"}, {"txtU88", "0"},
        {"Text5", "P1"}, {"Text6", "P2"}, {"Text7", "P3"}, {"Text8", "S1"}, {"Text114", "S7"},
        {"cboC11", "红"}, {"Combo3", "红"}, {"Combo16", "蓝"}, {"Combo21", "蓝"},
        {"Combo4", "开放"}, {"Combo24", "开放"}, {"txtH50", "50"}, {"Text2", ""}, {"TextN12", ""}};
    for (const auto& [name, text] : defaults) EXPECT_EQ(textOf(s, name), text) << name;
    for (auto name : {"txtd10", "txtd20", "txtd30", "txtd40", "txtd50", "txtd60", "txtd80", "txtd90"})
        EXPECT_EQ(textOf(s, name), "0") << name;
    for (auto name : {"txtNpp", "txtNaa", "txtNbb", "txtNcc", "txtNdd", "txtNee", "txtNff", "txtNgg"})
        EXPECT_EQ(textOf(s, name), "1") << name;
    for (auto name : {"cboU3", "cboU4", "cboU5", "cboU6", "cboU7", "cboU8", "cboI3", "cboI4", "cboI5", "cboI6",
                      "cboI11", "cboI12"})
        EXPECT_EQ(textOf(s, name), "0") << name;
    for (auto option : {"opt14", "opt3", "Opt6", "Opt21", "opt13", "opt11", "opt7"}) {
        EXPECT_TRUE(s.isSelected(*s.groupOfOption(option), option)) << option;
    }
    for (auto option : {"opt15", "opt16", "opt4", "Opt5", "Opt22", "opt12", "opt10", "opt8", "opt9"}) {
        EXPECT_FALSE(s.isSelected(*s.groupOfOption(option), option)) << option;
    }
}

TEST(DesignSheetRecord, KindsAndLists) {
    const DesignSheet s;
    EXPECT_EQ(s.fieldSpec(idOf(s, "cboE5")).kind, FieldKind::List);
    const auto regulation = s.fieldSpec(idOf(s, "cboE5")).items;
    EXPECT_EQ(std::vector<std::string_view>(regulation.begin(), regulation.end()),
              (std::vector<std::string_view>{"10", "15", "20", "25", "30"}));
    const auto frequency = s.fieldSpec(idOf(s, "cboF1")).items;
    EXPECT_EQ(std::vector<std::string_view>(frequency.begin(), frequency.end()),
              (std::vector<std::string_view>{"50", "60"}));
    EXPECT_EQ(s.fieldSpec(idOf(s, "Text8")).kind, FieldKind::RowLabel);
    EXPECT_EQ(s.fieldSpec(idOf(s, "txtd20")).kind, FieldKind::Text);
    EXPECT_EQ(s.fieldSpec(idOf(s, "txtd20")).role, FieldRole::Both);
    EXPECT_EQ(s.fieldSpec(idOf(s, "txtPm")).role, FieldRole::Result);
    EXPECT_EQ(s.fieldSpec(idOf(s, "Text15")).role, FieldRole::Note);
    const auto shapes = s.fieldSpec(idOf(s, "FrameS11")).items;
    EXPECT_EQ(s.fieldSpec(idOf(s, "FrameS11")).kind, FieldKind::OptionGroup);
    EXPECT_EQ(std::vector<std::string_view>(shapes.begin(), shapes.end()),
              (std::vector<std::string_view>{"opt7", "opt8", "opt9"}));
}

TEST(DesignSheetRecord, TypedTextOutsideTheListIsKept) {
    DesignSheet s;
    s.setText(idOf(s, "cboE5"), "13");
    EXPECT_EQ(textOf(s, "cboE5"), "13");
}

TEST(DesignSheetRecord, SelectDeselectsOnlyWithinTheGroup) {
    DesignSheet s;
    const FieldId shape = *s.groupOfOption("opt9");
    EXPECT_EQ(shape, idOf(s, "FrameS11"));
    s.select(shape, "opt9");
    EXPECT_TRUE(s.isSelected(shape, "opt9"));
    EXPECT_FALSE(s.isSelected(shape, "opt7"));
    EXPECT_FALSE(s.isSelected(shape, "opt8"));
    EXPECT_TRUE(s.isSelected(designOption("opt9")));
    // The other groups keep their selection.
    EXPECT_TRUE(s.isSelected(designOption("opt11")));
    EXPECT_TRUE(s.isSelected(designOption("opt14")));
    s.select(designOption("opt8"));
    EXPECT_TRUE(s.isSelected(designOption("opt8")));
    EXPECT_FALSE(s.isSelected(designOption("opt9")));
    EXPECT_FALSE(s.groupOfOption("opt99"));
    EXPECT_EQ(*s.groupOfOption("Opt22"), idOf(s, "FrameH22"));
}

TEST(DesignSheetRecord, WriteListenerSeesEveryWrite) {
    DesignSheet s;
    std::vector<std::pair<FieldId, std::string>> seen;
    s.setWriteListener([&](FieldId id, const std::string& text) { seen.emplace_back(id, text); });
    s.setText(idOf(s, "txtP2"), "0.9");
    s.select(designOption("opt12"));
    s.setText(idOf(s, "txtP2"), "0.9");  // also a write of the same text
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], (std::pair<FieldId, std::string>{idOf(s, "txtP2"), "0.9"}));
    EXPECT_EQ(seen[1], (std::pair<FieldId, std::string>{idOf(s, "FrameQ2"), "opt12"}));
    EXPECT_EQ(seen[2].first, idOf(s, "txtP2"));
    s.setWriteListener({});
    s.setText(idOf(s, "txtP2"), "1");
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(textOf(s, "txtP2"), "1");
}

// ---------------------------------------------------------------- sheet files

SheetFileResult readText(const std::string& file, SheetRecord& sheet) {
    std::istringstream in(file);
    return readSheetFile(in, sheet);
}

TEST(SheetFile, ReadsTextsExactlyAsTheyFollow) {
    DesignSheet t;
    const SheetFileResult ok = readText(
        "# a comment\n"
        "\n"
        "   \r\n"
        "cboU2= 12 \n"
        "Text3=\n"
        "Text15=上海 = 公司\n"
        "#cboU3=99\n"
        "FrameS11=opt9\n"
        "cboI2=0.5\n",
        t);
    ASSERT_TRUE(ok.ok) << ok.error;
    EXPECT_EQ(textOf(t, "cboU2"), " 12 ");
    EXPECT_EQ(textOf(t, "Text3"), "");
    EXPECT_EQ(textOf(t, "Text15"), "上海 = 公司");
    EXPECT_EQ(textOf(t, "cboU3"), "0");
    EXPECT_EQ(textOf(t, "cboI2"), "0.5");
    EXPECT_TRUE(t.isSelected(designOption("opt9")));
    EXPECT_FALSE(t.isSelected(designOption("opt7")));
    // Fields not named keep their defaults.
    EXPECT_EQ(textOf(t, "cboU1"), "220");
    EXPECT_EQ(textOf(t, "txtd00"), "2.12");
}

struct BadFileCase {
    const char* file;
    const char* badLine;
};

class SheetFileError : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(SheetFileError, NamesTheLineAndLeavesTheRecord) {
    DesignSheet s;
    const auto before = allTexts(s);
    const SheetFileResult r = readText(GetParam().file, s);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(GetParam().badLine), std::string::npos) << r.error;
    EXPECT_EQ(allTexts(s), before);  // the good lines before it are not applied either
}

INSTANTIATE_TEST_SUITE_P(Cases, SheetFileError,
                         ::testing::Values(BadFileCase{"cboU2=12\ntxtFoo=1\n", "txtFoo=1"},
                                           BadFileCase{"cboU2=12\nno equals sign\n", "no equals sign"},
                                           BadFileCase{"cboU2=12\n=5\n", "=5"},
                                           BadFileCase{"cboU2=12\nFrameS11=opt14\n", "FrameS11=opt14"},
                                           BadFileCase{"FrameS11=opt9\nopt9\n", "opt9"},
                                           BadFileCase{"cboU2=12\ncbou2=12\n", "cbou2=12"}));

TEST(SheetFile, ErrorGivesTheLineNumber) {
    DesignSheet s;
    const SheetFileResult r = readText("# head\ncboU2=12\n\nbogus=1\n", s);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find('4'), std::string::npos) << r.error;
}

TEST(SheetFile, WriteThenReadGivesTheSameRecord) {
    DesignSheet s;
    s.setText(idOf(s, "cboU2"), " 12 ");
    s.setText(idOf(s, "Text15"), "a=b 公司");
    s.setText(idOf(s, "txtRO"), "");
    s.setText(idOf(s, "Text3"), "#not a comment");
    s.setText(idOf(s, "TxtEI"), "76.2");
    s.select(designOption("opt8"));
    s.select(designOption("Opt22"));
    s.select(designOption("opt16"));
    std::ostringstream out;
    writeSheetFile(out, s);
    // One "name=text" line per field, in record order.
    std::istringstream lines(out.str());
    std::string line;
    std::size_t count = 0;
    while (std::getline(lines, line)) {
        ASSERT_LT(count, kSheetOrder.size());
        EXPECT_EQ(line.substr(0, line.find('=')), kSheetOrder[count]);
        ++count;
    }
    EXPECT_EQ(count, kSheetOrder.size());
    EXPECT_NE(out.str().find("FrameS11=opt8\n"), std::string::npos);

    DesignSheet back;
    const SheetFileResult r = readText(out.str(), back);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(allTexts(back), allTexts(s));
}

}  // namespace
}  // namespace ei
