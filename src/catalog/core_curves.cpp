#include "catalog/core_curves.h"

namespace ei {

namespace {

const CoreCurveGroup* groupOf(float size) {
    if (size == 28) return &kCoreCurves28;
    if (size == 35) return &kCoreCurves35;
    if (size == 41) return &kCoreCurves41;
    if (size == 48) return &kCoreCurves48;
    if (size > 49) return &kCoreCurvesLarge;
    return nullptr;
}

}  // namespace

void lookupCoreCurves(float size, double fluxDensity, CoreCurveLookup& lookup) {
    ++lookup.curveLookupCount;
    const CoreCurveGroup* group = groupOf(size);
    if (!group) return;
    lookup.specificIronLoss = group->specificIronLoss;
    for (const CurveStep& step : group->steps) {
        const bool reached = step.strict ? fluxDensity > step.fromB : fluxDensity >= step.fromB;
        if (reached) lookup.magnetisingForce = step.force;
    }
}

}  // namespace ei
