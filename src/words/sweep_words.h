// The words of the sweep table: the column headers, the texts of the verdict,
// choice and advice columns, and the table as CSV (UTF-8, one header line,
// RFC 4180 quoting and line ends, every cell in the text the sheet shows).
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "explore/sweep_columns.h"
#include "words/language.h"

namespace ei {

std::string sweepColumnName(std::size_t column, Language language = Language::Chinese);

// The cell of a column as shown: the figures of the row, and the words of the
// columns that hold words.
SweepCell shownSweepCell(const SweepRow& row, std::size_t column, Language language = Language::Chinese);

void writeSweepCsv(std::ostream& out, const std::vector<SweepRow>& rows);

}  // namespace ei
