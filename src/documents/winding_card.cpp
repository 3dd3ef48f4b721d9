#include "documents/winding_card.h"

#include <array>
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

// The diameter that lays each winding: the grade's overall diameter, or
// the sheet's insulated diameter where the grade's table has none.
std::array<double, kWindingCount> layingDiameters(const FinishedPress& press) {
    std::array<double, kWindingCount> d{};
    for (std::size_t w = 0; w < kWindingCount; ++w) d[w] = press.figures.windings.result[w].layingDiameter();
    return d;
}

CardWinding cardWinding(const FinishedPress& press, const LaidWinding& laid, const DocumentSettings& settings) {
    CardWinding c;
    static_cast<LaidWinding&>(c) = laid;
    const std::size_t w = laid.winding;
    const DesignInputs& inputs = press.figures.inputs;
    c.material = materialOf(inputs);
    c.grade = inputs.notes.wireGrade;
    c.gradeLacked = !(press.figures.windings.result[w].gradeDiameter > 0);
    c.leadColour = inputs.notes.leadColour[w];
    c.finishColour = settings.finishColours[w].empty() ? c.leadColour : settings.finishColours[w];
    if (w == 0) c.taps = inputs.notes.taps;
    return c;
}

}  // namespace

const CardSection* WindingCard::disagreement() const {
    for (const CardSection& s : sections) {
        if (s.overLimit) return &s;
    }
    return nullptr;
}

WindingCard windingCardOf(const FinishedPress& press, const DocumentSettings& settings) {
    WindingCard card;
    card.settings = settings;
    card.bobbin = press.window.sections;
    for (const LaidSection& laid : laySections(press.window, layingDiameters(press), settings)) {
        CardSection s{laid.kind,     laid.size,  laid.width, laid.depth,    {},
                      laid.complete, laid.build, laid.ratio, laid.overLimit};
        for (const LaidWinding& w : laid.windings) s.windings.push_back(cardWinding(press, w, settings));
        card.sections.push_back(std::move(s));
    }
    return card;
}

}  // namespace ei
