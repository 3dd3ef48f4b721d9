#include "documents/design_advice.h"

#include "documents/datasheet.h"
#include "documents/document_text.h"

namespace ei {

std::vector<Advice> adviseDesign(const FinishedPress& press, const DocumentSettings& settings) {
    if (press.verdict != Verdict::Fits) return {};
    std::vector<Advice> advice;
    const Datasheet sheet = datasheetOf(press, settings, {}, {});
    // Compared as the sheet has both: U% cut to 0.01 against the number typed.
    const double typed = press.figures.inputs.typedRegulation.value;
    for (const DatasheetOutput& o : sheet.outputs) {
        if (o.regulation <= typed) continue;
        Advice a;
        a.winding = o.winding;
        a.figure = o.regulation;
        a.limit = typed;
        a.regulationOfLoad = o.regulationOfLoad;
        advice.push_back(a);
    }
    if (!sheet.withinClass) {
        Advice a;
        a.kind = AdviceKind::ClassTemperature;
        a.figure = sheet.hottest;
        a.limit = sheet.insulation.temperature;
        a.ambient = sheet.ambient;
        a.rise = sheet.temperatureRise;
        a.insulation = sheet.insulation;
        advice.push_back(a);
    }
    // B as the sheet works it, to 0.001 T: 0.001 × 1900 is not read as past 1.9.
    const double B = roundedTo(press.figures.turns.B, 3);
    const LossFigures& losses = press.figures.losses;
    if (losses.curvesEnd > 0 && B > losses.curvesEnd) {
        Advice a;
        a.kind = AdviceKind::FluxDensity;
        a.figure = B;
        a.limit = losses.curvesEnd;
        advice.push_back(a);
    }
    return advice;
}

}  // namespace ei
