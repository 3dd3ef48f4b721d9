// Takes the winding window figures from the working values of a press.
#include "design/winding_window_figures.h"

#include "base/number_rules.h"
#include "design/calculation.h"

namespace ei {

WindingWindowFigures takeWindingWindowFigures(const Calculation& c) {
    WindingWindowFigures f;
    f.valid = true;
    const BobbinWindow& b = c.bobbin;
    const WindowSize big{b.windingWidth, b.windingDepth};
    switch (b.shape) {
        case BobbinShape::EqualSections:
            f.sections = WindowSections::Separate;
            f.primaryWindow = f.secondaryWindow = big;
            break;
        case BobbinShape::SharedWindow:
            f.sections = WindowSections::Shared;
            f.primaryWindow = big;
            break;
        case BobbinShape::BigSmallSections: {
            f.sections = WindowSections::BigSmall;
            const WindowSize small{b.smallSectionWidth, b.smallSectionDepth};
            // The primary got the small section when the areas were exchanged.
            const bool exchanged = b.primaryWindowArea != b.windingWidth * b.windingDepth;
            f.primaryWindow = exchanged ? small : big;
            f.secondaryWindow = exchanged ? big : small;
            break;
        }
    }
    for (std::size_t w = 0; w < kWindingCount; ++w) {
        WindingFill& fill = f.windings[w];
        fill.inUse = w <= c.secondariesInUse;
        fill.turns = w == 0 ? c.N1 : c.N[w];
        fill.strands = c.strands[w];
        fill.bareDiameter = c.winding[w].bareDiameter;
        fill.fill = fill.turns * fill.strands * square(c.winding[w].insulatedDiameter);
    }
    f.K1 = c.K1;
    f.K2 = c.K2;
    return f;
}

}  // namespace ei
