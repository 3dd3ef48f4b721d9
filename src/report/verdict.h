// How a press of the compute command ends.
#pragma once

namespace ei {

enum class Verdict {
    Fits,        // "能绕下": date written, listing printed on request
    DoesNotFit,  // "绕不下"
    TooHot,      // "温升超过150度计算停止"
    Stopped,     // an input or answer could not be used; the stop reason says which
};

}  // namespace ei
