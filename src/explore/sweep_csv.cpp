#include "explore/sweep_csv.h"

#include <ostream>
#include <string_view>

#include "explore/sweep_columns.h"

namespace ei {

namespace {

// A cell with a comma, a quote or a line break goes in quotes, its quotes doubled.
void writeCsvField(std::ostream& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out << text;
        return;
    }
    out << '"';
    for (char ch : text) {
        if (ch == '"') out << '"';
        out << ch;
    }
    out << '"';
}

}  // namespace

void writeSweepCsv(std::ostream& out, const std::vector<SweepRow>& rows) {
    for (std::size_t c = 0; c < kSweepColumnCount; ++c) {
        if (c) out << ',';
        writeCsvField(out, sweepColumnName(c));
    }
    out << "\r\n";
    for (const SweepRow& row : rows) {
        for (std::size_t c = 0; c < kSweepColumnCount; ++c) {
            if (c) out << ',';
            writeCsvField(out, sweepCell(row, c).text);
        }
        out << "\r\n";
    }
}

}  // namespace ei
