// The winding window that the bobbin offers for the size and bobbin shape,
// with the user's typed sizes when asked for.
#include <initializer_list>
#include <utility>

#include "design/formula_constants.h"
#include "design/steps.h"

namespace ei {

namespace {

// A bobbin size from the user, into `size` [mm]; it must be above 0.
Halt askSize(Calculation& c, PromptKind caption, double& size) {
    const Prompt prompt{caption, {}};
    if (Halt h = c.askNumber(prompt, QuestionKind::BobbinSize, size)) return h;
    if (!(size > 0)) return StopReason{.check = StopCheck::BobbinSizeNotPositive, .prompt = prompt};
    return {};
}

// The built-in sizes are shown, then each is asked for in turn.
Halt askSizes(Calculation& c, std::initializer_list<std::pair<PromptKind, double*>> sizes) {
    for (const auto& [caption, size] : sizes) c.showBuiltInSize(caption, *size);
    for (const auto& [caption, size] : sizes) {
        if (Halt h = askSize(c, caption, *size)) return h;
    }
    return {};
}

// The user's sizes in place of the built-in ones of the shape.
Halt askOwnSizes(Calculation& c, BobbinWindow& w) {
    if (w.shape == BobbinShape::BigSmallSections) {
        return askSizes(c, {{PromptKind::BigSectionWidth, &w.windingWidth},
                            {PromptKind::BigSectionDepth, &w.windingDepth},
                            {PromptKind::SmallSectionWidth, &w.smallSectionWidth},
                            {PromptKind::SmallSectionDepth, &w.smallSectionDepth}});
    }
    return askSizes(c, {{PromptKind::BobbinWidth, &w.windingWidth}, {PromptKind::BobbinDepth, &w.windingDepth}});
}

}  // namespace

Halt computeBobbinWindow(Calculation& c) {
    BobbinWindow& w = c.bobbin;
    w.shape = c.inputs.bobbinShape;
    const BobbinRow* row = c.catalogue.findBobbin(c.module1.EI);
    if (!row) {
        return StopReason{
            .check = StopCheck::NoBobbinData, .field = kCoreSize, .figures = {StopFigure::inSingle(c.module1.EI)}};
    }
    switch (w.shape) {
        case BobbinShape::EqualSections:
            w.windingWidth = row->equalWidth;
            w.windingDepth = row->equalDepth;
            break;
        case BobbinShape::SharedWindow:
            w.windingWidth = row->sharedWidth;
            w.windingDepth = row->sharedDepth;
            break;
        case BobbinShape::BigSmallSections:
            w.windingWidth = row->bigWidth;
            w.windingDepth = row->bigDepth;
            w.smallSectionWidth = row->smallWidth;
            w.smallSectionDepth = row->smallSectionDepth();
            break;
    }
    const bool bigSmall = w.shape == BobbinShape::BigSmallSections;
    w.turnBaseA = row->turnBaseA;
    w.turnBaseC = bigSmall ? row->turnBaseCBigSmall : row->turnBaseC;
    w.dissipationCoefficient = row->dissipationCoefficient;

    if (c.inputs.ownBobbinSizes) {
        if (Halt h = askOwnSizes(c, w)) return h;
    }

    w.primaryWindowArea = w.windingWidth * w.windingDepth;
    if (bigSmall) {
        w.secondaryWindowArea = w.smallSectionWidth * w.smallSectionDepth;
        // The primary takes the big section unless the answer is 1.
        double choice = 0;
        if (Halt h = c.askNumber({PromptKind::LargerSection, {}}, QuestionKind::SectionChoice, choice)) return h;
        if (choice == 1) std::swap(w.primaryWindowArea, w.secondaryWindowArea);
    } else {
        w.secondaryWindowArea = w.primaryWindowArea;
    }
    w.windowUseFactor = w.shape == BobbinShape::SharedWindow ? kSharedWindowUse : kSectionWindowUse;
    w.dissipationFactor = kDissipationScale * w.dissipationCoefficient;
    return {};
}

}  // namespace ei
