// The winding window that the bobbin offers for the size and bobbin shape,
// with the user's typed sizes when asked for.
#include "base/number_rules.h"
#include "design/formula_constants.h"
#include "design/steps.h"
#include "sheets/field_message.h"

namespace ei {

namespace {

BobbinShape readShape(const DesignSheet& sheet) {
    if (sheet.isSelected(kSharedWindowBobbin)) return BobbinShape::SharedWindow;
    if (sheet.isSelected(kBigSmallBobbin)) return BobbinShape::BigSmallSections;
    return BobbinShape::EqualSections;
}

// Shows a built-in size on the sheet, as the caption and a number item.
void showSize(Calculation& c, const char* caption, double value) { c.print(caption + listingItem(value)); }

double askSize(Calculation& c, const char* caption) {
    const double value = c.askNumber(caption, QuestionKind::BobbinSize);
    if (!(value > 0)) c.stop("胶芯尺寸必须大于 0（对 " + quoted(caption) + " 的回答）。");
    return value;
}

}  // namespace

void computeBobbinWindow(Calculation& c) {
    BobbinWindow& w = c.bobbin;
    w.shape = readShape(c.sheet);
    const BobbinRow* row = c.catalogue.findBobbin(c.module1.EI);
    if (!row) c.stop("铁心尺寸 EI-" + formatSingle(c.module1.EI) + " 没有胶芯数据。", kCoreSize);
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
            w.smallSectionDepth = row->bigDepth;
            break;
    }
    const bool bigSmall = w.shape == BobbinShape::BigSmallSections;
    w.turnBaseA = row->turnBaseA;
    w.turnBaseC = bigSmall ? row->turnBaseCBigSmall : row->turnBaseC;
    w.dissipationCoefficient = row->dissipationCoefficient;

    if (c.sheet.isSelected(kOwnBobbinSizes)) {
        if (bigSmall) {
            showSize(c, "胶芯绕线宽度(大)(mm)", w.windingWidth);
            showSize(c, "胶芯绕线深度(大)(mm)", w.windingDepth);
            showSize(c, "胶芯绕线宽度(小)(mm)", w.smallSectionWidth);
            showSize(c, "胶芯绕线深度(小)(mm)", w.smallSectionDepth);
            w.windingWidth = askSize(c, "胶芯绕线宽度(大)(mm)");
            w.windingDepth = askSize(c, "胶芯绕线深度(大)(mm)");
            w.smallSectionWidth = askSize(c, "胶芯绕线宽度(小)(mm)");
            w.smallSectionDepth = askSize(c, "胶芯绕线深度(小)(mm)");
        } else {
            showSize(c, "胶芯绕线宽度(mm)", w.windingWidth);
            showSize(c, "胶芯绕线深度(mm)", w.windingDepth);
            w.windingWidth = askSize(c, "胶芯绕线宽度(mm)");
            w.windingDepth = askSize(c, "胶芯绕线深度(mm)");
        }
    }

    w.primaryWindowArea = w.windingWidth * w.windingDepth;
    if (bigSmall) {
        w.secondaryWindowArea = w.smallSectionWidth * w.smallSectionDepth;
        // The primary takes the big section unless the answer is 1.
        if (c.askNumber("初级大=0,次级大=1", QuestionKind::SectionChoice) == 1)
            std::swap(w.primaryWindowArea, w.secondaryWindowArea);
    } else {
        w.secondaryWindowArea = w.primaryWindowArea;
    }
    w.windowUseFactor = w.shape == BobbinShape::SharedWindow ? kSharedWindowUse : kSectionWindowUse;
    w.dissipationFactor = kDissipationScale * w.dissipationCoefficient;
}

}  // namespace ei
