// The lines of the printed listing of a finished design.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report/result_listing.h"
#include "words/language.h"

namespace ei {

// The note of a design whose window was filled with the overall diameters of
// its grade 导线牌号 (the listing's last line, a line of the 规格书).
std::string fillByGradeLine(std::string_view grade, Language language = Language::Chinese);

// The listing lines, headed by the date.
std::vector<std::string> resultListing(const ListingFigures& f, Language language = Language::Chinese);

}  // namespace ei
