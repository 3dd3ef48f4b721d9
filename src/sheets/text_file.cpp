#include "sheets/text_file.h"

#include "sheets/system_reason.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace ei {

namespace {

std::string reason(int error) { return systemReason(error); }

// Closes the descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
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

}  // namespace

TextFileRead readTextFile(const std::string& path, std::size_t maxSize) {
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) return {{}, "无法打开文件 " + path + "：" + reason(errno)};
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) return {{}, "无法读取文件 " + path + "：" + reason(errno)};
    if (!S_ISREG(st.st_mode)) return {{}, path + " 不是普通文件。"};
    if (static_cast<std::size_t>(st.st_size) > maxSize) {
        return {{}, "文件 " + path + " 太大（超过 " + std::to_string(maxSize / 1024) + " KiB），不是设计文件。"};
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {{}, "无法读取文件 " + path + "：" + reason(errno)};
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > maxSize) {
            return {{}, "文件 " + path + " 太大（超过 " + std::to_string(maxSize / 1024) + " KiB），不是设计文件。"};
        }
    }
    return {std::move(text), std::nullopt};
}

std::optional<std::string> writeTextFileAtomically(const std::string& path, std::string_view text) {
    // A device or pipe cannot be replaced: it is written as it is.
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
        Descriptor file{::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC)};
        if (file.fd < 0 || !writeAll(file.fd, text)) return "无法写入文件 " + path + "：" + reason(errno);
        return std::nullopt;
    }
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    std::string name = path + ".XXXXXX";
    std::vector<char> temp(name.begin(), name.end());
    temp.push_back('\0');
    Descriptor file{::mkostemp(temp.data(), O_CLOEXEC)};
    if (file.fd < 0) return "无法在 " + dir + " 中写入文件：" + reason(errno);
    const std::string tempPath(temp.data());
    auto fail = [&](const std::string& what) {
        const std::string why = what + reason(errno);
        ::unlink(tempPath.c_str());
        return why;
    };
    // A new file keeps the permissions of the one it replaces, else the usual ones.
    struct stat old {};
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    if (::fchmod(file.fd, mode) != 0) return fail("无法写入文件 " + path + "：");
    if (!writeAll(file.fd, text)) return fail("无法写入文件 " + path + "：");
    if (::fsync(file.fd) != 0) return fail("无法写入文件 " + path + "：");
    const int fd = file.fd;
    file.fd = -1;
    if (::close(fd) != 0) return fail("无法写入文件 " + path + "：");
    if (::rename(tempPath.c_str(), path.c_str()) != 0) return fail("无法保存文件 " + path + "：");
    return std::nullopt;
}

}  // namespace ei
