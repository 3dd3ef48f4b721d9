// Whole text files: a failed write leaves the old file as it was and says why.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "sheets/system_reason.h"
#include "sheets/text_file.h"

namespace ei {
namespace {

namespace fs = std::filesystem;

// Saving and reading whole files is tried against real files in a fresh temporary folder per test.
// The fixture makes and removes that folder, and OddFiles reuses it for a table of unusual
// targets. Each row is arranged in the parent, saved over in a forked child and checked in the
// parent once the child has ended. Results cross from the child only through its exit code and the
// files it leaves. An empty result from writeTextFileAtomically means the text was saved;
// otherwise it holds the reason.
class TextFile : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/ei-text-file-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    static std::string contents(const std::string& p) {
        const TextFileRead r = readTextFile(p, 1 << 20);
        EXPECT_FALSE(r.error) << *r.error;
        return r.text;
    }
    // Nothing but the named files is left in the folder: no temporary file.
    void expectOnly(std::size_t count) const {
        // A default-constructed iterator is the end, so the distance is the number of direct
        // entries, subfolders counted as one each.
        EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator())),
                  count);
    }

    fs::path dir;
};

TEST_F(TextFile, WritesAndReplacesWholeFiles) {
    const std::string p = path("订单A.eis");
    ASSERT_FALSE(writeTextFileAtomically(p, "first\n"));
    ASSERT_FALSE(writeTextFileAtomically(p, "second, longer text\n"));
    EXPECT_EQ(contents(p), "second, longer text\n");
    expectOnly(1);
}

TEST_F(TextFile, AFolderThatIsAFileFailsAndSaysWhy) {
    const std::string file = path("plain");
    ASSERT_FALSE(writeTextFileAtomically(file, "old\n"));
    // A path below a plain file can't be opened, whoever runs the test, so this fails even for
    // root.
    const auto error = writeTextFileAtomically(file + "/below.eis", "new\n");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("无法"), std::string::npos) << *error;
    EXPECT_EQ(contents(file), "old\n");
}

TEST_F(TextFile, AFullDeviceFails) {
    const auto error = writeTextFileAtomically("/dev/full", "text\n");
    ASSERT_TRUE(error);
    // Moving a temporary file over the name would have replaced the device by a plain file.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));  // the device is still there
}

// A file-size limit stops the write half-way: the old file stays whole and
// no temporary file is left.
TEST_F(TextFile, AWriteCutShortLeavesTheOldFile) {
    const std::string p = path("order.eis");
    ASSERT_FALSE(writeTextFileAtomically(p, "old contents\n"));
    // The size limit applies to the whole process, and a lowered hard limit can't be raised again
    // without privilege, so only a child takes it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal would end the child at the limit; ignored, it lets the write
        // return an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const auto error = writeTextFileAtomically(p, std::string(100000, 'x'));
        // Leaves without running the fixture's TearDown, which would delete the folder the parent
        // still needs. Here 0 means that the write did report an error.
        std::_Exit(error ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the cut write was reported as done";
    EXPECT_EQ(contents(p), "old contents\n");
    expectOnly(1);
}

TEST_F(TextFile, ReadingRefusesLargeFilesAndFolders) {
    const std::string p = path("big");
    ASSERT_FALSE(writeTextFileAtomically(p, std::string(2000, 'x')));
    // The file has 2000 bytes: a limit of 1000 refuses it and a limit of exactly 2000 accepts it,
    // so the limit itself is allowed.
    EXPECT_TRUE(readTextFile(p, 1000).error);
    EXPECT_FALSE(readTextFile(p, 2000).error);
    EXPECT_TRUE(readTextFile(dir.string(), 1000).error);
    EXPECT_TRUE(readTextFile(path("missing"), 1000).error);
}

// The usual reasons read in Chinese, with the system's words kept after them.
TEST(SystemReason, ChineseFirstSystemWordsInBrackets) {
    EXPECT_EQ(systemReason(EROFS), "只读文件系统（" + std::string(std::strerror(EROFS)) + "）");
    EXPECT_EQ(systemReason(ENOSPC), "磁盘已满（" + std::string(std::strerror(ENOSPC)) + "）");
    // A reason without a Chinese wording gives the system's words alone, without brackets.
    EXPECT_EQ(systemReason(EOWNERDEAD), std::string(std::strerror(EOWNERDEAD)));
}

}  // namespace
}  // namespace ei
