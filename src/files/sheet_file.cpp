/*
 * Reads and writes a sheet as lines of text in two stages. Parsing only looks at the record, to
 * find fields and check texts against their specs, and collects the pairs; applying then sets
 * them. A bad line therefore ends the reading before the record is touched.
 */
#include "files/sheet_file.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <utility>
#include <vector>

#include "sheets/text_rules.h"

namespace ei {

SheetFileEntries parseSheetFile(std::istream& in, const SheetRecord& sheet) {
    std::vector<std::pair<FieldId, std::string>> entries;
    std::string line;
    int number = 0;
    // Drops the entries gathered so far, so a failed result never carries half a file.
    auto failure = [&](const std::string& why) {
        return SheetFileEntries{{false, lineMessage(number, line, why)}, {}};
    };
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so the number in a message matches the one an editor
        // shows.
        ++number;
        if (number == 1) line = std::string(withoutBom(line));
        // Lines ending in CR LF lose the CR here; left in, "opt9\r" would match no option.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        if (line.front() == '#') {
            if (const auto fault = lineTextFault(line)) return failure(*fault);
            continue;
        }
        // Only the first "=" divides: "a=b=c" is the name "a" and the text "b=c". A line starting
        // with "=" has no name and is refused.
        const auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0) return failure("不是 “名称=内容” 的形式");
        const std::string name = line.substr(0, eq);
        std::string text = line.substr(eq + 1);
        const auto id = sheet.find(name);
        if (!id) return failure("的栏目 “" + name + "” 不存在");
        const FieldSpec& fieldSpec = sheet.fieldSpec(*id);
        if (const auto fault = fieldTextFault(text)) return failure(fieldContentFault(fieldSpec, *fault));
        if (fieldSpec.kind == FieldKind::OptionGroup &&
            std::find(fieldSpec.items.begin(), fieldSpec.items.end(), text) == fieldSpec.items.end()) {
            return failure("的 “" + text + "” 不是 " + name + " 的选项");
        }
        // A field named twice gives two entries; applied in file order, the later one is set last.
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
        // A field's id is its index in the record's fields.
        const auto id = static_cast<FieldId>(i);
        out << sheet.fieldSpec(id).name << '=' << sheet.text(id) << '\n';
    }
}

}  // namespace ei
