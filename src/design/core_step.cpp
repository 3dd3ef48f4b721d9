// The core step: stack height (asked when still 0), lamination dimensions,
// cooling surfaces of coil and core, and the core weight Gc.
#include <cmath>

#include "base/number_rules.h"
#include "design/formula_constants.h"
#include "design/steps.h"

namespace ei {

Halt computeCore(Calculation& c) {
    const EiCoreRow* core = c.catalogue.findCore(c.module1.EI);
    if (!core) {
        return StopReason{.check = StopCheck::CoreNotInCatalogue,
                          .field = kCoreSize,
                          .figures = {StopFigure::asTyped(c.inputs.coreSize.value, c.inputs.coreSize.text)}};
    }

    if (c.module1.H == 0) {
        const Prompt prompt{PromptKind::StackHeight, std::string(c.catalogue.stackPrompt(c.module1.EI))};
        double answer = 0;
        if (Halt h = c.askNumber(prompt, QuestionKind::StackHeight, answer)) return h;
        const float H = toSingle(answer);
        if (!(H > 0)) {
            return StopReason{.check = StopCheck::StackHeightNotPositive, .field = kStackHeight, .prompt = prompt};
        }
        if (std::isinf(H)) {
            return StopReason{.check = StopCheck::StackHeightOutOfRange, .field = kStackHeight, .prompt = prompt};
        }
        c.module1.H = H;
    }
    if (Halt h = c.writeSingle(kStackHeight, c.module1.H)) return h;

    const CoreDimensions& d = core->dimensions;
    c.core.dimensions = d;
    const double H = c.module1.H;  // all core arithmetic in double
    // Both coil ends outside the core: top, bottom and outer faces [cm²].
    c.core.coilSurface = 0.02 * (kPi * square(d.windowWidth) + 2 * d.tongueWidth * d.windowWidth +
                                 d.windowHeight * (d.tongueWidth + kPi * d.windowWidth));
    // Free surface of the stack: four sides less the standing face, plus both
    // lamination faces less what the coil covers [cm²].
    c.core.coreSurface =
        0.01 * (2 * H * (d.overallWidth + d.overallHeight) - H * d.overallWidth +
                2 * (d.overallHeight * d.overallWidth - d.windowHeight * (d.tongueWidth + 2 * d.windowWidth)));
    c.core.surfaceRatio = c.core.coreSurface / c.core.coilSurface;
    // Lamination area times stack, in kg cut to whole grams; no stacking factor.
    const double Gc =
        Int((d.overallWidth * d.overallHeight - 2 * d.windowHeight * d.windowWidth) * H * kSteelDensity * 1e-6 * 1000) *
        0.001;
    c.module1.Gc = toSingle(Gc);
    return c.writeSingle(kCoreWeight, c.module1.Gc);
}

}  // namespace ei
