// Sheet files: UTF-8 text, one `name=text` a line (the text exactly as it
// follows the "="), option groups as `Frame1=opt14`. Blank lines (also lines
// of spaces only) and lines beginning with "#" are ignored; fields not named
// keep their texts. Every text keeps the text rules (sheets/text_rules.h); a
// leading byte-order mark is skipped.
#pragma once

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "sheets/sheet_record.h"

namespace ei {

struct SheetFileResult {
    bool ok = true;
    std::string error;  // in Chinese, naming the line that could not be read
};

// The fields a sheet file names, with their texts, in the order of the file.
struct SheetFileEntries {
    SheetFileResult result;
    std::vector<std::pair<FieldId, std::string>> entries;
};

// Reads and checks every line against the record's fields.
SheetFileEntries parseSheetFile(std::istream& in, const SheetRecord& sheet);
// Sets the texts and selects the options of checked entries.
void applySheetEntries(SheetRecord& sheet, const std::vector<std::pair<FieldId, std::string>>& entries);

// Reads every line first; the record changes only when the whole file is good.
SheetFileResult readSheetFile(std::istream& in, SheetRecord& sheet);

// Writes every field in record order.
void writeSheetFile(std::ostream& out, const SheetRecord& sheet);

}  // namespace ei
