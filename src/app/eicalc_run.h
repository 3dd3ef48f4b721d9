#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace ei {

// The whole command: returns the exit status (0 ran, 1 an output file not
// written, 2 bad command line or sheet).
int runEicalc(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace ei
