// Whole files, read with a size limit and written atomically: a write that
// fails leaves the old file as it was and nothing beside it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ei {

struct TextFileRead {
    std::string text;
    std::optional<std::string> error;  // in Chinese
};

// The file's bytes; a file larger than `maxSize` is not read.
TextFileRead readTextFile(const std::string& path, std::size_t maxSize);

// Writes `text` (any bytes) to `path`: to a new file beside it, flushed to
// the disk and renamed over it, keeping the old file's mode, owner and group
// (a new file gets the mode the umask leaves). A symbolic link is followed;
// a file with more than one name is written in place after a copy of its
// old text, put back if the write fails; a device or pipe is written into.
// Returns why it failed, in Chinese.
std::optional<std::string> writeTextFileAtomically(const std::string& path, std::string_view text);

}  // namespace ei
