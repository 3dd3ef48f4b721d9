// How a press of the compute command ends, and the line the sheet shows for it.
#pragma once

#include <string>

namespace ei {

enum class Verdict {
    Fits,        // "能绕下": date written, listing printed on request
    DoesNotFit,  // "绕不下"
    TooHot,      // "温升超过150度计算停止"
    Stopped,     // an input or answer could not be used; the message says which
};

// The line the sheet shows for a verdict (empty for a stop).
std::string verdictLine(Verdict verdict);

// How the order archive names a verdict: its line, "计算停止" for a stop.
std::string archivedVerdict(Verdict verdict);

}  // namespace ei
