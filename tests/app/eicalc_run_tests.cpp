// The eicalc runner's contract: arguments, sheet input, sections of the
// output in their order, and the exit status.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/eicalc_fixture.h"
#include "app/eicalc_run.h"
#include "support/case_names.h"

#include <QDate>
#include <QLocale>

namespace ei {
namespace {

using namespace eicalc_test;

TEST(Eicalc, StartSheetSectionsInOrder) {
    const EicalcRun r = eicalc(withDate({}));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.names(), (std::vector<std::string>{"outcome", "prompts", "surface", "sheet", "module1"}));
    EXPECT_EQ(r.section("outcome"), std::vector<std::string>{"能绕下"});
    EXPECT_TRUE(r.section("prompts").empty());
    EXPECT_EQ(r.section("surface"), std::vector<std::string>{"能绕下"});
    const auto sheet = r.values("sheet");
    EXPECT_EQ(sheet.at("txtP2"), "0.9");
    EXPECT_EQ(sheet.at("TxtEI"), "35");
    EXPECT_EQ(sheet.at("txtH"), "13.5");
    EXPECT_EQ(sheet.at("txtG11"), "0.077");
    EXPECT_EQ(sheet.at("txtRO"), kDate);
    EXPECT_EQ(sheet.at("txtW1"), sheet.at("TextN1"));
    EXPECT_EQ(sheet.at("Frame1"), "opt14");  // option groups by their selected option
    // Every field, in record order: the first and the last of the record.
    const auto lines = r.section("sheet");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().rfind("Text15=", 0), 0u);
    EXPECT_EQ(lines.back(), "TextN12=");
    // Module1: nineteen values in its own order, d90 before d80.
    std::vector<std::string> names;
    for (const std::string& line : r.section("module1")) names.push_back(line.substr(0, line.find('=')));
    EXPECT_EQ(names, (std::vector<std::string>{"Gc", "d10", "d20", "d30", "d40", "d50", "d60", "d90", "d80", "H", "EI",
                                               "G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8"}));
    const auto m = r.values("module1");
    EXPECT_EQ(m.at("Gc"), "0.077");
    EXPECT_EQ(m.at("H"), "13.5");
    EXPECT_EQ(m.at("EI"), "35");
    EXPECT_EQ(m.at("d10"), sheet.at("txtd10"));
    EXPECT_EQ(m.at("G2"), sheet.at("txtG2"));
    EXPECT_EQ(m.at("d30"), "0");
}

TEST(Eicalc, AllSectionsInOrder) {
    const EicalcRun r = eicalc(withDate({"--trace", "--cost"}), "FrameQ2=opt12\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.names(), (std::vector<std::string>{"outcome", "prompts", "surface", "sheet", "module1", "listing",
                                                   "writes", "cost"}));
    const auto listing = r.section("listing");
    ASSERT_FALSE(listing.empty());
    EXPECT_EQ(listing.front(), kDate);
}

// The winding card comes last; after a press that did not fit, one line says why.
TEST(Eicalc, CardComesLastOrSaysWhyThereIsNone) {
    const EicalcRun fits = eicalc(withDate({"--cost", "--card"}));
    EXPECT_EQ(fits.status, 0) << fits.err;
    ASSERT_FALSE(fits.names().empty());
    EXPECT_EQ(fits.names().back(), "card");
    const auto card = fits.section("card");
    ASSERT_GE(card.size(), 4u);
    EXPECT_EQ(card[0], "绕线工艺单");
    EXPECT_NE(card[3].find("1. P1 "), std::string::npos) << card[3];

    const EicalcRun noFit = eicalc(withDate({"--card"}), "TxtEI=41\ntxtH=16.5\ncboU2=12\ncboI2=0.4\ntxtd20=0.45\n");
    EXPECT_EQ(noFit.status, 0) << noFit.err;
    EXPECT_EQ(noFit.names().back(), "card");
    EXPECT_EQ(noFit.section("card"), std::vector<std::string>{"没有绕线工艺单：结论是 “绕不下”，不是 “能绕下”"});

    const EicalcRun stopped = eicalc(withDate({"--card"}), "cboF1=0\n");
    EXPECT_EQ(stopped.section("card"), std::vector<std::string>{"没有绕线工艺单：计算停止：工作频率必须大于 0。"});
}

TEST(Eicalc, TraceListsEveryWrite) {
    const EicalcRun r = eicalc(withDate({"--trace"}));
    EXPECT_EQ(r.status, 0) << r.err;
    const auto writes = r.section("writes");
    ASSERT_GE(writes.size(), 5u);
    EXPECT_EQ(writes[0], "txtP2=0.9");
    EXPECT_EQ(writes[1], "TxtEI=35");
    EXPECT_EQ(writes[2], "txtH=13.5");
    EXPECT_EQ(writes.back(), std::string("txtRO=") + kDate);
}

