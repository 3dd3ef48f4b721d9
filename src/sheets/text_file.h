// Whole text files, read with a size limit and written atomically: a write
// that fails leaves the old file as it was.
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

// Writes `text` to a new file beside `path`, flushes it to the disk and
// renames it over `path`. Returns why it failed, in Chinese.
std::optional<std::string> writeTextFileAtomically(const std::string& path, std::string_view text);

}  // namespace ei
