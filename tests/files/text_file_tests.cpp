// Whole text files: a failed write leaves the old file as it was and says why.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/system_reason.h"
#include "files/text_file.h"

namespace ei {
namespace {

namespace fs = std::filesystem;

// Saves, stages and reads files in a temporary folder made for each test, then looks at what is
// left on disk. The calls hand back errors as values, so an empty result means success. Work that
// needs a size limit, a umask or an alarm runs in a forked child, which answers through its exit
// status and leaves the test process unchanged. OddFiles takes over the same folder for a table of
// rows: arrange makes the target, a child saves over it, and check inspects the result.
class TextFile : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array.
        char pattern[] = "/tmp/ei-text-file-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    // A failed read is recorded with EXPECT because ASSERT cannot be used in a function that
    // returns a value; the test goes on with whatever text came back.
    static std::string contents(const std::string& p) {
        const TextFileRead r = readTextFile(p, 1 << 20);
        EXPECT_FALSE(r.error) << *r.error;
        return r.text;
    }
    // Nothing but the named files is left in the folder: no temporary file.
    void expectOnly(std::size_t count) const {
        // Counts direct entries only: a subfolder is one, whatever it holds.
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
    // "plain" is a regular file, so no path below it can be opened or created.
    const auto error = writeTextFileAtomically(file + "/below.eis", "new\n");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("无法"), std::string::npos) << *error;
    EXPECT_EQ(contents(file), "old\n");
}

TEST_F(TextFile, AFullDeviceFails) {
    // Every write to this device fails with "no space left". A save that renamed a new file over
    // the name could replace the device itself, hence the check below.
    const auto error = writeTextFileAtomically("/dev/full", "text\n");
    ASSERT_TRUE(error);
    EXPECT_TRUE(fs::is_character_file("/dev/full"));  // the device is still there
}

// A file-size limit stops the write half-way: the old file stays whole and
// no temporary file is left.
TEST_F(TextFile, AWriteCutShortLeavesTheOldFile) {
    const std::string p = path("order.eis");
    ASSERT_FALSE(writeTextFileAtomically(p, "old contents\n"));
    // The limit holds for a whole process and a lowered hard limit cannot be raised again without
    // privilege, so only a child takes it on.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default, passing the limit kills the process with this signal; ignored, the write
        // fails with an error that the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // 100000 bytes against a limit of 4096: the write can begin but not finish.
        const auto error = writeTextFileAtomically(p, std::string(100000, 'x'));
        // Status 0 means the save reported an error, as it should here. _Exit ends the child
        // without running exit handlers or the rest of the tests.
        std::_Exit(error ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status below has a meaning only if the child was not ended by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the cut write was reported as done";
    EXPECT_EQ(contents(p), "old contents\n");
    expectOnly(1);
}

TEST_F(TextFile, ReadingRefusesLargeFilesAndFolders) {
    const std::string p = path("big");
    ASSERT_FALSE(writeTextFileAtomically(p, std::string(2000, 'x')));
    EXPECT_TRUE(readTextFile(p, 1000).error);
    // The limit is inclusive: 2000 bytes pass at 2000 and are refused at 1000.
    EXPECT_FALSE(readTextFile(p, 2000).error);
    EXPECT_TRUE(readTextFile(dir.string(), 1000).error);
    EXPECT_TRUE(readTextFile(path("missing"), 1000).error);
}

// A named pipe nobody writes to is refused at once; a child reads it, and
// the alarm ends the child if the read waits instead.
TEST_F(TextFile, ReadingRefusesANamedPipeWithoutWaiting) {
    const std::string p = path("pipe");
    ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // A plain open for reading waits until some process opens the pipe for writing, and here none
    // does. The alarm then ends the child by signal, which fails WIFEXITED below.
    if (child == 0) {
        ::alarm(10);
        const TextFileRead r = readTextFile(p, 1000, "资料文件");
        ::_exit(r.error && r.error->find("不是普通文件") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the read waited on the pipe";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the pipe was not refused as no plain file";
}

// Staged files change nothing until they are renamed in; a discarded one
// leaves nothing beside the old file.
TEST_F(TextFile, StagedFilesReplaceTheOldOnesOnlyWhenCommitted) {
    const std::string kept = path("kept.csv"), replaced = path("replaced.csv");
    ASSERT_FALSE(writeTextFileAtomically(kept, "old kept\n"));
    ASSERT_FALSE(writeTextFileAtomically(replaced, "old replaced\n"));
    auto discarded = stageTextFile(kept, "new kept\n");
    auto committed = stageTextFile(replaced, "new replaced\n");
    // Staging gives either a StagedFile or an error text; std::get below would throw on the wrong
    // one.
    ASSERT_TRUE(std::holds_alternative<StagedFile>(discarded) && std::holds_alternative<StagedFile>(committed));
    EXPECT_EQ(contents(kept), "old kept\n");
    EXPECT_EQ(contents(replaced), "old replaced\n");
    discardStagedFile(std::get<StagedFile>(discarded));
    EXPECT_FALSE(commitStagedFile(std::get<StagedFile>(committed)));
    EXPECT_EQ(contents(kept), "old kept\n");
    EXPECT_EQ(contents(replaced), "new replaced\n");
    // Just the two targets: neither the discarded nor the committed file left a temporary one.
    expectOnly(2);
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    // The refusal comes at staging, before any commit. The third entry counted below is the pipe
    // itself.
    const auto pipe = stageTextFile(path("pipe"), "x");
    ASSERT_TRUE(std::holds_alternative<std::string>(pipe));
    EXPECT_NE(std::get<std::string>(pipe).find("不是普通文件"), std::string::npos) << std::get<std::string>(pipe);
    expectOnly(3);
}

// Files that are not a plain file with one name: each is saved over in a
// child process (umask and file-size limit as given, SIGXFSZ ignored as the
// executables do), then the folder is looked at.
struct OddFile {
    // Also the test's name in gtest, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    std::string (*arrange)(const fs::path& dir);  // the path to save to; empty: cannot be made here
    const char* rootFor = nullptr;                // why the row needs root, if it does
    // Set in the child just before the save. A new file is expected at 0666 less these bits: 077
    // gives 0600, 002 gives 0664.
    mode_t umask = 022;
    // When set, the test writes twice this many bytes, so the save must hit the limit.
    rlim_t sizeLimit = 0;  // bytes; 0: none
    bool saved = true;
    // Called without a null test, so every row has to supply one despite the default.
    void (*check)(const fs::path& dir) = nullptr;
};

// gtest finds this by argument lookup and prints the row's name instead of its raw bytes.
void PrintTo(const OddFile& row, std::ostream* out) { *out << row.name; }

const std::string kOld = "old design\n";
const std::string kNew = "new design, longer\n";

// Drops the read error, unlike TextFile::contents, so the row's comparison of texts has to catch a
// failure.
std::string read(const fs::path& p) { return readTextFile(p.string(), 1 << 20).text; }
void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
std::size_t entries(const fs::path& dir) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}
// lstat describes a link itself and not its target. The struct starts zeroed, so a failed call
// leaves zeros to compare.
struct stat statOf(const fs::path& p) {
    struct stat st {};
    ::lstat(p.c_str(), &st);
    return st;
}
bool root() { return ::geteuid() == 0; }
// Global because the rows' functions are plain pointers and cannot capture; arrange fills it and
// check reads and closes it.
int pipeEnds[2] = {-1, -1};  // the pipe row's pipe

const OddFile kOddFiles[] = {
    {"SymbolicLinkSavesItsTarget",
     [](const fs::path& dir) {
         fs::create_directory(dir / "real");
         put(dir / "real" / "order.eis", kOld);
         // A relative target is resolved from the link's own folder, not from the working
         // directory.
         fs::create_symlink("real/order.eis", dir / "link.eis");
         return (dir / "link.eis").string();
     },
     nullptr, 022, 0, true,
     [](const fs::path& dir) {
         EXPECT_TRUE(fs::is_symlink(dir / "link.eis"));
         EXPECT_EQ(read(dir / "real" / "order.eis"), kNew);
         EXPECT_EQ(entries(dir), 2u);
         // The target's folder is counted as well, since a temporary file could have been left
         // there instead of beside the link.
         EXPECT_EQ(entries(dir / "real"), 1u);
     }},
    {"DanglingSymbolicLinkCreatesItsTarget",
     [](const fs::path& dir) {
         fs::create_directory(dir / "real");
         fs::create_symlink(dir / "real" / "new.eis", dir / "link.eis");
         return (dir / "link.eis").string();
     },
     nullptr, 022, 0, true,
     [](const fs::path& dir) {
         EXPECT_TRUE(fs::is_symlink(dir / "link.eis"));
         EXPECT_EQ(read(dir / "real" / "new.eis"), kNew);
     }},
    {"SecondHardLinkSeesTheNewText",
     [](const fs::path& dir) {
         put(dir / "a.eis", kOld);
         fs::create_hard_link(dir / "a.eis", dir / "b.eis");
         return (dir / "a.eis").string();
     },
     nullptr, 022, 0, true,
     [](const fs::path& dir) {
         EXPECT_EQ(read(dir / "b.eis"), kNew);
         // One inode for both names: the text went into the existing file. Renaming a new file
         // over a.eis would have left b.eis with the old text.
         EXPECT_EQ(statOf(dir / "a.eis").st_ino, statOf(dir / "b.eis").st_ino);
         EXPECT_EQ(entries(dir), 2u);
     }},
    {"HardLinkedFileCutShortIsPutBack",
     [](const fs::path& dir) {
         put(dir / "a.eis", kOld);
         fs::create_hard_link(dir / "a.eis", dir / "b.eis");
         return (dir / "a.eis").string();
     },
     nullptr, 022, 4096, false,
     [](const fs::path& dir) {
         // The child writes 8192 bytes against a limit of 4096, so the save fails and both names
         // must still lead to the old text.
         EXPECT_EQ(read(dir / "a.eis"), kOld);
         EXPECT_EQ(statOf(dir / "b.eis").st_nlink, 2u);
         EXPECT_EQ(entries(dir), 2u);
     }},
    {"FifoWithoutReaderIsRefused",
     [](const fs::path& dir) {
         ::mkfifo((dir / "pipe").c_str(), 0644);
         return (dir / "pipe").string();
     },
     nullptr, 022, 0, false,
     [](const fs::path& dir) {
         EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
         EXPECT_EQ(entries(dir), 1u);
     }},
    {"PipeNamedByItsDescriptor",  // as --save /dev/stdout | ... names it
     [](const fs::path&) {
         // Non-blocking, so that the read in check returns an error instead of hanging if the save
         // wrote nothing.
         EXPECT_EQ(::pipe2(pipeEnds, O_NONBLOCK), 0);
         // The forked child inherits the descriptor under the same number, and /proc/self means
         // whichever process opens the path.
         return "/proc/self/fd/" + std::to_string(pipeEnds[1]);
     },
     nullptr, 022, 0, true,
     [](const fs::path&) {
         char got[64] = {};
         // The global ::read is spelled out because the helper above hides it. Reading at most 63
         // of the 64 zeroed bytes keeps a terminator for the comparison below.
         EXPECT_EQ(::read(pipeEnds[0], got, sizeof got - 1), static_cast<ssize_t>(kNew.size()));
         EXPECT_EQ(got, kNew);
         ::close(pipeEnds[0]);
         ::close(pipeEnds[1]);
     }},
    {"NewFileUnderUmask077", [](const fs::path& dir) { return (dir / "new.eis").string(); }, nullptr, 077, 0, true,
     [](const fs::path& dir) { EXPECT_EQ(statOf(dir / "new.eis").st_mode & 07777, 0600u); }},
    {"NewFileUnderUmask002", [](const fs::path& dir) { return (dir / "new.eis").string(); }, nullptr, 002, 0, true,
     [](const fs::path& dir) { EXPECT_EQ(statOf(dir / "new.eis").st_mode & 07777, 0664u); }},
    {"SavedOverKeepsModeAndGroup",
     [](const fs::path& dir) {
         put(dir / "order.eis", kOld);
         EXPECT_EQ(::chown((dir / "order.eis").c_str(), ::geteuid(), 4242), 0);
         EXPECT_EQ(::chmod((dir / "order.eis").c_str(), 0640), 0);
         return (dir / "order.eis").string();
     },
     "giving the file another group", 022, 0, true,
     [](const fs::path& dir) {
         const struct stat st = statOf(dir / "order.eis");
         // The mask drops the file type and keeps the permission bits. A new file under umask 022
         // would have 0644, so 0640 shows that the old mode was carried over.
         EXPECT_EQ(st.st_mode & 07777, 0640u);
         EXPECT_EQ(st.st_gid, 4242u);
         EXPECT_EQ(read(dir / "order.eis"), kNew);
     }},
    {"AppendOnlyFolderIsRefused",
     [](const fs::path& dir) {
         fs::create_directory(dir / "a");
         put(dir / "a" / "order.eis", kOld);
         const std::string chattr = "chattr +a " + (dir / "a").string() + " 2>/dev/null";
         // An empty path tells the test to skip the row.
         if (std::system(chattr.c_str()) != 0) return std::string();
         return (dir / "a" / "order.eis").string();
     },
     "chattr +a", 022, 0, false,
     [](const fs::path& dir) {
         EXPECT_EQ(read(dir / "a" / "order.eis"), kOld);
         // An append-only folder accepts new names but lets none be removed or renamed, so a
         // temporary file made here could not be cleaned up.
         EXPECT_EQ(entries(dir / "a"), 1u);
         // The flag has to go before TearDown, which could not delete the folder's contents
         // otherwise.
         std::system(("chattr -a " + (dir / "a").string()).c_str());
     }},
};

// TextFile already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class OddFiles : public TextFile, public ::testing::WithParamInterface<OddFile> {};

TEST_P(OddFiles, SaveKeepsEveryNameAndNothingElse) {
    const OddFile& row = GetParam();
    // Asked before arrange runs, because arranging such a row already needs root.
    if (row.rootFor && !root()) GTEST_SKIP() << row.rootFor << " needs root";
    const std::string target = row.arrange(dir);
    if (target.empty()) GTEST_SKIP() << "no chattr, or the file system keeps no append-only flag";
    const std::string text = row.sizeLimit ? std::string(2 * row.sizeLimit, 'x') : kNew;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(5);  // a save that hangs fails the row
        ::umask(row.umask);
        std::signal(SIGXFSZ, SIG_IGN);
        if (row.sizeLimit) {
            const rlimit limit{row.sizeLimit, row.sizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        const auto error = writeTextFileAtomically(target, text);
        // The opposite of the cut-short test above: here 0 means saved, to match the row's saved
        // flag.
        std::_Exit(error ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A save that hangs ends here too, by the alarm's signal.
    ASSERT_TRUE(WIFEXITED(status)) << "the save died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), row.saved ? 0 : 1);
    // Runs in the parent once the child is gone, so it sees the final state of the folder.
    row.check(dir);
}

INSTANTIATE_TEST_SUITE_P(NotPlainFiles, OddFiles, ::testing::ValuesIn(kOddFiles),
                         [](const ::testing::TestParamInfo<OddFile>& info) { return std::string(info.param.name); });

// The usual reasons read in Chinese, with the system's words kept after them.
TEST(SystemReason, ChineseFirstSystemWordsInBrackets) {
    EXPECT_EQ(systemReason(EROFS), "只读文件系统（" + std::string(std::strerror(EROFS)) + "）");
    EXPECT_EQ(systemReason(ENOSPC), "磁盘已满（" + std::string(std::strerror(ENOSPC)) + "）");
    // A reason without a Chinese wording gives the system's words alone, without brackets.
    EXPECT_EQ(systemReason(EOWNERDEAD), std::string(std::strerror(EOWNERDEAD)));
}

}  // namespace
}  // namespace ei
