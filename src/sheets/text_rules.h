// The rules for every text that enters a sheet: from a design file, a sheet
// file, the command line, a window's field or an archived version. A text
// that keeps them can always be saved, and the saved file always reads.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "sheets/sheet_record.h"

namespace ei {

// Longest text of one field [bytes]: both sheets full to the brim still make a
// design file well under the file limit (188 fields × 4 KiB ≈ 752 KiB).
inline constexpr std::size_t kFieldMaxBytes = 4096;
// Longest file the program reads or writes [bytes].
inline constexpr std::size_t kInputMaxBytes = 1024 * 1024;

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool isUtf8(std::string_view text);

// Which rule the text breaks, in Chinese; nothing when it keeps them all:
// valid UTF-8, no NUL, no carriage return or line feed, at most kFieldMaxBytes.
std::optional<std::string> fieldTextFault(std::string_view text);

// The same for a line that sets no field (a comment): NUL and UTF-8 only.
std::optional<std::string> lineTextFault(std::string_view line);

// The field as messages name it: its label, else its name.
std::string fieldTitle(const FieldSpec& field);

// "栏目 txtX1（label）的内容<why>": how a line names the field it sets.
std::string fieldContentFault(const FieldSpec& field, const std::string& why);

// "第 N 行<why>：<the line, cut to about 80 bytes>".
std::string lineMessage(int number, std::string_view line, const std::string& why);

// The text without a leading UTF-8 byte-order mark.
std::string_view withoutBom(std::string_view text);

// An order id is a UUID, 8-4-4-4-12 hex digits in either case; the id as it
// is written (lower case), or nothing when the text is not one.
std::optional<std::string> orderIdOf(std::string_view text);

}  // namespace ei
