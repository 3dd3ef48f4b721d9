// The winding window of a finished press as a picture needs it: the windows
// the calculation used and the fill of every winding in them.
#pragma once

#include <array>

#include "sheets/design_sheet.h"

namespace ei {

enum class WindowSections { Separate, Shared, BigSmall };  // 套装, 工字, 王字

struct WindowSize {
    double width = 0;  // along the tongue [mm]
    double depth = 0;  // [mm]
};

// One winding in the window; index 0 is P1, index k is Sk.
struct WindingFill {
    bool inUse = false;
    double turns = 0;
    double strands = 0;
    float bareDiameter = 0;  // [mm]
    double fill = 0;         // turns × strands × outer diameter² [mm²]
};

struct WindingWindowFigures {
    bool valid = false;  // the passes ran, so the windows and fills are known
    WindowSections sections = WindowSections::Separate;
    WindowSize primaryWindow;    // for 工字 the one shared window
    WindowSize secondaryWindow;  // unused for 工字
    std::array<WindingFill, kWindingCount> windings{};
    double K1 = 0, K2 = 0;
};

}  // namespace ei
