// eicalc and design files: the [cost] part of the input fills the cost sheet,
// --save writes both sheets after the run, and an output file that cannot be
// written ends the run with status 1.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/eicalc_fixture.h"
#include "files/design_file.h"
#include "files/text_file.h"

namespace ei {
namespace {

using namespace eicalc_test;

// A fresh path in /tmp, removed with the object.
struct TempPath {
    TempPath() {
        char name[] = "/tmp/eicalc_save_XXXXXX";
        const int fd = mkstemp(name);
        close(fd);
        path = name;
    }
    ~TempPath() { std::remove(path.c_str()); }
    std::string path;
};

struct ReadBack {
    DesignSheet design;
    CostSheet cost;
    DesignFileInfo info;
};

ReadBack readBack(const std::string& path) {
    ReadBack r;
    const TextFileRead file = readTextFile(path, kDesignFileMaxSize);
    EXPECT_FALSE(file.error) << *file.error;
    const auto error = readDesignFile(file.text, r.design, r.cost, r.info);
    EXPECT_FALSE(error) << error->message;
    return r;
}

void expectRecordIs(const SheetRecord& record, const std::map<std::string, std::string>& section) {
    ASSERT_EQ(section.size(), record.fields().size());
    for (const auto& [name, text] : section) {
        const auto id = record.find(name);
        ASSERT_TRUE(id) << name;
        EXPECT_EQ(record.text(*id), text) << name;
    }
}

TEST(EicalcDesignFile, SaveWritesBothSheetsAsPrinted) {
    TempPath saved;
    const std::string input =
        "# ei-design 1\n# order: 0b7e3c1a-5d2f-4e8b-9c6a-1f2e3d4c5b6a\ncboU2=12\nText3=王 = 工 "
        "#1\n[cost]\ntxtY4=0.3\ncboX9=1.7\n";
    const EicalcRun r = eicalc(withDate({"--cost", "--save", saved.path}), input);
    ASSERT_EQ(r.status, 0) << r.err;
    const ReadBack file = readBack(saved.path);
    expectRecordIs(file.design, r.values("sheet"));
    expectRecordIs(file.cost, r.values("cost"));
    EXPECT_EQ(file.info.orderId, "0b7e3c1a-5d2f-4e8b-9c6a-1f2e3d4c5b6a");
    EXPECT_EQ(r.values("sheet").at("Text3"), "王 = 工 #1");

    // Without --cost the cost sheet is saved as it was read, not computed.
    const EicalcRun plain = eicalc(withDate({"--save", saved.path}), input);
    ASSERT_EQ(plain.status, 0) << plain.err;
    const ReadBack uncomputed = readBack(saved.path);
    EXPECT_EQ(uncomputed.cost.text(costField("txtY4")), "0.3");
    EXPECT_EQ(uncomputed.cost.text(costField("txtQ5")), "0");
}

// A priced order run again without --cost: the quote stays current while the
// presses give the design it priced, and is marked once a step changes it.
TEST(EicalcDesignFile, SavedQuoteIsMarkedWhenALaterPressChangesTheDesign) {
    TempPath priced, edit;
    ASSERT_EQ(eicalc(withDate({"--cost", "--save", priced.path}), "TxtEI=66\ntxtH=32\n").status, 0);
    EXPECT_EQ(readBack(priced.path).info.verdict, "能绕下");
    EXPECT_FALSE(readBack(priced.path).info.quoteEarlier);
    { std::ofstream(edit.path) << "txtH=45\n"; }
    const std::string pricedFile = readTextFile(priced.path, kDesignFileMaxSize).text;
    for (const bool changed : {false, true}) {
        TempPath saved;
        std::vector<std::string> args = withDate({"--save", saved.path});
        if (changed) args.insert(args.end(), {"--then", edit.path});
        ASSERT_EQ(eicalc(args, pricedFile).status, 0);
        const ReadBack file = readBack(saved.path);
        EXPECT_EQ(file.info.quoteEarlier, changed);
        EXPECT_EQ(file.cost.text(costField("txtQ5")), readBack(priced.path).cost.text(costField("txtQ5")));
    }
}

// The window's marks of the program's choices and of current results are
// read, and not written again: the runner's presses need not keep them.
TEST(EicalcDesignFile, SaveWritesNoChoicesOrCurrentResults) {
    TempPath saved;
    const EicalcRun r = eicalc(withDate({"--save", saved.path}),
                               "# ei-design 5\n# chosen: TxtEI txtH\n# results: current\nTxtEI=48\ntxtH=23.5\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string text = readTextFile(saved.path, kDesignFileMaxSize).text;
    EXPECT_EQ(text.rfind("# ei-design 3\n", 0), 0u) << text.substr(0, 200);
    EXPECT_EQ(text.find("# chosen:"), std::string::npos);
    EXPECT_EQ(text.find("# results:"), std::string::npos);
}

TEST(EicalcDesignFile, CostPartOfTheInputIsPriced) {
    // No design (U1 = 0 stops): the quote is Int((1 + 0.3 + 0.2) × 100 + 5) × 0.01 × (1 + 1.7).
    const EicalcRun r = eicalc(withDate({"--cost"}), "cboU1=0\n[cost]\ntxtY4=0.3\ntxtV3=0.2\ncboX9=1.7\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NEAR(std::stod(r.values("cost").at("txtQ5")), 1.55 * 2.7, 1e-9);
}

TEST(EicalcDesignFile, FilledInMarkOfThePriceIsHonouredAndKept) {
    // The same price, once marked as filled in from the table, once typed.
    const std::string body = "[cost]\ntxtX1=99\n";
    TempPath saved;
    const EicalcRun marked =
        eicalc(withDate({"--cost", "--save", saved.path}), "# ei-design 1\n# filled: txtX1\n" + body);
    const EicalcRun typed = eicalc(withDate({"--cost"}), body);
    ASSERT_EQ(marked.status, 0) << marked.err;
    ASSERT_EQ(typed.status, 0) << typed.err;
    EXPECT_EQ(typed.values("cost").at("txtX1"), "99");
    EXPECT_NE(marked.values("cost").at("txtX1"), "99");  // the table's price for the primary's wire
    EXPECT_TRUE(readBack(saved.path).cost.isFilledIn(costField("txtX1")));
}

TEST(EicalcDesignFile, UnwritableOutputExitsOneAndSaysWhy) {
    TempPath file;  // a regular file: nothing can be created below it
    for (const std::string& out : {file.path + "/order.eis", std::string("/dev/full")}) {
        const EicalcRun r = eicalc(withDate({"--save", out}), "cboU2=12\n");
        EXPECT_EQ(r.status, 1) << out;
        EXPECT_NE(r.err.find(out), std::string::npos) << r.err;
        EXPECT_NE(r.out.find("[sheet]"), std::string::npos) << out;  // the run's output still comes
    }
}

TEST(EicalcDesignFile, BadSaveArgumentOrInputExitsTwo) {
    {
        std::istringstream in;
        std::ostringstream out, err;
        EXPECT_EQ(runEicalc({"--save"}, in, out, err), 2);
        EXPECT_NE(err.str().find("usage: eicalc"), std::string::npos) << err.str();
    }
    TempPath saved;
    const std::string old = "# an old file\n";
    { std::ofstream(saved.path) << old; }
    for (const std::string& input : {std::string("cboU2=12\n[cost]\ncboU2=12\n"), std::string("cboU2=\xff\n")}) {
        const EicalcRun r = eicalc(withDate({"--save", saved.path}), input);
        EXPECT_EQ(r.status, 2) << input;
        EXPECT_EQ(r.err.rfind("eicalc: -: ", 0), 0u) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(readTextFile(saved.path, 1024).text, old);  // nothing written
    }
}

}  // namespace
}  // namespace ei
