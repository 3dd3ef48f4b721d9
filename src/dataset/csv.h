// CSV as RFC 4180 has it: fields separated by commas, a field with a comma,
// a quote or a line break quoted, a quote inside doubled; UTF-8 text.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ei {

struct CsvRecord {
    int line = 0;  // line of the file the record starts on, from 1
    std::vector<std::string> fields;
};

struct CsvFault {
    int line = 0;
    int field = 0;  // from 1
};

// The records of a text, blank lines left out; a UTF-8 byte-order mark and
// CRLF or LF line ends are taken. A stray or unclosed quote is a fault.
std::variant<std::vector<CsvRecord>, CsvFault> parseCsv(std::string_view text);

// One record with its CRLF line end.
std::string csvRecord(const std::vector<std::string>& fields);

}  // namespace ei
