// eicalc --optimise: a sample of its rows, the front's among them, against
// eicalc --cost on the order's sheet with the row's core, B, metal and shape
// typed; the counts on standard error; the flags it refuses.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/number_rules.h"
#include "dataset/csv.h"
#include "eicalc_fixture.h"
#include "explore/optimise_space.h"

namespace ei {
namespace {

using eicalc_test::eicalc;
using eicalc_test::withDate;

// Both sides of the comparison start from this text: it is the input of the --optimise runs and
// the first part of each sheet that rowSheet builds, so a change here reaches both.
constexpr const char* kOrder = "cboU2=12\ncboI2=1\n";

// --optimise takes no date: the sheet from standard input.
std::vector<std::string> fromInput(std::vector<std::string> args) {
    args.push_back("-");
    return args;
}

// The CSV's rows as maps of the header's names.
std::vector<std::map<std::string, std::string>> rowsOf(const std::string& csv) {
    // std::get throws if parseCsv did not return records, so output that is not valid CSV fails
    // the test here.
    const auto parsed = parseCsv(csv);
    const auto& records = std::get<std::vector<CsvRecord>>(parsed);
    std::vector<std::map<std::string, std::string>> rows;
    // Record 0 is the header. The at(c) below throws on a row shorter than the header, while
    // fields beyond the header are ignored.
    for (std::size_t i = 1; i < records.size(); ++i) {
        std::map<std::string, std::string> row;
        for (std::size_t c = 0; c < records[0].fields.size(); ++c) row[records[0].fields[c]] = records[i].fields.at(c);
        rows.push_back(row);
    }
    return rows;
}

// Text that is no number records a failure and counts as 0, so the caller goes on and its other
// checks still report.
double number(const std::string& text) {
    const auto n = parseNumber(text);
    EXPECT_TRUE(n) << text;
    return n.value_or(0);
}

// The order's sheet with the row typed, the twelve fields of 清零 at 0 and
// no copper price typed: priced from the list by the row's wire.
std::string rowSheet(const std::map<std::string, std::string>& row) {
    std::string sheet = kOrder;
    for (const char* cleared :
         {"txtd10", "txtd20", "txtd30", "txtd40", "txtd50", "txtd60", "txtd90", "txtd80", "txtW1"})
        sheet += std::string(cleared) + "=0\n";
    // The row's texts are pasted in unparsed, so the typed run starts from the very digits the CSV
    // printed.
    sheet += "TxtEI=" + row.at("size") + "\ntxtH=" + row.at("stack") + "\ntxtB=" + row.at("B") + "\n";
    // The row carries names, but these sheet fields take the option's text, hence the lookup by
    // name and then the option.
    sheet += "Frame1=" + std::string(metalOption(*metalNamed(row.at("metal")))) + "\n";
    sheet += "FrameS11=" + std::string(shapeOption(*shapeNamed(row.at("shape")))) + "\n";
    return sheet;
}

TEST(EicalcOptimise, SampledRowsAreWhatTheCostSheetGivesForThemTyped) {
    const auto run = eicalc(fromInput({"--optimise", "--shapes", "equal,bigsmall", "--b-step", "0.1"}), kOrder);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = rowsOf(run.out);
    // This must stop the test: with no rows, rows.size() - 1 below would wrap around to a huge
    // index.
    ASSERT_GT(rows.size(), 50u);
    // A set, because the picks overlap: row 0 is listed here and also meets i % 40 == 0. With 100
    // rows the sample is 0, 1, 2, 40, 80 and 99, plus the rows marked as front.
    std::set<std::size_t> sample = {0, 1, 2, rows.size() - 1};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].at("front") == "1" || i % 40 == 0) sample.insert(i);
    }
    bool bigSmall = false;
    for (std::size_t i : sample) {
        const auto& row = rows[i];
        std::vector<std::string> args = {"--cost"};
        // A row with a section is reproduced only if the run is given that section through
        // --answer.
        if (!row.at("section").empty()) {
            args.insert(args.end(), {"--answer", row.at("section")});
            bigSmall = true;
        }
        const auto typed = eicalc(withDate(args), rowSheet(row));
        ASSERT_EQ(typed.status, 0) << typed.err;
        const auto sheet = typed.values("sheet");
        const auto cost = typed.values("cost");
        const std::string at = "row " + std::to_string(i) + " " + row.at("size") + "×" + row.at("stack");
        EXPECT_EQ(row.at("cost"), cost.at("txtQ5")) << at;
        // The sheet has loss only as two parts, so they are added and put through formatDouble to
        // be compared as text.
        EXPECT_EQ(row.at("loss"), formatDouble(number(sheet.at("txtPm")) + number(sheet.at("txtPc")))) << at;
        EXPECT_EQ(row.at("rise"), sheet.at("txtT")) << at;
        EXPECT_EQ(row.at("regulation"), sheet.at("txtU21")) << at;  // one output: S1's is the largest
        EXPECT_EQ(row.at("noload"), sheet.at("txtI7")) << at;
        EXPECT_EQ(row.at("K1"), sheet.at("TextK1")) << at;
        EXPECT_EQ(row.at("K2"), sheet.at("TextK2")) << at;
        // txtG11 is scaled by 1000 to the unit of the other two, so 0.5 counts as 500. The
        // comparison is of text, so the order of the additions matters: another grouping could
        // change the last digit.
        EXPECT_EQ(row.at("weight"), formatDouble(number(sheet.at("txtG11")) * 1000 + number(sheet.at("txtG1")) +
                                                 number(sheet.at("txtG2"))))
            << at;
        const double P2 = number(sheet.at("txtP2"));
        const double loss = number(sheet.at("txtPm")) + number(sheet.at("txtPc"));
        // Worked out again from printed figures, hence the tolerance. With P2 = 90 and a loss of
        // 10 it is 90 / 100 * 100 = 90.
        EXPECT_NEAR(number(row.at("efficiency")), P2 / (P2 + loss) * 100, 1e-9) << at;
        EXPECT_EQ(typed.section("outcome").at(0).find("能绕下") != std::string::npos, true) << at;
    }
    // Without this check a sample with no such row would pass and leave the --answer path
    // untested.
    EXPECT_TRUE(bigSmall) << "no 王字 row in the sample";
}

