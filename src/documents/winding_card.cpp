#include "documents/winding_card.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "base/number_rules.h"

namespace ei {

namespace {

// The metal the press weighed and the grade typed with it.
std::string materialOf(const DesignInputs& inputs) {
    const std::string& grade = inputs.notes.wireGrade;
    if (!inputs.wireMetal) return grade;
    return inputs.wireMetal->name + " " + grade;
}

CardWinding cardWinding(const FinishedPress& press, std::size_t w, double width, const DocumentSettings& settings) {
    const WindingFill& fill = press.window.windings[w];
    CardWinding c;
    c.winding = w;
    const DesignInputs& inputs = press.figures.inputs;
    c.material = materialOf(inputs);
    c.bareDiameter = fill.bareDiameter;
    c.insulatedDiameter = press.figures.windings.result[w].insulatedDiameter;
    c.strands = fill.strands;
    c.turns = fill.turns;
    c.usableWidth = width - 2 * settings.margin;
    c.leadColour = inputs.notes.leadColour[w];
    if (w == 0) c.taps = inputs.notes.taps;
    layWinding(c, settings);
    return c;
}

// Adds the section's windings' builds and sets its ratio against the depth.
void addUpBuild(CardSection& s, const DocumentSettings& settings) {
    for (const CardWinding& w : s.windings) {
        s.complete = s.complete && w.laid();
        s.build += w.build;
    }
    s.ratio = s.depth > 0 ? s.build / s.depth : 0;
    s.overLimit = s.complete && (s.depth <= 0 || s.ratio > settings.buildLimit);
}

}  // namespace

void layWinding(CardWinding& w, const DocumentSettings& settings) {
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
    w.build = w.layers * w.insulatedDiameter + (w.layers - 1) * settings.layerTape + settings.windingTape;
}

WindingCard windingCardOf(const FinishedPress& press, const DocumentSettings& settings) {
    WindingCard card;
    card.settings = settings;
    const WindingWindowFigures& f = press.window;
    const bool shared = f.sections == WindowSections::Shared;
    const auto section = [&](bool primary) {
        CardSection s;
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
    CardSection primary = section(true);
    CardSection secondary = section(false);
    for (std::size_t w = 0; w < kWindingCount; ++w) {
        if (!f.windings[w].inUse || !(f.windings[w].turns > 0)) continue;
        CardSection& s = w == 0 || shared ? primary : secondary;
        s.windings.push_back(cardWinding(press, w, s.width, settings));
    }
    for (CardSection* s : {&primary, &secondary}) {
        if (s->windings.empty()) continue;
        addUpBuild(*s, settings);
        card.sections.push_back(std::move(*s));
    }
    return card;
}

}  // namespace ei
