#include "design/layer_build.h"

#include <cmath>
#include <utility>

#include "base/number_rules.h"

namespace ei {

namespace {

// Adds the section's windings' builds and sets its ratio against the depth.
void addUpBuild(LaidSection& s, const DocumentSettings& settings) {
    for (const LaidWinding& w : s.windings) {
        s.complete = s.complete && w.laid();
        s.build += w.build;
    }
    s.ratio = s.depth > 0 ? s.build / s.depth : 0;
    s.overLimit = s.complete && (s.depth <= 0 || s.ratio > settings.buildLimit);
}

}  // namespace

WindingStyle styleOf(const DocumentSettings& settings, std::size_t winding, float bareDiameter) {
    const WindingStyle own = winding < settings.styles.size() ? settings.styles[winding] : WindingStyle::Auto;
    if (own != WindingStyle::Auto) return own;
    // Compared in µm: a table's 0.3 mm is a float a little off 0.3.
    return std::round(bareDiameter * 1000.0) < std::round(kCloseBelowBare * 1000) ? WindingStyle::Close
                                                                                  : WindingStyle::Layered;
}

void layWinding(LaidWinding& w, const DocumentSettings& settings) {
    w.tapeAfter = settings.windingTape;
    const double turnWidth = w.turnWidth();
    w.turnsAcross = turnWidth > 0 ? w.usableWidth * settings.tightness / turnWidth : 0;
    const double perLayer = Int(w.turnsAcross);
    if (!(perLayer >= 1)) {
        w.laying = turnWidth > 0 && w.usableWidth >= turnWidth ? CardLaying::TooLoose : CardLaying::TooNarrow;
        return;
    }
    if (!(perLayer <= kMostTurnsPerLayer)) {
        w.laying = CardLaying::TooManyPerLayer;
        return;
    }
    w.layersNeeded = std::ceil(w.turns / perLayer);
    if (!(w.layersNeeded <= kMostLayers)) {
        w.laying = CardLaying::TooManyLayers;
        return;
    }
    w.laying = CardLaying::Laid;
    w.turnsPerLayer = static_cast<int>(perLayer);
    w.layers = static_cast<int>(w.layersNeeded);
    w.lastLayerTurns = w.turns - (w.layers - 1) * perLayer;
    const double d = w.insulatedDiameter;
    w.build = w.style == WindingStyle::Close ? d * (1 + (w.layers - 1) * settings.closePacking)
                                             : w.layers * d + (w.layers - 1) * settings.layerTape;
    w.build += settings.windingTape;
}

std::vector<LaidSection> laySections(const WindingWindowFigures& f, const std::array<double, kWindingCount>& insulated,
                                     const DocumentSettings& settings) {
    const bool shared = f.sections == WindowSections::Shared;
    const auto section = [&](bool primary) {
        LaidSection s;
        s.kind = shared    ? CardSectionKind::SharedWindow
                 : primary ? CardSectionKind::Primary
                           : CardSectionKind::Secondary;
        const WindowSize& own = primary ? f.primaryWindow : f.secondaryWindow;
        const WindowSize& other = primary ? f.secondaryWindow : f.primaryWindow;
        if (!shared && f.sections == WindowSections::BigSmall)
            s.size = own.width >= other.width ? CardSectionSize::Big : CardSectionSize::Small;
        s.width = own.width;
        s.depth = own.depth;
        return s;
    };
    LaidSection primary = section(true);
    LaidSection secondary = section(false);
    for (std::size_t w = 0; w < kWindingCount; ++w) {
        const WindingFill& fill = f.windings[w];
        if (!fill.inUse || !(fill.turns > 0)) continue;
        LaidSection& s = w == 0 || shared ? primary : secondary;
        LaidWinding laid;
        laid.winding = w;
        laid.bareDiameter = fill.bareDiameter;
        laid.insulatedDiameter = insulated[w];
        laid.strands = fill.strands;
        laid.turns = fill.turns;
        laid.usableWidth = s.width - 2 * settings.margin;
        laid.style = styleOf(settings, w, fill.bareDiameter);
        layWinding(laid, settings);
        s.windings.push_back(laid);
    }
    std::vector<LaidSection> sections;
    for (LaidSection* s : {&primary, &secondary}) {
        if (s->windings.empty()) continue;
        addUpBuild(*s, settings);
        sections.push_back(std::move(*s));
    }
    return sections;
}

const LaidSection* firstSectionTooFull(const std::vector<LaidSection>& sections) {
    for (const LaidSection& s : sections) {
        if (!s.complete || s.overLimit) return &s;
    }
    return nullptr;
}

}  // namespace ei
