// The words of a press that shows nothing (a sweep's or the optimiser's):
// no verdict line, no prompt text, no listing.
#pragma once

#include <string>
#include <vector>

#include "design/press_words.h"

namespace ei {

class SilentWords : public PressWords {
public:
    std::string verdictLine(Verdict) const override { return {}; }
    std::string promptText(const Prompt&) const override { return {}; }
    std::vector<std::string> listing(const ListingFigures&) const override { return {}; }
};

}  // namespace ei
