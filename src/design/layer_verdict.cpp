// The layer check as part of the verdict: once, after the area fill said
// the windings fit.
#include "design/layer_build.h"
#include "design/steps.h"

namespace ei {

Halt checkLayerBuild(Calculation& c) {
    if (!c.catalogue.verdictByLayers) return {};
    std::array<double, kWindingCount> diameters{};
    for (std::size_t w = 0; w < kWindingCount; ++w) diameters[w] = c.windings.result[w].layingDiameter();
    const std::vector<LaidSection> sections = laySections(windingWindowOf(c), diameters, c.documents);
    LayerVerdictFigures& v = c.layerVerdict;
    v.checked = true;
    v.limit = c.documents.buildLimit;
    const LaidSection* full = firstSectionTooFull(sections);
    if (!full) return {};
    v.tooFull = true;
    v.kind = full->kind;
    v.size = full->size;
    v.complete = full->complete;
    v.ratio = full->ratio;
    c.showVerdict(Verdict::DoesNotFit);
    return Verdict::DoesNotFit;
}

}  // namespace ei
