// The reference of every field of both sheets, as sheet and design files
// name them: name, caption, kind, role, unit, default and the values of a
// list or the options of a group. Made from the sheets' field tables, for the
// manual page of eicalc and README (tools/update-reference.sh).
#pragma once

#include <string>
#include <string_view>

namespace ei {

// The unit a caption ends with in brackets ("P1 线径(mm)": mm); empty when
// it names none.
std::string_view captionUnit(std::string_view caption);

std::string fieldsManPage();
std::string fieldsReadme();

}  // namespace ei
