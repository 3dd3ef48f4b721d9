// The messages about a field whose text cannot be used, for both sheets:
// "<label> 的内容 “<text>” <complaint>".
#pragma once

#include <string>
#include <string_view>

#include "sheets/sheet_record.h"

namespace ei {

inline constexpr std::string_view kNotANumber = "不是数字，请输入数字。";
inline constexpr std::string_view kNegativeNumber = "是负数，请输入 0 或正数。";

// A text in the sheets' quotation marks.
inline std::string quoted(std::string_view text) { return "“" + std::string(text) + "”"; }

inline std::string fieldContentMessage(const SheetRecord& sheet, FieldId field, std::string_view complaint) {
    return std::string(sheet.fieldSpec(field).label) + " 的内容 " + quoted(sheet.text(field)) + " " +
           std::string(complaint);
}

// A field whose text does not read as a number.
inline std::string notANumberMessage(const SheetRecord& sheet, FieldId field) {
    return fieldContentMessage(sheet, field, kNotANumber);
}

}  // namespace ei
