// eicalc --explore: the sweep of the sheet as CSV on standard output.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/eicalc_run.h"

namespace ei {
namespace {

std::vector<std::string> csvLines(const std::string& sheet, std::vector<std::string> args, std::string* err = nullptr) {
    std::istringstream in(sheet);
    std::ostringstream out, errors;
    EXPECT_EQ(runEicalc(args, in, out, errors), 0);
    if (err) *err = errors.str();
    std::vector<std::string> lines;
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);) {
        EXPECT_FALSE(line.empty() || line.back() != '\r') << "line without CRLF: " << line;
        if (!line.empty()) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::size_t columns(const std::string& line) {
    return static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1;
}

TEST(EicalcExplore, PrintsOneHeaderAndOneRowPerCoreWithTheAutomaticDesignFirst) {
    struct Case {
        const char* sheet;
        std::size_t rows;
        const char* firstRow;  // its first two cells and the last two
    };
    for (const Case& c : {Case{"", 66, "28,11.5,,次级槽满率超出建议(要求小于0.85)"},
                          Case{"cboU2=24\ncboI2=3\ncboU3=12\ncboI3=1\n", 67, "76.2,40.5,自动,"}}) {
        SCOPED_TRACE(c.sheet);
        const auto lines = csvLines(c.sheet, {"--explore", "--date", "D"});
        ASSERT_EQ(lines.size(), 1 + c.rows);
        EXPECT_EQ(lines[0].substr(0, lines[0].find(',', lines[0].find(',') + 1)), "尺寸EI,迭厚H(mm)");
        EXPECT_EQ(lines[0].substr(lines[0].rfind(',', lines[0].rfind(',') - 1) + 1), "选择,槽满率建议");
        const std::string first = c.firstRow;
        const auto lastTwo = [](const std::string& line) {
            return line.substr(line.rfind(',', line.rfind(',') - 1) + 1);
        };
        EXPECT_EQ(lines[1].substr(0, first.find(',', first.find(',') + 1) + 1),
                  first.substr(0, first.find(',', first.find(',') + 1) + 1));
        EXPECT_EQ(lastTwo(lines[1]), lastTwo(first));
        for (const std::string& line : lines) EXPECT_EQ(columns(line), columns(lines[0])) << line;
    }
}

TEST(EicalcExplore, PrintsOnlyTheCsvAndNoSections) {
    std::string err;
    const auto lines = csvLines("", {"--explore", "--date", "2026年12月22日", "--answer", "26.5"}, &err);
    EXPECT_EQ(err, "");
    for (const std::string& line : lines) EXPECT_NE(line.front(), '[') << line;
}

}  // namespace
}  // namespace ei
