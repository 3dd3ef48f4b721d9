/*
 * Computes a file's identity through one descriptor, so that size, time and contents are those of
 * the same file even if the path is renamed meanwhile.
 */
#include "files/file_identity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace ei {

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

// Widened to 64 bits before multiplying; 2 s and 5 ns give 2'000'000'005.
std::int64_t nanoseconds(const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

}  // namespace

std::optional<FileIdentity> fileIdentity(const std::string& path) {
    // Opened without blocking, so that a pipe put in the file's place is
    // refused rather than waited for.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<FileIdentity> identity;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // An empty file keeps this starting value as its hash.
        std::uint64_t hash = kFnvOffset;
        unsigned char buffer[65536];
        bool read = true;
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) read = false;
            if (n <= 0) break;
            // The byte goes in before the multiplication, as FNV-1a demands; the unsigned product
            // wraps modulo 2^64.
            for (ssize_t i = 0; i < n; ++i) hash = (hash ^ buffer[i]) * kFnvPrime;
        }
        // A read that failed part way leaves the identity empty, not a hash of half the file.
        if (read) identity = FileIdentity{static_cast<std::uint64_t>(st.st_size), nanoseconds(st.st_mtim), hash};
    }
    ::close(fd);
    return identity;
}

}  // namespace ei
