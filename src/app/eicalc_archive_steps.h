// eicalc's commands on the archive itself: a status step on a stored
// version, and the upgrade an administrator runs.
#pragma once

#include <iosfwd>

#include "app/eicalc_archive.h"
#include "app/eicalc_options.h"

namespace ei {

// --submit, --return, --approve, --release, --void: 0 when taken, 1 when the
// role or the status does not allow it (said in Chinese), 2 for a SHEET given.
int takeArchiveStep(const Options& o, RunArchive& archive, std::ostream& out, std::ostream& err);

// --upgrade: 0 when the archive is up to date, 1 when it could not be made so.
int upgradeArchive(const Options& o, RunArchive& archive, std::ostream& err);

}  // namespace ei
