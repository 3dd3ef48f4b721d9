// Whole files, read with a size limit and written atomically: a write that
// fails leaves the old file as it was and nothing beside it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ei {

struct TextFileRead {
    std::string text;
    std::optional<std::string> error;  // in Chinese
};

// The file's bytes; a file larger than `maxSize` is not read, nor anything
// but a plain file (a named pipe is refused, never waited on). `kind` names
// what a file too large is not ("设计文件").
TextFileRead readTextFile(const std::string& path, std::size_t maxSize, std::string_view kind = "设计文件");

// Writes `text` (any bytes) to `path`: to a new file beside it, flushed to
// the disk and renamed over it, keeping the old file's mode, owner and group
// (a new file gets the mode the umask leaves). A symbolic link is followed;
// a file with more than one name is written in place after a copy of its
// old text, put back if the write fails; a device or pipe is written into.
// Returns why it failed, in Chinese.
std::optional<std::string> writeTextFileAtomically(const std::string& path, std::string_view text);

// A plain file's new text written beside it, flushed, waiting to be renamed
// over it: so that several files can be replaced together, once all of them
// are written.
struct StagedFile {
    std::string path;    // as given
    std::string file;    // the file it names, links followed
    std::string staged;  // the new file beside it
};

// Writes `text` beside `path` as writeTextFileAtomically does, up to the
// rename; `path` must be a plain file or none yet. Why it failed, in Chinese,
// with nothing left beside it.
std::variant<StagedFile, std::string> stageTextFile(const std::string& path, std::string_view text);
// Renames the new file over its path; the reason when it cannot.
std::optional<std::string> commitStagedFile(const StagedFile& staged);
// Removes the new file, leaving the old one as it was.
void discardStagedFile(const StagedFile& staged);

}  // namespace ei