TEST(Eicalc, SecondPressAsksNothingAndChoosesNoWire) {
    const EicalcRun once = eicalc(withDate({"--trace"}));
    const EicalcRun twice = eicalc(withDate({"--presses", "2", "--trace"}));
    EXPECT_EQ(twice.status, 0) << twice.err;
    EXPECT_EQ(twice.section("outcome"), std::vector<std::string>{"能绕下"});
    EXPECT_TRUE(twice.section("prompts").empty());
    EXPECT_EQ(twice.section("surface"), (std::vector<std::string>{"能绕下", "能绕下"}));
    const auto firstWrites = once.section("writes");
    const auto allWrites = twice.section("writes");
    ASSERT_GT(allWrites.size(), firstWrites.size());
    EXPECT_EQ(std::vector<std::string>(allWrites.begin(), allWrites.begin() + firstWrites.size()), firstWrites);
    for (std::size_t i = firstWrites.size(); i < allWrites.size(); ++i) {
        const std::string& w = allWrites[i];
        EXPECT_NE(w.rfind("txtNpp=", 0), 0u) << w;
        EXPECT_NE(w.rfind("txtNaa=", 0), 0u) << w;
        EXPECT_NE(w.rfind("TxtEI=", 0), 0u) << w;
    }
    EXPECT_EQ(twice.values("sheet").at("TxtEI"), "35");
    EXPECT_EQ(twice.values("sheet").at("txtd10"), once.values("sheet").at("txtd10"));
}

