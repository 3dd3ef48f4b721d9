// What a message says of a field whose text cannot be used, on either sheet:
// "<label> 的内容 “<text>” <complaint>".
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "sheets/field_complaint.h"
#include "sheets/sheet_record.h"
#include "words/language.h"

namespace ei {

// A text in the sheets' quotation marks.
std::string quoted(std::string_view text, Language language = Language::Chinese);

// `fields` is the field table of the sheet the complaint is about.
std::string complaintMessage(std::span<const FieldSpec> fields, const FieldComplaint& complaint,
                             Language language = Language::Chinese);

// The cost sheet's refusal of a price.
std::string costRefusalMessage(const FieldComplaint& complaint, Language language = Language::Chinese);

}  // namespace ei
