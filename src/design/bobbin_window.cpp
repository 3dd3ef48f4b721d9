// The winding window that the bobbin offers for the size and bobbin shape,
// with the user's typed sizes when asked for.
#include "base/number_rules.h"
#include "design/formula_constants.h"
#include "design/steps.h"

namespace ei {

namespace {

// Shows a built-in size on the sheet, as the prompt's caption and a number item.
void showSize(Calculation& c, PromptKind caption, double value) {
    c.print(c.words.promptText({caption, {}}) + listingItem(value));
}

double askSize(Calculation& c, PromptKind caption) {
    const Prompt prompt{caption, {}};
    const double value = c.askNumber(prompt, QuestionKind::BobbinSize);
    if (!(value > 0)) c.stop({.check = StopCheck::BobbinSizeNotPositive, .prompt = prompt});
    return value;
}

}  // namespace

void computeBobbinWindow(Calculation& c) {
    BobbinWindow& w = c.bobbin;
    w.shape = c.inputs.bobbinShape;
    const BobbinRow* row = c.catalogue.findBobbin(c.module1.EI);
    if (!row) {
        c.stop({.check = StopCheck::NoBobbinData,
                .field = kCoreSize,
                .figures = {{c.module1.EI, formatSingle(c.module1.EI)}}});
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
        if (bigSmall) {
            showSize(c, PromptKind::BigSectionWidth, w.windingWidth);
            showSize(c, PromptKind::BigSectionDepth, w.windingDepth);
            showSize(c, PromptKind::SmallSectionWidth, w.smallSectionWidth);
            showSize(c, PromptKind::SmallSectionDepth, w.smallSectionDepth);
            w.windingWidth = askSize(c, PromptKind::BigSectionWidth);
            w.windingDepth = askSize(c, PromptKind::BigSectionDepth);
            w.smallSectionWidth = askSize(c, PromptKind::SmallSectionWidth);
            w.smallSectionDepth = askSize(c, PromptKind::SmallSectionDepth);
        } else {
            showSize(c, PromptKind::BobbinWidth, w.windingWidth);
            showSize(c, PromptKind::BobbinDepth, w.windingDepth);
            w.windingWidth = askSize(c, PromptKind::BobbinWidth);
            w.windingDepth = askSize(c, PromptKind::BobbinDepth);
        }
    }

    w.primaryWindowArea = w.windingWidth * w.windingDepth;
    if (bigSmall) {
        w.secondaryWindowArea = w.smallSectionWidth * w.smallSectionDepth;
        // The primary takes the big section unless the answer is 1.
        if (c.askNumber({PromptKind::LargerSection, {}}, QuestionKind::SectionChoice) == 1)
            std::swap(w.primaryWindowArea, w.secondaryWindowArea);
    } else {
        w.secondaryWindowArea = w.primaryWindowArea;
    }
    w.windowUseFactor = w.shape == BobbinShape::SharedWindow ? kSharedWindowUse : kSectionWindowUse;
    w.dissipationFactor = kDissipationScale * w.dissipationCoefficient;
}

}  // namespace ei