TEST(Eicalc, AnswersThePromptsInOrder) {
    const EicalcRun r = eicalc(withDate({"--answer", "20"}), "TxtEI=41\ntxtH=0\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.section("prompts"), std::vector<std::string>{"输入铁芯迭厚 H=(13.5,16.5,20,24.5,26.5)"});
    EXPECT_EQ(r.values("sheet").at("txtH"), "20");
    EXPECT_EQ(r.values("module1").at("H"), "20");
    const auto outcome = r.section("outcome");
    ASSERT_EQ(outcome.size(), 1u);
    EXPECT_NE(outcome[0].rfind("stopped: ", 0), 0u) << outcome[0];

    const EicalcRun bigSmall = eicalc(withDate({"--answer", "7.4", "--answer", "5.5"}), "FrameS31=opt10\n");
    EXPECT_EQ(bigSmall.section("prompts"), (std::vector<std::string>{"胶芯绕线宽度(mm)", "胶芯绕线深度(mm)"}));
    EXPECT_EQ(bigSmall.section("outcome"), std::vector<std::string>{"能绕下"});
}

TEST(Eicalc, CancelledPromptStopsAndStillRuns) {
    const EicalcRun r = eicalc(withDate({}), "TxtEI=41\ntxtH=0\n");
    EXPECT_EQ(r.status, 0) << r.err;
    const auto outcome = r.section("outcome");
    ASSERT_EQ(outcome.size(), 1u);
    EXPECT_EQ(outcome[0].rfind("stopped: ", 0), 0u) << outcome[0];
    EXPECT_GT(outcome[0].size(), std::string("stopped: ").size());
    EXPECT_EQ(r.section("prompts"), std::vector<std::string>{"输入铁芯迭厚 H=(13.5,16.5,20,24.5,26.5)"});
    const auto sheet = r.values("sheet");
    EXPECT_EQ(sheet.at("txtH"), "0");
    EXPECT_EQ(sheet.at("txtRO"), "");
    EXPECT_EQ(sheet.at("TextN1"), "0");
}

struct BadSheet {
    const char* name;
    const char* sheet;
    const char* line;
};

class EicalcBadSheet : public ::testing::TestWithParam<BadSheet> {};

TEST_P(EicalcBadSheet, ExitTwoNamingTheLineNothingComputed) {
    const EicalcRun r = eicalc(withDate({}), GetParam().sheet);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(GetParam().line), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("[outcome]"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("[sheet]"), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(BadSheets, EicalcBadSheet,
                         ::testing::Values(BadSheet{"UnknownField", "cboU2=12\ntxtFoo=1\n", "txtFoo=1"},
                                           BadSheet{"NoEqualsSign", "cboU2 12\n", "cboU2 12"},
                                           BadSheet{"UnknownOption", "FrameS11=opt99\n", "FrameS11=opt99"}),
                         testing::ByName());

struct BadArguments {
    const char* name;
    std::vector<std::string> args;
};

class EicalcBadOption : public ::testing::TestWithParam<BadArguments> {};

TEST_P(EicalcBadOption, ExitTwo) {
    const EicalcRun r = eicalc(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(r.err.empty());
    EXPECT_EQ(r.out.find("[outcome]"), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(BadArgumentLists, EicalcBadOption,
                         ::testing::Values(BadArguments{"UnknownFlag", {"--bogus", "-"}},
                                           BadArguments{"ZeroPresses", {"--presses", "0", "-"}},
                                           BadArguments{"PressesInWords", {"--presses", "two", "-"}},
                                           BadArguments{"PressesWithoutCount", {"--presses"}},
                                           BadArguments{"AnswerWithoutText", {"--answer"}},
                                           BadArguments{"DateWithoutText", {"--date"}},
                                           BadArguments{"TwoSheets", {"a.sheet", "b.sheet"}},
                                           BadArguments{"PdfWithoutFile", {"--pdf"}},
                                           // no PDF writer: eicalc built without the windows
                                           BadArguments{"PdfWithoutWriter", {"--pdf", "out.pdf", "-"}},
                                           BadArguments{"MissingFile", {"/nonexistent/dir/none.sheet"}}),
                         testing::ByName());

TEST(Eicalc, ReadsASheetFile) {
    char path[] = "/tmp/eicalc_test_XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    {
        std::ofstream file(path);
        file << "# two secondaries\ncboU2=12\ncboI2=0.5\ncboU3= 5 \ncboI3=0.2\n";
    }
    const EicalcRun r = eicalc({"--date", kDate, path});
    std::remove(path);
    EXPECT_EQ(r.status, 0) << r.err;
    const auto sheet = r.values("sheet");
    EXPECT_EQ(sheet.at("cboU3"), " 5 ");  // the text as it follows "="
    EXPECT_EQ(sheet.at("txtP2"), "7");
    EXPECT_NE(sheet.at("TextR3"), "");
}

TEST(Eicalc, CostSection) {
    const EicalcRun empty = eicalc(withDate({"--cost"}), "cboU1=0\n");  // stopped: Module1 stays empty
    EXPECT_EQ(empty.status, 0) << empty.err;
    EXPECT_EQ(empty.values("cost").at("txtQ5"), "2.625");

    const EicalcRun r = eicalc(withDate({"--cost"}));
    EXPECT_EQ(r.status, 0) << r.err;
    const auto cost = r.values("cost");
    const auto m = r.values("module1");
    EXPECT_EQ(cost.at("txtG11"), m.at("Gc"));
    EXPECT_EQ(cost.at("txtd10"), m.at("d10"));
    EXPECT_EQ(cost.at("txtG2"), m.at("G2"));
    EXPECT_EQ(cost.at("TxtEI"), "35");
    EXPECT_EQ(cost.at("txtRO"), kDate);
    // The core alone adds Int(8 × 7.7 + 0.5) × 0.01 = 0.62 to the 1.05 of the empty design.
    EXPECT_GT(std::stod(cost.at("txtQ5")), (1.05 + 0.62) * 2.5 - 1e-9);
    EXPECT_NE(cost.at("txtJ1"), "");
    EXPECT_NE(cost.at("txtJ2"), "");
    EXPECT_EQ(cost.at("txtJ3"), "");
}

// ------------------------------------------------ --then: edits typed between presses

// An edits file that lives as long as the test.
struct EditsFile {
    explicit EditsFile(const std::string& text) {
        char pattern[] = "/tmp/ei-then-XXXXXX";
        const int fd = ::mkstemp(pattern);
        path = pattern;
        ::close(fd);
        std::ofstream(path) << text;
    }
    ~EditsFile() { std::remove(path.c_str()); }
    std::string path;
};

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

// A step that types nothing is one more press: every section as with
// --presses 2, the cost sheet too although it is priced twice.
TEST(EicalcThen, AnEmptyStepIsOneMorePress) {
    const EditsFile nothing("# no edits\n");
    for (const char* sheet : {"", "cboU2=12\ncboI2=1\ncboU3=5\ncboI3=0.2\n", "TxtEI=48\ncboU2=12\ncboI2=1.2\n"}) {
        const EicalcRun stepped =
            eicalc(withDate({"--cost", "--trace", "--answer", "26.5", "--then", nothing.path}), sheet);
        const EicalcRun pressed = eicalc(withDate({"--cost", "--trace", "--answer", "26.5", "--presses", "2"}), sheet);
        ASSERT_EQ(stepped.status, 0) << stepped.err;
        EXPECT_EQ(stepped.out, pressed.out) << sheet;
        EXPECT_EQ(stepped.err, pressed.err) << sheet;
    }
}

// Typed texts are not writes; the press after them computes the new load,
// and the answers go on in order across the presses.
TEST(EicalcThen, EditsAreTypedThenPressed) {
    const EditsFile newLoad("cboU2=24\ncboI2=0.2\ntxtH=0\n");
    const EicalcRun r = eicalc(withDate({"--trace", "--answer", "26.5", "--answer", "30", "--then", newLoad.path}),
                               "TxtEI=48\ncboU2=12\ncboI2=1.2\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.section("prompts").size(), 2u);
    const auto sheet = r.section("sheet");
    EXPECT_TRUE(contains(sheet, "cboU2=24"));
    EXPECT_TRUE(contains(sheet, "txtH=30"));  // the second answer
    const auto writes = r.section("writes");
    EXPECT_FALSE(contains(writes, "cboU2=24"));
    EXPECT_TRUE(contains(writes, "txtH=26.5"));
    EXPECT_TRUE(contains(writes, "txtH=30"));
    EXPECT_TRUE(contains(writes, "txtP2=4.8"));  // 24 V × 0.2 A
}

TEST(EicalcThen, ABadEditsFileIsABadCommand) {
    const EditsFile unknown("cboU99=1\n");
    EXPECT_EQ(eicalc(withDate({"--then", unknown.path}), "").status, 2);
    EXPECT_EQ(eicalc(withDate({"--then", "/nonexistent/edits"}), "").status, 2);
    EXPECT_EQ(eicalc(withDate({"--then"}), "").status, 2);
}

// Without --date the sheet and the cost sheet take today's long date of the
// locale, Chinese when the locale is C, like the windows.
TEST(Eicalc, DateOfTheLocaleWhenNotGiven) {
    const QDate today = QDate::currentDate();
    const char* const days[] = {"一", "二", "三", "四", "五", "六", "日"};
    const std::string chinese = std::to_string(today.year()) + "年" + std::to_string(today.month()) + "月" +
                                std::to_string(today.day()) + "日星期" + days[today.dayOfWeek() - 1];
    const QLocale german(QLocale::German, QLocale::Germany);
    const std::pair<QLocale, std::string> cases[] = {
        {QLocale::c(), chinese},
        {german, german.toString(today, QLocale::LongFormat).toStdString()},
    };
    const QLocale saved = QLocale::system();
    for (const auto& [locale, expected] : cases) {
        QLocale::setDefault(locale);
        const EicalcRun r = eicalc({"--cost", "-"});
        EXPECT_EQ(r.values("sheet").at("txtRO"), expected) << locale.name().toStdString();
        EXPECT_EQ(r.values("cost").at("txtRO"), expected) << locale.name().toStdString();
    }
    QLocale::setDefault(saved);
}

// --pdf hands the writer the sheets as the run left them: the surface, the
// listing of the last press, the cost sheet only with --cost; a writer that
// fails makes the exit status 1 after the sections.
TEST(Eicalc, PdfGetsTheRunsSheets) {
    for (const bool cost : {false, true}) {
        std::vector<std::string> args = {"--presses", "2", "--pdf", "order.pdf"};
        if (cost) args.push_back("--cost");
        std::istringstream in("FrameQ2=opt12\n");
        std::ostringstream out, err;
        RunDocument seen;
        std::vector<std::string> surface;
        const int status = runEicalc(withDate(args), in, out, err, [&](const RunDocument& d, std::ostream& why) {
            seen = d;
            for (const auto& line : d.surface) surface.push_back(line.first);
            EXPECT_EQ(d.sheet->text(designField("txtRO")), kDate);
            why << "cannot write order.pdf\n";
            return false;
        });
        EicalcRun r{status, out.str(), err.str()};
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("cannot write order.pdf"), std::string::npos);
        EXPECT_EQ(seen.path, "order.pdf");
        EXPECT_EQ(surface, r.section("surface"));
        EXPECT_EQ(seen.surfaceFontSize, 10);
        const std::vector<std::string> printed = r.section("listing");
        ASSERT_FALSE(seen.listing.empty());
        ASSERT_EQ(printed.size(), 2 * seen.listing.size());  // two presses, two listings
        EXPECT_TRUE(std::equal(seen.listing.begin(), seen.listing.end(), printed.end() - seen.listing.size()));
        EXPECT_EQ(seen.cost != nullptr, cost);
    }
}

}  // namespace
}  // namespace ei
