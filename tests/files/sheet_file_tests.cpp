// Sheet files: reading "name=text" lines into a record, refusing a bad line
// before anything is applied, and writing a record back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "files/sheet_file.h"
#include "sheets/design_sheet.h"
#include "sheets/text_rules.h"
#include "support/case_names.h"
#include "support/sheet_fields.h"

namespace ei {
namespace {

using testing::allTexts;
using testing::idOf;
using testing::kDesignSheetOrder;
using testing::textOf;

// Runs the sheet reader and writer on in-memory streams, with each record built fresh so that
// unnamed fields show their defaults. Accepted input is checked for the exact text of its fields.
// Refused input is checked for the error's words and, in the table of bad lines, for a record left
// as it was. The last test sends the writer's output back through the reader, so the two must
// agree on the format.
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
    // The line is cut at its first equals sign and nothing is trimmed: "cboU2= 12 " gives " 12 ",
    // and Text15 keeps its second equals sign.
    EXPECT_EQ(textOf(t, "cboU2"), " 12 ");
    EXPECT_EQ(textOf(t, "Text3"), "");
    EXPECT_EQ(textOf(t, "Text15"), "上海 = 公司");
    // "#cboU3=99" is a comment, so the default stays.
    EXPECT_EQ(textOf(t, "cboU3"), "0");
    EXPECT_EQ(textOf(t, "cboI2"), "0.5");
    EXPECT_TRUE(t.isSelected(designOption("opt9")));
    EXPECT_FALSE(t.isSelected(designOption("opt7")));
    // Fields not named keep their defaults.
    EXPECT_EQ(textOf(t, "cboU1"), "220");
    EXPECT_EQ(textOf(t, "txtd00"), "2.12");
}

struct BadFileCase {
    const char* name;
    // A std::string and not a char pointer, because one row holds a NUL byte.
    std::string file;
    const char* badLine;
};

class SheetFileError : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(SheetFileError, NamesTheLineAndLeavesTheRecord) {
    DesignSheet s;
    // Taken before the read: in nearly every row a valid line comes first, and applying it at once
    // would show up as a difference.
    const auto before = allTexts(s);
    const SheetFileResult r = readText(GetParam().file, s);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(GetParam().badLine), std::string::npos) << r.error;
    EXPECT_EQ(allTexts(s), before);  // the good lines before it are not applied either
}

// The length 20 in the NUL row is 9 bytes for the first line and 11 for the second; without it the
// string would end at the NUL. In the last row, \xC3 opens a two-byte character that \x28 cannot
// finish.
INSTANTIATE_TEST_SUITE_P(
    BadLines, SheetFileError,
    ::testing::Values(BadFileCase{"UnknownField", "cboU2=12\ntxtFoo=1\n", "txtFoo=1"},
                      BadFileCase{"NoEqualsSign", "cboU2=12\nno equals sign\n", "no equals sign"},
                      BadFileCase{"NoName", "cboU2=12\n=5\n", "=5"},
                      BadFileCase{"OptionOfAnotherGroup", "cboU2=12\nFrameS11=opt14\n", "FrameS11=opt14"},
                      BadFileCase{"OptionAlone", "FrameS11=opt9\nopt9\n", "opt9"},
                      BadFileCase{"NameInWrongCase", "cboU2=12\ncbou2=12\n", "cbou2=12"},
                      BadFileCase{"NulInAField", std::string("cboU2=12\nText15=a\0b\n", 20), "Text15"},
                      BadFileCase{"FieldOverTheLimit", "Text15=" + std::string(kFieldMaxBytes + 1, 'x') + "\n",
                                  "Text15"},
                      BadFileCase{"CarriageReturnInAField", "cboU2=12\nText15=a\rb\n", "Text15"},
                      BadFileCase{"NotUtf8", "cboU2=12\nText15=\xC3\x28\n", "UTF-8"}),
    testing::ByName());

TEST(SheetFile, ALeadingByteOrderMarkIsSkipped) {
    DesignSheet s;
    // The mark is a literal of its own because a hex escape takes in every hex digit after it, and
    // the "c" of cboU2 is one.
    const SheetFileResult r = readText(
        "\xEF\xBB\xBF"
        "cboU2=7\n",
        s);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(textOf(s, "cboU2"), "7");
}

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
    // The hash comes after "Text3=", not at the start of the line, so it must read back as text.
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
        // Stops before the index below can run past the table.
        ASSERT_LT(count, kDesignSheetOrder.size());
        EXPECT_EQ(line.substr(0, line.find('=')), kDesignSheetOrder[count]);
        ++count;
    }
    // The loop alone would also accept too few lines.
    EXPECT_EQ(count, kDesignSheetOrder.size());
    EXPECT_NE(out.str().find("FrameS11=opt8\n"), std::string::npos);

    DesignSheet back;
    const SheetFileResult r = readText(out.str(), back);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(allTexts(back), allTexts(s));
}

}  // namespace
}  // namespace ei
