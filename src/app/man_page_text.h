// Text as a manual page's source holds it: hyphens as \-, backslashes as \e.
#pragma once

#include <string>
#include <string_view>

namespace ei {

std::string manPageText(std::string_view text);

}  // namespace ei
