// A file's identity: the same while nobody touches the file, another as soon
// as its contents or its time change, the target's through a link, and none
// for what is not a regular file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/file_identity.h"

namespace ei {
namespace {

namespace fs = std::filesystem;

class FileIdentityTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/ei-file-identity-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
        file = (dir / "订单.eis").string();
        write(file, "Text15=甲窗口客户\n");
    }
    void TearDown() override { fs::remove_all(dir); }

    static void write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    // Puts the file's modification time back to what `identity` saw.
    void keepTime(const FileIdentity& identity) const {
        const timespec times[2] = {{0, UTIME_OMIT},
                                   {static_cast<time_t>(identity.modifiedNs / 1'000'000'000),
                                    static_cast<long>(identity.modifiedNs % 1'000'000'000)}};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    }

    fs::path dir;
    std::string file;
};

TEST_F(FileIdentityTest, UntouchedFileKeepsItsIdentity) {
    const auto first = fileIdentity(file);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size, std::string("Text15=甲窗口客户\n").size());
    EXPECT_EQ(fileIdentity(file), first);
}

// Another window's text of the same length, its time put back: the hash alone tells.
TEST_F(FileIdentityTest, SameSizeAndTimeOtherTextIsAnotherFile) {
    const auto first = fileIdentity(file);
    ASSERT_TRUE(first);
    write(file, "Text15=乙窗口客户\n");
    keepTime(*first);
    const auto now = fileIdentity(file);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->size, first->size);
    EXPECT_EQ(now->modifiedNs, first->modifiedNs);
    EXPECT_NE(now->contentHash, first->contentHash);
    EXPECT_NE(now, first);
}

TEST_F(FileIdentityTest, TouchedFileIsAnotherFile) {
    const auto first = fileIdentity(file);
    ASSERT_TRUE(first);
    FileIdentity later = *first;
    later.modifiedNs += 1'000'000'000;
    keepTime(later);
    const auto now = fileIdentity(file);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->contentHash, first->contentHash);
    EXPECT_NE(now, first);
}

TEST_F(FileIdentityTest, LinkGivesItsTargetsIdentity) {
    const std::string link = (dir / "link.eis").string();
    ASSERT_EQ(::symlink(file.c_str(), link.c_str()), 0);
    EXPECT_EQ(fileIdentity(link), fileIdentity(file));
    ASSERT_TRUE(fileIdentity(link));
}

TEST_F(FileIdentityTest, NoIdentityForWhatIsNoRegularFile) {
    EXPECT_FALSE(fileIdentity((dir / "missing.eis").string()));
    EXPECT_FALSE(fileIdentity(dir.string()));
    const std::string pipe = (dir / "pipe.eis").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(fileIdentity(pipe));  // refused at once, nobody writes it
    EXPECT_FALSE(fileIdentity("/dev/null"));
}

}  // namespace
}  // namespace ei
