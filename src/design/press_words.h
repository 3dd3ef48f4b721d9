// The words a press shows, made at the edge from its typed events: the
// verdict line it draws, the text of each prompt it asks (also the caption of
// the built-in size shown before a bobbin prompt) and the listing it prints.
// The words layer gives them in the interface language.
#pragma once

#include <string>
#include <vector>

#include "design/stop_reason.h"
#include "report/result_listing.h"
#include "report/verdict.h"

namespace ei {

class PressWords {
public:
    virtual ~PressWords() = default;
    // The line the sheet shows for a verdict (empty for a stop).
    virtual std::string verdictLine(Verdict verdict) const = 0;
    virtual std::string promptText(const Prompt& prompt) const = 0;
    // The listing lines, headed by the date.
    virtual std::vector<std::string> listing(const ListingFigures& figures) const = 0;
};

}  // namespace ei
