#include "sheets/sheet_file.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <utility>
#include <vector>

namespace ei {

SheetFileEntries parseSheetFile(std::istream& in, const SheetRecord& sheet) {
    std::vector<std::pair<FieldId, std::string>> entries;
    std::string line;
    int number = 0;
    auto failure = [&](const std::string& why) {
        return SheetFileEntries{{false, "line " + std::to_string(number) + ": " + why + ": " + line}, {}};
    };
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos || line.front() == '#') continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0) return failure("expected name=text");
        const std::string name = line.substr(0, eq);
        std::string text = line.substr(eq + 1);
        const auto id = sheet.find(name);
        if (!id) return failure("unknown field '" + name + "'");
        const FieldSpec& fieldSpec = sheet.fieldSpec(*id);
        if (fieldSpec.kind == FieldKind::OptionGroup &&
            std::find(fieldSpec.items.begin(), fieldSpec.items.end(), text) == fieldSpec.items.end()) {
            return failure("'" + text + "' is not an option of " + name);
        }
        entries.emplace_back(*id, std::move(text));
    }
    return {{}, std::move(entries)};
}

void applySheetEntries(SheetRecord& sheet, const std::vector<std::pair<FieldId, std::string>>& entries) {
    for (const auto& [id, text] : entries) {
        if (sheet.fieldSpec(id).kind == FieldKind::OptionGroup) {
            sheet.select(id, text);
        } else {
            sheet.setText(id, text);
        }
    }
}

SheetFileResult readSheetFile(std::istream& in, SheetRecord& sheet) {
    SheetFileEntries read = parseSheetFile(in, sheet);
    if (read.result.ok) applySheetEntries(sheet, read.entries);
    return read.result;
}

void writeSheetFile(std::ostream& out, const SheetRecord& sheet) {
    for (std::size_t i = 0; i < sheet.fields().size(); ++i) {
        const auto id = static_cast<FieldId>(i);
        out << sheet.fieldSpec(id).name << '=' << sheet.text(id) << '\n';
    }
}

}  // namespace ei
