// eicalc --then: edits typed into the sheet between presses, as a user does.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/eicalc_run.h"

namespace ei {
namespace {

constexpr const char* kDate = "2026年12月22日";

struct ThenRun {
    int status = -1;
    std::string out;
    std::string err;

    // The lines of one section, empty when there is none.
    std::vector<std::string> section(const std::string& name) const {
        std::vector<std::string> lines;
        std::istringstream in(out);
        std::string line;
        bool inside = false;
        while (std::getline(in, line)) {
            if (line.size() > 2 && line.front() == '[' && line.back() == ']') inside = line == "[" + name + "]";
            else if (inside) lines.push_back(line);
        }
        return lines;
    }
};

ThenRun eicalc(std::vector<std::string> args, const std::string& sheet) {
    args.insert(args.begin(), {"--date", kDate});
    args.push_back("-");
    std::istringstream in(sheet);
    std::ostringstream out, err;
    ThenRun r;
    r.status = runEicalc(args, in, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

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
        const ThenRun stepped = eicalc({"--cost", "--trace", "--answer", "26.5", "--then", nothing.path}, sheet);
        const ThenRun pressed = eicalc({"--cost", "--trace", "--answer", "26.5", "--presses", "2"}, sheet);
        ASSERT_EQ(stepped.status, 0) << stepped.err;
        EXPECT_EQ(stepped.out, pressed.out) << sheet;
        EXPECT_EQ(stepped.err, pressed.err) << sheet;
    }
}

// Typed texts are not writes; the press after them computes the new load,
// and the answers go on in order across the presses.
TEST(EicalcThen, EditsAreTypedThenPressed) {
    const EditsFile newLoad("cboU2=24\ncboI2=0.2\ntxtH=0\n");
    const ThenRun r = eicalc({"--trace", "--answer", "26.5", "--answer", "30", "--then", newLoad.path},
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
    EXPECT_EQ(eicalc({"--then", unknown.path}, "").status, 2);
    EXPECT_EQ(eicalc({"--then", "/nonexistent/edits"}, "").status, 2);
    EXPECT_EQ(eicalc({"--then"}, "").status, 2);
}

}  // namespace
}  // namespace ei
