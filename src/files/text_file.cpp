#include "files/text_file.h"

#include "files/system_reason.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <random>
#include <utility>

namespace ei {

namespace {

std::string reason(int error) { return systemReason(error); }

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Writes all of `text`; false with errno set when the file takes no more.
bool writeAll(int fd, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Reads the file from where it stands to its end; false with errno set.
bool readAll(int fd, std::string& text) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

// Flushes the file and closes it; false with errno set.
bool finish(Descriptor& file) {
    if (::fsync(file.get()) != 0) return false;
    return ::close(file.release()) == 0;
}

std::string cannotWrite(const std::string& path, int error) { return "无法写入文件 " + path + "：" + reason(error); }

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file that `path` names once its symbolic links are followed; the last
// link may point to a file yet to be made. Nothing after too many links.
std::optional<std::string> followLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        if (n < 0 || static_cast<std::size_t>(n) == sizeof target) return path;
        const std::string link(target, static_cast<std::size_t>(n));
        path = link.front() == '/' ? link : folderOf(path) + "/" + link;
    }
    return std::nullopt;
}

// In a folder marked append-only (chattr +a) a file can be added but never
// renamed or removed, so a temporary file there could not be cleared away.
bool appendOnly(const std::string& folder) {
    const Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    int flags = 0;
    return dir.get() >= 0 && ::ioctl(dir.get(), FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_APPEND_FL) != 0;
}

// A file beside `file` could not be made. A folder that is there but says it
// is not (procfs, sysfs) takes no new file: say that, not "no such file".
std::string cannotCreateBeside(const std::string& path, const std::string& file, int error) {
    const std::string folder = folderOf(file);
    struct stat st {};
    if (error != ENOENT || ::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return cannotWrite(path, error);
    return "无法写入文件 " + path + "：文件系统不允许在文件夹 " + folder +
           " 里新建文件，也不允许这样改写它，文件没有改动。";
}

std::string appendOnlyRefusal(const std::string& path, const std::string& folder) {
    return "无法保存文件 " + path + "：文件夹 " + folder + " 只许添加文件，不许替换或删除（chattr +a），文件没有改动。";
}

// A new file beside `path` that nobody else has ("order.eis.k3Zq9a"),
// created with `mode` as the umask allows; its name in `name`.
Descriptor createBeside(const std::string& path, mode_t mode, std::string& name) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device seed;
    std::mt19937 pick(seed());
    for (int tries = 0; tries < 100; ++tries) {
        name = path + ".";
        for (int i = 0; i < 6; ++i) name += kLetters[pick() % (sizeof kLetters - 1)];
        Descriptor file(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (file.get() >= 0 || errno != EEXIST) return file;
    }
    return Descriptor();
}

// A device or a pipe is written as it is; a pipe nobody reads is refused
// rather than waited for.
std::optional<std::string> writeIntoDevice(const std::string& path, const std::string& device, std::string_view text) {
    Descriptor file(::open(device.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return cannotWrite(path, errno);
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0 || !writeAll(file.get(), text))
        return cannotWrite(path, errno);
    return std::nullopt;
}

// A file with more than one name is written in place, so that every name
// sees the new text; its old text waits in a file beside it until the write
// has succeeded, and is put back if it failed.
std::optional<std::string> writeInPlace(const std::string& path, const std::string& file, std::string_view text) {
    if (appendOnly(folderOf(file))) return appendOnlyRefusal(path, folderOf(file));
    Descriptor target(::open(file.c_str(), O_RDWR | O_CLOEXEC));
    std::string old;
    if (target.get() < 0 || !readAll(target.get(), old)) return cannotWrite(path, errno);

    std::string backupName;
    Descriptor backup = createBeside(file, 0600, backupName);
    if (backup.get() < 0) return cannotCreateBeside(path, file, errno);
    if (!writeAll(backup.get(), old) || !finish(backup)) {
        const std::string why = cannotWrite(path, errno);
        ::unlink(backupName.c_str());
        return why;
    }
    const auto rewrite = [&](std::string_view bytes) {
        return ::ftruncate(target.get(), 0) == 0 && ::lseek(target.get(), 0, SEEK_SET) == 0 &&
               writeAll(target.get(), bytes) && ::fsync(target.get()) == 0;
    };
    if (rewrite(text)) {
        ::unlink(backupName.c_str());
        return std::nullopt;
    }
    const std::string why = cannotWrite(path, errno);
    if (!rewrite(old)) return why + "；原来的内容保存在 " + backupName + "。";
    ::unlink(backupName.c_str());
    return why;
}

// A new file beside `file` with `text`, flushed: a file saved over keeps
// its mode, owner and group, a new one gets the mode the umask leaves. False
// in `sameOwner` when the owner and group cannot be given to a new file.
std::optional<std::string> writeBeside(const std::string& path, const std::string& file, std::string_view text,
                                       const struct stat* old, std::string& tempName, bool& sameOwner) {
    const std::string folder = folderOf(file);
    if (appendOnly(folder)) return appendOnlyRefusal(path, folder);
    Descriptor temp = createBeside(file, old ? 0600 : 0666, tempName);
    if (temp.get() < 0) return cannotCreateBeside(path, file, errno);
    const auto fail = [&](const std::string& what) {
        const std::string why = what + reason(errno);
        ::unlink(tempName.c_str());
        return why;
    };
    sameOwner = true;
    if (old) {
        struct stat made {};
        if (::fstat(temp.get(), &made) != 0) return fail("无法写入文件 " + path + "：");
        if ((made.st_uid != old->st_uid || made.st_gid != old->st_gid) &&
            ::fchown(temp.get(), old->st_uid, old->st_gid) != 0) {
            ::unlink(tempName.c_str());
            sameOwner = false;
            return std::string();
        }
        if (::fchmod(temp.get(), old->st_mode & 07777) != 0) return fail("无法写入文件 " + path + "：");
    }
    if (!writeAll(temp.get(), text) || !finish(temp)) return fail("无法写入文件 " + path + "：");
    return std::nullopt;
}

// Renames the new file over `file`, and puts the new name on the disk too.
std::optional<std::string> renameOver(const std::string& path, const std::string& tempName, const std::string& file) {
    if (::rename(tempName.c_str(), file.c_str()) != 0) {
        const std::string why = "无法保存文件 " + path + "：" + reason(errno);
        ::unlink(tempName.c_str());
        return why;
    }
    const Descriptor dir(::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return std::nullopt;
}

// Writes a new file beside `file`, flushes it and renames it over `file`;
// when the owner cannot be given to a new file, it is written in place.
std::optional<std::string> replaceFile(const std::string& path, const std::string& file, std::string_view text,
                                       const struct stat* old) {
    std::string tempName;
    bool sameOwner = true;
    if (auto failed = writeBeside(path, file, text, old, tempName, sameOwner)) {
        if (!sameOwner) return writeInPlace(path, file, text);
        return failed;
    }
    return renameOver(path, tempName, file);
}

}  // namespace

TextFileRead readTextFile(const std::string& path, std::size_t maxSize, std::string_view kind) {
    // Not blocking: a named pipe opens at once and is then refused.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) return {{}, "无法打开文件 " + path + "：" + reason(errno)};
    struct stat st {};
    if (::fstat(file.get(), &st) != 0) return {{}, "无法读取文件 " + path + "：" + reason(errno)};
    if (!S_ISREG(st.st_mode)) return {{}, path + " 不是普通文件。"};
    const std::string tooLarge =
        "文件 " + path + " 太大（超过 " + std::to_string(maxSize / 1024) + " KiB），不是" + std::string(kind) + "。";
    if (static_cast<std::size_t>(st.st_size) > maxSize) return {{}, tooLarge};
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {{}, "无法读取文件 " + path + "：" + reason(errno)};
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > maxSize) return {{}, tooLarge};
    }
    return {std::move(text), std::nullopt};
}

std::optional<std::string> writeTextFileAtomically(const std::string& path, std::string_view text) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        // Opened by its own name: /dev/stdout and /proc/self/fd/N reach the pipe.
        if (!S_ISREG(old.st_mode)) return writeIntoDevice(path, path, text);
        char file[PATH_MAX];
        if (!::realpath(path.c_str(), file)) return cannotWrite(path, errno);
        if (old.st_nlink > 1) return writeInPlace(path, file, text);
        return replaceFile(path, file, text, &old);
    }
    if (errno != ENOENT) return cannotWrite(path, errno);
    const std::optional<std::string> file = followLinks(path);  // a new file, or a link to one
    if (!file) return cannotWrite(path, ELOOP);
    return replaceFile(path, *file, text, nullptr);
}

