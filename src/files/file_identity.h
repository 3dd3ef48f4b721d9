// What a file was when the program last read or wrote it: its size, its
// modification time and a hash of its contents, so that a save can tell
// that another program (or another window) changed it since.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ei {

struct FileIdentity {
    std::uint64_t size = 0;         // [bytes]
    std::int64_t modifiedNs = 0;    // modification time [ns since 1970]
    std::uint64_t contentHash = 0;  // FNV-1a, 64 bits
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the regular file that `path` names, its links followed;
// none when there is no such file or it cannot be read (a device, a pipe, a
// folder, no permission).
std::optional<FileIdentity> fileIdentity(const std::string& path);

}  // namespace ei