TEST(EicalcOptimise, TellsTheCountsAndPrintsTheHeaderAloneWhenNothingIsFeasible) {
    // The weight limit of 1 is the one meant to rule out every design that fits; naming efficiency
    // puts that limit in force too, so its count must appear below.
    const auto run = eicalc(fromInput({"--optimise", "--metals", "cu", "--limit", "weight=1,efficiency=50"}), kOrder);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "size,stack,B,metal,shape,section,cost,loss,rise,regulation,efficiency,noload,weight,K1,K2,front\r\n");
    std::map<std::string, long> counts;
    std::istringstream lines(run.err);
    for (std::string line; std::getline(lines, line);) {
        // Each line on standard error has to be name=count, and std::stol throws if the count does
        // not start with a number.
        const auto eq = line.find('=');
        ASSERT_NE(eq, std::string::npos) << line;
        counts[line.substr(0, eq)] = std::stol(line.substr(eq + 1));
    }
    EXPECT_EQ(counts.at("feasible"), 0);
    // Keeps the next check from passing as 0 = 0 - 0.
    EXPECT_GT(counts.at("tried"), 0);
    // Every design that gets past the fit fails on weight: with 100 tried and 30 not fitting,
    // failed-weight must be 70.
    EXPECT_EQ(counts.at("failed-weight"), counts.at("tried") - counts.at("failed-fit"));
    // Rise and regulation were not given to --limit, yet their counts are expected as well.
    for (const char* limit : {"failed-rise", "failed-regulation", "failed-efficiency"})
        EXPECT_TRUE(counts.count(limit)) << limit;
    EXPECT_FALSE(counts.count("failed-noload"));  // not in force
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores; says is a fragment looked for in the error text.
struct RefusedCase {
    const char* name;
    std::vector<std::string> args;
    const char* says;
};

class EicalcOptimiseRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(EicalcOptimiseRefuses, ExitsTwoNamingTheFlag) {
    // The sheet is the same one the runs above accept, so status 2 comes from the flags.
    const auto run = eicalc(fromInput(GetParam().args), kOrder);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().says), std::string::npos) << run.err;
}

// The messages quote the allowed ranges, so moving a bound in the program means changing the text
// here. The B case lies above its range (3 over 2.5), the step case below it (0 under 0.01).
INSTANTIATE_TEST_SUITE_P(
    Flags, EicalcOptimiseRefuses,
    ::testing::Values(
        RefusedCase{"LimitWithoutOptimise", {"--limit", "rise=60"}, "--limit is used only with --optimise"},
        RefusedCase{"CostWithOptimise", {"--optimise", "--cost"}, "--cost cannot be used with --optimise"},
        RefusedCase{"AnswerWithOptimise", {"--optimise", "--answer", "1"}, "--answer cannot be used with --optimise"},
        RefusedCase{"UnknownLimit", {"--optimise", "--limit", "colour=1"}, "--limit: “colour=1” 不是可用的限制"},
        RefusedCase{"LimitNotANumber", {"--optimise", "--limit", "rise=hot"}, "--limit: “rise=hot” 的值不是"},
        RefusedCase{"LayersNotOneOrZero", {"--optimise", "--limit", "layers=2"}, "layers=1 或 layers=0"},
        RefusedCase{"UnknownMetal", {"--optimise", "--metals", "cu,gold"}, "--metals: “gold”"},
        RefusedCase{"UnknownShape", {"--optimise", "--shapes", "round"}, "--shapes: “round”"},
        RefusedCase{"LowestBOutOfRange", {"--optimise", "--b-min", "3"}, "--b-min: “3” 不在 0.5 到 2.5"},
        RefusedCase{"StepOutOfRange", {"--optimise", "--b-step", "0"}, "--b-step: “0” 不在 0.01 到 0.5"},
        RefusedCase{"NoJobs", {"--optimise", "--jobs", "0"}, "--jobs: “0” 不是 1 到"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ei