// The file as writeTextFileAtomically finds it, for a plain file or none.
std::variant<StagedFile, std::string> stageTextFile(const std::string& path, std::string_view text) {
    struct stat old {};
    StagedFile staged{path, {}, {}};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode)) return path + " 不是普通文件。";
        char file[PATH_MAX];
        if (!::realpath(path.c_str(), file)) return cannotWrite(path, errno);
        staged.file = file;
    } else if (errno != ENOENT) {
        return cannotWrite(path, errno);
    } else {
        const std::optional<std::string> file = followLinks(path);
        if (!file) return cannotWrite(path, ELOOP);
        staged.file = *file;
    }
    bool sameOwner = true;
    // A file whose owner a new file cannot be given is staged with the new file's own.
    auto failed = writeBeside(path, staged.file, text, exists ? &old : nullptr, staged.staged, sameOwner);
    if (!sameOwner) failed = writeBeside(path, staged.file, text, nullptr, staged.staged, sameOwner);
    if (failed) return *failed;
    return staged;
}

std::optional<std::string> commitStagedFile(const StagedFile& staged) {
    return renameOver(staged.path, staged.staged, staged.file);
}

void discardStagedFile(const StagedFile& staged) { ::unlink(staged.staged.c_str()); }

}  // namespace ei
