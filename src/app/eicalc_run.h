#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/eicalc_archive.h"

namespace ei {

// The whole command: returns the exit status (0 ran, 1 the archive failed,
// 2 bad command line or sheet). Without `archive`, --archive is refused.
int runEicalc(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
              RunArchive* archive = nullptr);

}  // namespace ei
