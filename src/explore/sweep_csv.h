// The sweep table as CSV: UTF-8, one header line, RFC 4180 quoting and line
// ends (CRLF), every cell in the text the sheet shows.
#pragma once

#include <iosfwd>
#include <vector>

#include "explore/core_sweep.h"

namespace ei {

void writeSweepCsv(std::ostream& out, const std::vector<SweepRow>& rows);

}  // namespace ei
