// Takes the winding window figures from the working values of a press.
#include "design/winding_window_figures.h"

#include "design/calculation.h"
#include "design/steps.h"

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
        fill.inUse = w <= c.inputs.secondariesInUse;
        fill.turns = w == 0 ? c.turns.N1 : c.turns.N[w];
        fill.strands = c.inputs.strands[w];
        fill.bareDiameter = c.windings.result[w].bareDiameter;
        fill.fill = windingFill(c, w);
    }
    f.K1 = c.regulation.K1;
    f.K2 = c.regulation.K2;
    return f;
}

}  // namespace ei
