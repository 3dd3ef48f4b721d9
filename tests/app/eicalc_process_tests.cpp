// eicalc as a process, in a folder of its own: it never crashes, refuses
// what it cannot open or read whole, refuses flags a command does not take,
// and does every output it can, telling each failure.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ei {
namespace {

namespace fs = std::filesystem;

struct ProcessCase {
    const char* name;
    std::vector<std::string> args;
    const char* standardInput;  // a path in the folder; nullptr: /dev/null
    int status;
    std::vector<std::string> said;        // each on standard error
    std::vector<std::string> written;     // files there after the run
    std::vector<std::string> notWritten;  // files not there
    bool needsQt = false;                 // --pdf or --archive must work
    bool quiet = false;                   // nothing at all on standard error
};

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder holding a design file S, a folder, a file that is no archive and
// an edits file with a NUL byte.
class EicalcProcess : public ::testing::TestWithParam<ProcessCase> {
protected:
    void SetUp() override {
        char name[] = "/tmp/eicalc_process_XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
        std::ofstream(dir / "S") << "# ei-design 1\ncboU2=12\n";
        fs::create_directory(dir / "adir");
        std::ofstream(dir / "bad.sqlite") << "no archive\n";
        std::ofstream(dir / "nul.sheet", std::ios::binary) << std::string("Text15=a\0b\n", 11);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs eicalc in the folder, without the runtime folder that Qt would
    // note the lack of; the exit status as the shell tells it (128 + signal).
    int run(const ProcessCase& c) {
        std::string command = "cd '" + dir.string() + "' && env -u XDG_RUNTIME_DIR '" EICALC_PATH "'";
        for (const std::string& arg : c.args) command += " '" + arg + "'";
        command += std::string(" <") + (c.standardInput ? c.standardInput : "/dev/null") + " >out 2>err";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path dir;
};

TEST_P(EicalcProcess, ExitsWithItsStatusSayingWhatFailed) {
    const ProcessCase& c = GetParam();
#ifndef EICALC_HAS_QT
    if (c.needsQt) GTEST_SKIP() << "eicalc built without the windows and the archive";
#endif
    const int status = run(c);
    const std::string err = fileText(dir / "err");
    EXPECT_EQ(status, c.status) << err;
    if (c.quiet) {
        EXPECT_EQ(err, "");
    }
    for (const std::string& text : c.said) EXPECT_NE(err.find(text), std::string::npos) << text << " in: " << err;
    for (const std::string& file : c.written) EXPECT_TRUE(fs::is_regular_file(dir / file)) << file;
    for (const std::string& file : c.notWritten) EXPECT_FALSE(fs::exists(dir / file)) << file;
}

const std::vector<ProcessCase> kCases = {
    {"StorePdfAndSaveInOneRun",
     {"--archive", "a.sqlite", "--pdf", "a.pdf", "--save", "a.eis", "S"},
     nullptr,
     0,
     {},
     {"a.sqlite", "a.pdf", "a.eis"},
     {},
     true,
     true},
    {"SaveWhereNoFileCanBeMade",
     {"--save", "/proc/version", "S"},
     nullptr,
     1,
     {"/proc/version", "文件系统不允许在文件夹 /proc 里新建文件"},
     {},
     {}},
    {"DirectoryAsSheet", {"adir"}, nullptr, 2, {"cannot open adir"}, {}, {}},
    {"ProcessMemoryAsSheet", {"/proc/self/mem"}, nullptr, 2, {"cannot open /proc/self/mem"}, {}, {}},
    {"DirectoryOnStandardInput", {"-"}, "adir", 2, {"cannot open -"}, {}, {}},
    {"DirectoryAsThen", {"--then", "adir", "S"}, nullptr, 2, {"cannot open adir"}, {}, {}},
    {"EndlessThenRefusedBySize", {"--then", "/dev/zero", "S"}, nullptr, 2, {"/dev/zero", "1 MiB"}, {}, {}},
    {"NulInThen", {"--then", "nul.sheet", "--save", "x.eis", "S"}, nullptr, 2, {"第 1 行", "Text15"}, {}, {"x.eis"}},
    {"DateOverTheFieldLimit", {"--date", std::string(5000, 'x'), "S"}, nullptr, 2, {"--date", "4096"}, {}, {}},
    {"MorePressesThanAThousand", {"--presses", "1001", "S"}, nullptr, 2, {"1000"}, {}, {}},
    {"ListWithSave", {"--archive", "a.sqlite", "--list", "--save", "x.eis"}, nullptr, 2, {"--save"}, {}, {"x.eis"}},
    {"ListWithMissingThen", {"--archive", "a.sqlite", "--list", "--then", "missing"}, nullptr, 2, {"--then"}, {}, {}},
    {"ExploreWithArchive", {"--explore", "--archive", "a.sqlite", "S"}, nullptr, 2, {"--archive"}, {}, {"a.sqlite"}},
    {"ExploreWithSave", {"--explore", "--save", "x.eis", "S"}, nullptr, 2, {"--save"}, {}, {"x.eis"}},
    {"BadArchiveDoesNotStopSave",
     {"--archive", "bad.sqlite", "--save", "keep.eis", "S"},
     nullptr,
     1,
     {"bad.sqlite"},
     {"keep.eis"},
     {},
     true},
    {"FailingPdfDoesNotStopArchiveAndSave",
     {"--pdf", "nodir/a.pdf", "--archive", "a.sqlite", "--save", "keep.eis", "S"},
     nullptr,
     1,
     {"a.pdf"},
     {"a.sqlite", "keep.eis"},
     {},
     true},
    {"EveryFailureTold",
     {"--pdf", "nodir/a.pdf", "--archive", "bad.sqlite", "--save", "nodir/keep.eis", "S"},
     nullptr,
     1,
     {"a.pdf", "bad.sqlite", "keep.eis"},
     {},
     {},
     true},
};

INSTANTIATE_TEST_SUITE_P(Runs, EicalcProcess, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ei
