// The design file: both sheets and the filled-in marks survive a round trip
// whatever a field holds; a bad file is refused naming its line and leaves
// the sheets as they were.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "files/design_file.h"
#include "sheets/text_rules.h"

namespace ei {
namespace {

// What one design file holds, kept together so that a test can copy it as a snapshot and compare
// it later with expectSame.
struct Sheets {
    DesignSheet design;
    CostSheet cost;
    DesignFileInfo info;
};

// Returns a value, so it can't use ASSERT, which needs a void function. A write error is recorded
// as a failure and the test goes on with whatever text came back.
std::string fileText(const Sheets& s) {
    const DesignFileText t = designFileText(s.design, s.cost, s.info);
    EXPECT_FALSE(t.error) << t.error->message;
    return t.text;
}

// Every field of both sheets, every option and every mark as in `a`.
void expectSame(const Sheets& a, const Sheets& b) {
    // Field ids are taken to be the positions in fields(), counted from 0. Both sides are the same
    // sheet type, so one count serves for both.
    for (std::size_t i = 0; i < a.design.fields().size(); ++i) {
        const auto id = static_cast<FieldId>(i);
        EXPECT_EQ(a.design.text(id), b.design.text(id)) << a.design.fieldSpec(id).name;
    }
    for (std::size_t i = 0; i < a.cost.fields().size(); ++i) {
        const auto id = static_cast<FieldId>(i);
        EXPECT_EQ(a.cost.text(id), b.cost.text(id)) << "[cost] " << a.cost.fieldSpec(id).name;
        EXPECT_EQ(a.cost.isFilledIn(id), b.cost.isFilledIn(id)) << "[cost] " << a.cost.fieldSpec(id).name;
    }
    // The info is compared member by member. A member added to DesignFileInfo has to be listed
    // here too, or the round-trip tests will not notice that it got lost.
    EXPECT_EQ(a.info.orderId, b.info.orderId);
    EXPECT_EQ(a.info.verdict, b.info.verdict);
    EXPECT_EQ(a.info.quoteEarlier, b.info.quoteEarlier);
    // Goes through operator== and not EXPECT_EQ, so a failure reports that the settings differ but
    // not which one.
    EXPECT_TRUE(a.info.documents == b.info.documents);
    EXPECT_TRUE(a.info.dataSet == b.info.dataSet);
    EXPECT_EQ(a.info.typedPrices, b.info.typedPrices);
    EXPECT_EQ(a.info.chosen, b.info.chosen);
    EXPECT_EQ(a.info.resultsCurrent, b.info.resultsCurrent);
}

// A text that the reader could take for part of the file's own syntax, or that careless trimming
// or escaping would change.
struct HostileText {
    const char* name;
    const char* text;
};

class DesignFileRoundTrip : public ::testing::TestWithParam<HostileText> {};

// The text goes into a text field, a list field and a price on each sheet,
// including fields whose names both sheets have (txtRO, txtd10).
TEST_P(DesignFileRoundTrip, EveryFieldKeepsItsText) {
    Sheets a;
    // The result of find is dereferenced unchecked, so a name listed here must exist on that
    // sheet.
    for (const char* name : {"Text15", "cboU2", "txtRO", "txtd10", "Text3"})
        a.design.setText(*a.design.find(name), GetParam().text);
    for (const char* name : {"txtX1", "cboX9", "txtRO", "txtd10"}) a.cost.setText(*a.cost.find(name), GetParam().text);
    a.design.select(designOption("opt9"));
    a.design.select(designOption("opt12"));
    // The marks go on fields whose text was left alone above, which shows that a mark is kept
    // apart from any change of text.
    a.cost.setFilledIn(*a.cost.find("txtX2"), true);
    a.cost.setFilledIn(*a.cost.find("txtX8"), true);
    a.info.orderId = "5f0c8a9e-2b1d-4c7e-9a3f-6d2e1b0c4a71";

    Sheets b;
    const auto error = readDesignFile(fileText(a), b.design, b.cost, b.info);
    ASSERT_FALSE(error) << error->message;
    expectSame(a, b);
}

INSTANTIATE_TEST_SUITE_P(Texts, DesignFileRoundTrip,
                         ::testing::Values(HostileText{"Empty", ""}, HostileText{"Chinese", "明远电子 王工"},
                                           HostileText{"SpacesAtBothEnds", "  12 V  "},
                                           HostileText{"OnlySpaces", "   "}, HostileText{"EqualsSigns", "a=b==c="},
                                           HostileText{"HashFirst", "# not a comment"},
                                           HostileText{"CostSectionLine", "[cost]"}, HostileText{"Brackets", "[a]"},
                                           HostileText{"Backslashes", "C:\\订单\\n\\\\"}, HostileText{"Tab", "a\tb"},
                                           HostileText{"HeaderLookalike", "# order: x"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DesignFile, DefaultSheetsRoundTripAndStartWithTheFormatLine) {
    Sheets a;
    const std::string text = fileText(a);
    // With no data set, no chosen fields and no mark of current results, the writer stays at
    // version 3.
    EXPECT_EQ(text.rfind("# ei-design 3\n", 0), 0u);
    EXPECT_NE(text.find("\n[cost]\n"), std::string::npos);
    Sheets b;
    // Gives the target a value that differs from the default, so that the reader has to put the
    // default back and can't pass by leaving the field alone.
    b.design.setText(designField("cboU2"), "99");
    ASSERT_FALSE(readDesignFile(text, b.design, b.cost, b.info));
    expectSame(a, b);
}

TEST(DesignFile, ARunnerSheetWithoutHeaderStillOpens) {
    Sheets s;
    // Mixes what such a file may contain: a comment in place of the format line, an empty line,
    // and one line that ends in a carriage return and a line feed. An option is chosen by naming
    // its group, here FrameS11, on the left.
    const auto error =
        readDesignFile("# a sheet of the runner\ncboU2=12\n\nFrameS11=opt8\r\n", s.design, s.cost, s.info);
    ASSERT_FALSE(error) << error->message;
    EXPECT_EQ(s.design.text(designField("cboU2")), "12");
    EXPECT_TRUE(s.design.isSelected(designOption("opt8")));
}

struct DataSetCase {
    const char* name;
    // Name and version share one line of the form name (version v). The name 厂甲 (version 2) with
    // version 12 gives 厂甲 (version 2) (version 12), so the reader must split at the last such
    // mark; splitting at the first would cut the name short.
    DataSetRef dataSet;
};

class DesignFileDataSet : public ::testing::TestWithParam<DataSetCase> {};

// The data set that priced the order and the prices the user typed come back
// as written, in a file of version 4; the name may hold the line's own
// brackets.
TEST_P(DesignFileDataSet, RoundTripsInVersionFour) {
    Sheets a;
    a.info.dataSet = GetParam().dataSet;
    a.info.typedPrices = {costField("txtV3"), costField("txtX12")};
    // A filled-in mark on a field that is not among the typed prices, so that mixing up the two
    // lists would show.
    a.cost.setFilledIn(*a.cost.find("txtG12"), true);
    const std::string text = fileText(a);
    EXPECT_EQ(text.rfind("# ei-design 4\n", 0), 0u) << text;
    Sheets b;
    const auto error = readDesignFile(text, b.design, b.cost, b.info);
    ASSERT_FALSE(error) << error->message;
    // Has to stop the test on failure, because the next lines dereference the data set. They
    // compare its parts one by one to print the values that differ.
    ASSERT_TRUE(b.info.dataSet);
    EXPECT_EQ(b.info.dataSet->name, GetParam().dataSet.name);
    EXPECT_EQ(b.info.dataSet->version, GetParam().dataSet.version);
    expectSame(a, b);
}

INSTANTIATE_TEST_SUITE_P(Names, DesignFileDataSet,
                         ::testing::Values(DataSetCase{"Chinese", {"厂甲", "3"}},
                                           DataSetCase{"VersionInTheName", {"厂甲 (version 2)", "12"}},
                                           DataSetCase{"BracketsAndSpaces", {" a) (b ", "2026-12 (b)"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DesignFile, ADataSetWithALineBreakIsNotWritten) {
    Sheets a;
    // Written as it stands, the name would end its line early and the rest would read as an order
    // line of its own.
    a.info.dataSet = DataSetRef{"厂甲\n# order: x", "3"};
    const DesignFileText t = designFileText(a.design, a.cost, a.info);
    ASSERT_TRUE(t.error);
    EXPECT_NE(t.error->message.find("厂甲"), std::string::npos) << t.error->message;
    // On an error the text is empty, so a caller can't save half a file by mistake.
    EXPECT_TRUE(t.text.empty());
}

struct OrderHead {
    const char* name;
    const char* verdict;
    bool quoteEarlier;
};

class DesignFileHead : public ::testing::TestWithParam<OrderHead> {};

// The verdict of the last press and the mark of a quote for an earlier design
// come back as they were written, the cost fields untouched.
TEST_P(DesignFileHead, VerdictAndQuoteMarkRoundTrip) {
    Sheets a;
    a.info.orderId = "0b5e3c1a-7d2f-4e8a-9c6b-1f4d2a7e5c30";
    a.info.verdict = GetParam().verdict;
    a.info.quoteEarlier = GetParam().quoteEarlier;
    a.cost.setText(*a.cost.find("txtQ5"), "27.85");
    const std::string text = fileText(a);
    // Comparing two truth values covers both directions: the line is there when the mark is set
    // and missing when it is not.
    EXPECT_EQ(text.find("# quote: earlier design\n") != std::string::npos, GetParam().quoteEarlier);
    Sheets b;
    // The target starts with a stale verdict and the opposite mark. Where the file has no quote
    // line, or the verdict is empty, the reader must reset the old value and not keep it.
    b.info.verdict = "stale";
    b.info.quoteEarlier = !GetParam().quoteEarlier;
    const auto error = readDesignFile(text, b.design, b.cost, b.info);
    ASSERT_FALSE(error) << error->message;
    expectSame(a, b);
}

INSTANTIATE_TEST_SUITE_P(Heads, DesignFileHead,
                         ::testing::Values(OrderHead{"Fits", "能绕下", false},
                                           OrderHead{"DoesNotFitEarlierQuote", "绕不下", true},
                                           OrderHead{"TooHot", "温升超过150度计算停止", false},
                                           OrderHead{"NoPressEarlierQuote", "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The version follows from the newest feature used: 3 with none, 4 with a data set, 5 with chosen
// fields or current results. A file with a data set and chosen fields is therefore 5, and chosen
// fields without a data set also give 5.
struct ChoicesCase {
    const char* name;
    std::vector<FieldId> chosen;
    bool resultsCurrent;
    bool withDataSet;
    int version;  // of the file written
};

class DesignFileChoices : public ::testing::TestWithParam<ChoicesCase> {};

// The fields a press chose and the mark of current results come back as
// written; only a file with either line is of version 5, so that a file
// without them reads in the program before.
TEST_P(DesignFileChoices, RoundTripInTheVersionTheyNeed) {
    Sheets a;
    // The two fields get values in every case, also where they are not chosen, since being chosen
    // is a mark beside the value and not the value itself.
    a.design.setText(designField("TxtEI"), "48");
    a.design.setText(designField("txtd20"), "0.57");
    a.info.chosen = GetParam().chosen;
    a.info.resultsCurrent = GetParam().resultsCurrent;
    if (GetParam().withDataSet) a.info.dataSet = DataSetRef{"厂甲", "3"};
    const std::string text = fileText(a);
    // The line break belongs to the comparison; without it a version 50 would pass for 5.
    EXPECT_EQ(text.rfind("# ei-design " + std::to_string(GetParam().version) + "\n", 0), 0u) << text;
    EXPECT_EQ(text.find("# results: current\n") != std::string::npos, GetParam().resultsCurrent);
    Sheets b;
    // A leftover choice and the opposite mark, which a file without those lines must clear.
    b.info.chosen = {designField("txtH")};
    b.info.resultsCurrent = !GetParam().resultsCurrent;
    const auto error = readDesignFile(text, b.design, b.cost, b.info);
    ASSERT_FALSE(error) << error->message;
    expectSame(a, b);
}

INSTANTIATE_TEST_SUITE_P(
    Heads, DesignFileChoices,
    ::testing::Values(ChoicesCase{"Neither", {}, false, false, 3},
                      ChoicesCase{"NeitherWithDataSet", {}, false, true, 4},
                      ChoicesCase{"ChosenCoreAndWire", {designField("TxtEI"), designField("txtd20")}, false, false, 5},
                      ChoicesCase{"ResultsCurrent", {}, true, false, 5},
                      ChoicesCase{"BothWithDataSet", {designField("txtW1")}, true, true, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignFile, TheChosenLineNamesTheFieldsInItsOrder) {
    Sheets a;
    // The names are expected in the order of this vector, separated by single spaces, so the
    // writer may not sort them.
    a.info.chosen = {designField("TxtEI"), designField("txtH"), designField("txtd10")};
    EXPECT_NE(fileText(a).find("\n# chosen: TxtEI txtH txtd10\n"), std::string::npos) << fileText(a);
}

TEST(DesignFile, AVersionOneFileOpensWithoutAVerdict) {
    Sheets s;
    // Values from an earlier file. Version 1 text brings neither line, so opening it must clear
    // both, or the verdict of one order would show up on another.
    s.info.verdict = "能绕下";
    s.info.quoteEarlier = true;
    const auto error = readDesignFile("# ei-design 1\n# order: 0b5e3c1a-7d2f-4e8a-9c6b-1f4d2a7e5c30\ncboU2=12\n",
                                      s.design, s.cost, s.info);
    ASSERT_FALSE(error) << error->message;
    EXPECT_EQ(s.info.orderId, "0b5e3c1a-7d2f-4e8a-9c6b-1f4d2a7e5c30");
    EXPECT_EQ(s.info.verdict, "");
    EXPECT_FALSE(s.info.quoteEarlier);
}

// Each setting of the documents is written only when it is not its default,
// comes back as written, and a file of version 2 opens with the defaults.
TEST(DesignFile, DocumentSettingsRoundTripWhenNotTheirDefault) {
    Sheets a;
    EXPECT_EQ(fileText(a).find("# layer tape"), std::string::npos);
    // The colon and space keep this search apart from the insulation class line, which starts with
    // the same word.
    EXPECT_EQ(fileText(a).find("# insulation: "), std::string::npos);
    a.info.documents.layerTape = 0.03;
    a.info.documents.tightness = 0.8;
    a.info.documents.insulationClass = 3;  // F
    a.info.documents.ambient = 55;
    a.info.documents.validityDays = 60;
    a.info.documents.insulationType = InsulationType::Reinforced;
    const std::string text = fileText(a);
    // These are the exact texts expected: the class is written as its letter and the insulation
    // type as its Chinese name, while the numbers carry no trailing zeros.
    for (const char* line : {"# layer tape: 0.03\n", "# tightness: 0.8\n", "# insulation class: F\n", "# ambient: 55\n",
                             "# validity: 60\n", "# insulation: 加强绝缘\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // The margin was not changed, so no line for it may appear among the others.
    EXPECT_EQ(text.find("# margin"), std::string::npos);
    Sheets b;
    ASSERT_FALSE(readDesignFile(text, b.design, b.cost, b.info));
    expectSame(a, b);
    // Reads into the same target, which still holds the settings of the first file. The defaults
    // expected next can come about only if the reader resets what the new text does not mention.
    ASSERT_FALSE(readDesignFile("# ei-design 2\ncboU2=12\n", b.design, b.cost, b.info));
    EXPECT_TRUE(b.info.documents == DocumentSettings{});
}

struct PartNumbers {
    const char* name;
    std::string part, customer;
    std::vector<std::string> lines;  // the header lines written
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PartNumbers. Without it a failing case would be printed as raw bytes.
void PrintTo(const PartNumbers& c, std::ostream* os) { *os << c.name; }

class DesignFilePartNumbers : public ::testing::TestWithParam<PartNumbers> {};

// 本厂料号 and 客户料号 come back as typed, each written only when not empty.
TEST_P(DesignFilePartNumbers, RoundTripWhenTyped) {
    Sheets a;
    a.info.documents.partNumber = GetParam().part;
    a.info.documents.customerPartNumber = GetParam().customer;
    const std::string text = fileText(a);
    std::vector<std::string> written;
    // The search text is the common end of both labels, so one loop collects the factory's line
    // and the customer's in the order of the file. Moving on by one character after a match keeps
    // the loop from finding the same place again.
    for (std::size_t at = 0; (at = text.find("part number: ", at)) != std::string::npos; ++at) {
        // Steps back from the match to the start of its line. Were there no line break before it,
        // rfind would give npos, and adding 1 wraps that to 0, the start of the text.
        const std::size_t start = text.rfind('\n', at) + 1;
        written.push_back(text.substr(start, text.find('\n', at) - start));
    }
    // Whole lines are compared, so a lost space at the end of a number, as in the last case,
    // counts as a difference.
    EXPECT_EQ(written, GetParam().lines);
    Sheets b;
    // Must be replaced in every case, also by an empty number when the file has no such line.
    b.info.documents.partNumber = "earlier";
    const auto error = readDesignFile(text, b.design, b.cost, b.info);
    ASSERT_FALSE(error) << error->message;
    EXPECT_EQ(b.info.documents.partNumber, GetParam().part);
    EXPECT_EQ(b.info.documents.customerPartNumber, GetParam().customer);
    expectSame(a, b);
}

INSTANTIATE_TEST_SUITE_P(Typed, DesignFilePartNumbers,
                         ::testing::Values(PartNumbers{"None", "", "", {}},
                                           PartNumbers{"OursOnly", "EI48-0012", "", {"# part number: EI48-0012"}},
                                           PartNumbers{"TheirsOnly", "", "C 778", {"# customer part number: C 778"}},
                                           PartNumbers{
                                               "BothWithSigns",
                                               "变压器-48/A # 1",
                                               " x: y ",
                                               {"# part number: 变压器-48/A # 1", "# customer part number:  x: y "}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DesignFile, APartNumberWithALineBreakIsNotWritten) {
    Sheets s;
    s.info.documents.customerPartNumber = "C-1\n# order: x";
    const DesignFileText t = designFileText(s.design, s.cost, s.info);
    ASSERT_TRUE(t.error);
    // The message uses the label of the customer's number, so the user can tell which of the two
    // numbers to correct.
    EXPECT_NE(t.error->message.find("客户料号"), std::string::npos) << t.error->message;
    EXPECT_TRUE(t.text.empty());
}

TEST(DesignFile, ALineBreakInAFieldIsNotWritten) {
    Sheets s;
    // Put on the cost sheet, where the second half would otherwise become a line of its own
    // without an equals sign.
    s.cost.setText(*s.cost.find("txtX3"), "1\n2");
    const DesignFileText t = designFileText(s.design, s.cost, s.info);
    ASSERT_TRUE(t.error);
    EXPECT_NE(t.error->message.find("换行"), std::string::npos) << t.error->message;
    EXPECT_TRUE(t.text.empty());
}

struct BadFile {
    const char* name;
    std::string text;
    int line;  // the line the message names; 0: the file as a whole
};

class DesignFileRefused : public ::testing::TestWithParam<BadFile> {};

TEST_P(DesignFileRefused, NamesTheLineAndChangesNothing) {
    Sheets s;
    s.design.setText(designField("cboU2"), "36");
    s.cost.setFilledIn(*s.cost.find("txtX1"), true);
    s.info.orderId = "kept";
    // A full copy, taken before the call, against which every field, mark and setting is compared.
    const Sheets before = s;
    const auto error = readDesignFile(GetParam().text, s.design, s.cost, s.info);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, GetParam().line);
    if (GetParam().line > 0) {
        EXPECT_EQ(error->message.rfind("第 " + std::to_string(GetParam().line) + " 行", 0), 0u) << error->message;
    }
    expectSame(before, s);
}

const std::string kGoodHead = "# ei-design 1\ncboU2=12\n";

// Several cases use names that exist but do not belong: opt12 is an option, though not of
// FrameS11, and txtPm is refused where TxtEI is accepted. NewerVersion has to be raised when the
// format gets a version 6. In the last case the field's text alone fills the size limit, so the
// head and the name push the file over it.
INSTANTIATE_TEST_SUITE_P(
    Files, DesignFileRefused,
    ::testing::Values(BadFile{"UnknownField", kGoodHead + "cboU99=1\n", 3},
                      BadFile{"CostFieldInDesignPart", kGoodHead + "txtX1=5\n", 3},
                      BadFile{"DesignFieldInCostPart", kGoodHead + "[cost]\ncboU2=5\n", 4},
                      BadFile{"OptionNotInItsGroup", kGoodHead + "FrameS11=opt12\n", 3},
                      BadFile{"NoEqualsSign", kGoodHead + "cboU3 12\n", 3},
                      BadFile{"EmptyName", kGoodHead + "=12\n", 3},
                      BadFile{"SecondCostSection", kGoodHead + "[cost]\n[cost]\n", 4},
                      BadFile{"NewerVersion", "# ei-design 6\ncboU2=12\n", 1},
                      BadFile{"ChosenResult", "# ei-design 5\n# chosen: TxtEI txtPm\n", 2},
                      BadFile{"ChosenUnknown", "# ei-design 5\n# chosen: txtZZ\n", 2},
                      BadFile{"DataSetWithoutVersion", "# ei-design 4\n# data-set: 厂甲\n", 2},
                      BadFile{"DataSetEmptyVersion", "# ei-design 4\n# data-set: 厂甲 (version )\n", 2},
                      BadFile{"DataSetWithoutName", "# ei-design 4\n# data-set:  (version 3)\n", 2},
                      BadFile{"UnknownTypedPrice", "# ei-design 4\n# typed: txtV3 txtZZ\n", 2},
                      BadFile{"LayerTapeNoNumber", "# ei-design 3\n# layer tape: 厚\n", 2},
                      BadFile{"TightnessAboveOne", "# ei-design 3\n# tightness: 1.2\n", 2},
                      BadFile{"BuildLimitZero", "# ei-design 3\n# build limit: 0\n", 2},
                      BadFile{"ValidityNotWhole", "# ei-design 3\n# validity: 7.5\n", 2},
                      BadFile{"UnknownClass", "# ei-design 3\n# insulation class: C\n", 2},
                      BadFile{"UnknownInsulation", "# ei-design 3\n# insulation: 双重\n", 2},
                      BadFile{"UnknownFilledPrice", "# ei-design 1\n# filled: txtX1 txtZZ\n", 2},
                      BadFile{"OverOneMebibyte", kGoodHead + "Text15=" + std::string(kDesignFileMaxSize, 'x') + "\n",
                              0}),
    [](const auto& info) { return std::string(info.param.name); });

// The rules every text keeps on its way into a sheet. A refused file names
// the line and the field or order id; an accepted one reads and is written
// back in the program's own form.
struct InputRuleCase {
    const char* name;
    std::string text;
    int refusedLine;    // 0: accepted
    std::string named;  // what the message names; for an accepted file, the order id as read
};

class DesignFileInputRules : public ::testing::TestWithParam<InputRuleCase> {};

TEST_P(DesignFileInputRules, RefusesNamingLineAndFieldOrReadsAsWritten) {
    const InputRuleCase& c = GetParam();
    Sheets s;
    const Sheets before = s;
    const auto error = readDesignFile(c.text, s.design, s.cost, s.info);
    // Refused and accepted texts share this test. The refused branch returns early, because the
    // checks below it hold only for a sheet that was read.
    if (c.refusedLine > 0) {
        ASSERT_TRUE(error);
        EXPECT_EQ(error->line, c.refusedLine);
        EXPECT_EQ(error->message.rfind("第 " + std::to_string(c.refusedLine) + " 行", 0), 0u) << error->message;
        EXPECT_NE(error->message.find(c.named), std::string::npos) << error->message;
        expectSame(before, s);
        return;
    }
    ASSERT_FALSE(error) << error->message;
    // Every accepted case must therefore contain cboU2=12.
    EXPECT_EQ(s.design.text(designField("cboU2")), "12");
    EXPECT_EQ(s.info.orderId, c.named);
    const std::string written = fileText(s);
    EXPECT_EQ(written.rfind("# ei-design 3\n", 0), 0u);  // no byte-order mark; no data set, so version 3
    // An accepted text without an order has no id to look for, and an empty one would search for a
    // line that is not expected.
    if (!c.named.empty()) {
        EXPECT_NE(written.find("\n# order: " + c.named + "\n"), std::string::npos) << written;
    }
}

// The same id as the lower-case one expected in the last case: the reader accepts capitals and
// stores small letters, which are also what gets written back.
const std::string kUuidUpper = "5F0C8A9E-2B1D-4C7E-9A3F-6D2E1B0C4A71";

// Texts with a NUL are built with an explicit length, 11 and 6 bytes, because a plain literal
// would end at the NUL. Byte C3 announces a second byte that 28 cannot be, and C0 AF is a longer
// form than UTF-8 allows. A carriage return is refused inside a field, yet accepted right before
// the line feed, as the last case shows.
INSTANTIATE_TEST_SUITE_P(
    Texts, DesignFileInputRules,
    ::testing::Values(InputRuleCase{"Nul", kGoodHead + std::string("Text15=a\0b\n", 11), 3, "NUL"},
                      InputRuleCase{"NulInAComment", kGoodHead + std::string("# a\0b\n", 6), 3, "NUL"},
                      InputRuleCase{"InvalidUtf8", kGoodHead + "Text15=\xC3\x28\n", 3, "UTF-8"},
                      InputRuleCase{"OverlongUtf8", kGoodHead + "Text15=\xC0\xAF\n", 3, "UTF-8"},
                      InputRuleCase{"CarriageReturnInAField", kGoodHead + "[cost]\ntxtX3=1\r2\n", 4, "txtX3"},
                      InputRuleCase{"FieldOverTheLimit",
                                    kGoodHead + "Text15=" + std::string(kFieldMaxBytes + 1, 'x') + "\n", 3, "Text15"},
                      InputRuleCase{"OrderIdASpace", "# ei-design 1\n# order:  \ncboU2=12\n", 2, "订单号"},
                      InputRuleCase{"OrderIdVeryLong",
                                    "# ei-design 1\n# order: " + std::string(300000, 'a') + "\ncboU2=12\n", 2,
                                    "订单号"},
                      InputRuleCase{"OrderIdWithoutDashes",
                                    "# ei-design 1\n# order: 5f0c8a9e2b1d4c7e9a3f6d2e1b0c4a71\ncboU2=12\n", 2,
                                    "订单号"},
                      InputRuleCase{"ByteOrderMark", "\xEF\xBB\xBF" + kGoodHead, 0, ""},
                      InputRuleCase{"UpperCaseUuid", "# ei-design 1\n# order: " + kUuidUpper + "\ncboU2=12\r\n", 0,
                                    "5f0c8a9e-2b1d-4c7e-9a3f-6d2e1b0c4a71"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every field of both sheets full to the limit still makes a file that reads;
// a byte more is not written.
TEST(DesignFile, BothSheetsFullToTheFieldLimitStayUnderTheFileLimit) {
    Sheets a;
    const std::string full(kFieldMaxBytes, 'x');
    // The casts give both pointers one type, which the braced list needs; the two sheet types
    // alone would not agree on one.
    for (SheetRecord* sheet : {static_cast<SheetRecord*>(&a.design), static_cast<SheetRecord*>(&a.cost)}) {
        for (std::size_t i = 0; i < sheet->fields().size(); ++i) {
            const auto id = static_cast<FieldId>(i);
            // An option group takes one of its options and not free text, so it is left as it is.
            if (sheet->fieldSpec(id).kind != FieldKind::OptionGroup) sheet->setText(id, full);
        }
    }
    // Marks every cost field, which makes the list of filled-in names as long as it can be.
    for (std::size_t i = 0; i < a.cost.fields().size(); ++i) a.cost.setFilledIn(static_cast<FieldId>(i), true);
    a.info.orderId = "5f0c8a9e-2b1d-4c7e-9a3f-6d2e1b0c4a71";
    const std::string text = fileText(a);
    // Depends on the number of fields: adding fields or raising the field limit can push a full
    // file past the size the reader accepts, so this comparison guards both constants together.
    EXPECT_LE(text.size(), kDesignFileMaxSize);
    Sheets b;
    const auto error = readDesignFile(text, b.design, b.cost, b.info);
    ASSERT_FALSE(error) << error->message;
    expectSame(a, b);

    // One field grows by a single byte while the rest stay at the limit, so the refusal is due to
    // that field.
    a.design.setText(designField("Text15"), full + "x");
    // Calls the writer directly, because fileText would record the expected error as a failure.
    const DesignFileText over = designFileText(a.design, a.cost, a.info);
    ASSERT_TRUE(over.error);
    // The limit is spelled out here as a number, so a change of kFieldMaxBytes has to be followed
    // by hand.
    EXPECT_NE(over.error->message.find("4096"), std::string::npos) << over.error->message;
}

}  // namespace
}  // namespace ei
