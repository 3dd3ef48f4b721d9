// The lines of the printed listing of a finished design.
#pragma once

#include <string>
#include <vector>

#include "report/result_listing.h"
#include "words/language.h"

namespace ei {

// The listing lines, headed by the date.
std::vector<std::string> resultListing(const ListingFigures& f, Language language = Language::Chinese);

}  // namespace ei
