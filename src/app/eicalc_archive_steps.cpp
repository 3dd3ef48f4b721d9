/*
 * Runs the commands that act on the archive and read no sheet, turning the archive's optional
 * failure text into a message and an exit status.
 */
#include "app/eicalc_archive_steps.h"

#include <ostream>

namespace ei {

namespace {

bool noSheet(const Options& o, const std::string& flag, std::ostream& err) {
    // "-" is also what the path holds when no SHEET was given, so a typed "-" passes too.
    if (o.sheetPath == "-") return true;
    err << "eicalc: " << flag << " takes no SHEET\n" << kUsage;
    return false;
}

}  // namespace

int takeArchiveStep(const Options& o, RunArchive& archive, std::ostream& out, std::ostream& err) {
    // o.step and o.archive are read unchecked; the caller must have both set.
    const auto& [flag, version] = *o.step;
    if (!noSheet(o, flag, err)) return 2;
    if (auto refused = archive.step(*o.archive, flag, version, o.comment.value_or(std::string()),
                                    o.author.value_or(std::string()), out)) {
        err << "eicalc: " << flag << ": " << *refused << '\n';
        return 1;
    }
    return 0;
}

int upgradeArchive(const Options& o, RunArchive& archive, std::ostream& err) {
    if (!noSheet(o, "--upgrade", err)) return 2;
    if (auto failed = archive.upgrade(*o.archive)) {
        err << "eicalc: --upgrade: " << *failed << '\n';
        return 1;
    }
    return 0;
}

}  // namespace ei
