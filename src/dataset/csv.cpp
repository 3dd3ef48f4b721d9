/*
 * Reads and writes comma-separated records. The reader makes one pass: a single index moves
 * through fields and line ends, and a line counter runs beside it so that records and faults can
 * name their place. The writer quotes a field that holds a separator, a quote or a line break, so
 * that the reader gets it back whole.
 */
#include "dataset/csv.h"

namespace ei {

std::variant<std::vector<CsvRecord>, CsvFault> parseCsv(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<CsvRecord> records;
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        CsvRecord record{line, {}};
        std::string field;
        bool atLineEnd = false;
        while (!atLineEnd) {
            if (i < text.size() && text[i] == '"') {
                ++i;
                while (true) {
                    // The text ended inside quotes; the line given is where it ended, not where
                    // the quote opened.
                    if (i >= text.size()) return CsvFault{line, static_cast<int>(record.fields.size()) + 1};
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (text[i] == '\n') ++line;
                    field += text[i++];
                }
                if (i < text.size() && text[i] != ',' && text[i] != '\n' && text.substr(i, 2) != "\r\n")
                    return CsvFault{line, static_cast<int>(record.fields.size()) + 1};
            } else {
                // A lone CR is kept as text here; only CR followed by LF ends the line.
                while (i < text.size() && text[i] != ',' && text[i] != '\n' && text.substr(i, 2) != "\r\n") {
                    if (text[i] == '"') return CsvFault{line, static_cast<int>(record.fields.size()) + 1};
                    field += text[i++];
                }
            }
            record.fields.push_back(std::move(field));
            field.clear();
            if (i < text.size() && text[i] == ',') {
                // A comma opens another field even at the end of the text, so "a," gives two, the
                // second empty.
                ++i;
                continue;
            }
            atLineEnd = true;
            // CR is reached here only as part of CRLF, hence the step of two.
            if (i < text.size()) i += text[i] == '\r' ? 2 : 1;
            ++line;
        }
        // A line holding only "" counts as blank too.
        const bool blank = record.fields.size() == 1 && record.fields.front().empty();
        if (!blank) records.push_back(std::move(record));
    }
    return records;
}

std::string csvRecord(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        const std::string& f = fields[i];
        if (f.find_first_of(",\"\r\n") == std::string::npos) {
            out += f;
            continue;
        }
        out += '"';
        for (char c : f) {
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    return out + "\r\n";
}

}  // namespace ei
