// The winding card (绕线工艺单) of a finished press: what the winder winds in
// which order, section by section, layer by layer, with the insulation after
// each winding and its lead colour; and the build of each section against
// its depth, as advice beside the sheet's verdict. Values only: the words
// layer makes its text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "design/layer_build.h"
#include "design/press_result.h"
#include "sheets/design_sheet.h"
#include "sheets/document_settings.h"

namespace ei {

// The P2 and P3 rows of the primary as typed; empty where nothing is typed.
using CardTaps = PrimaryTapNotes;

struct CardWinding : LaidWinding {
    std::string material;      // metal and wire grade
    std::string grade;         // 导线牌号 as typed
    bool gradeLacked = false;  // the grade's table lacks the wire: the sheet's diameter stands
    std::string leadColour;    // of the start (起), as on the sheet
    std::string finishColour;  // of the finish (止): the card's setting, else the start's
    CardTaps taps;             // of the primary; empty for a secondary
};

using CardSection = SectionOf<CardWinding>;

struct WindingCard {
    DocumentSettings settings;
    std::vector<CardSection> sections;  // in winding order
    WindowSections bobbin = WindowSections::Separate;

    // The first section the layers cannot take although the area fill
    // (the verdict) says the windings fit; none when they agree.
    const CardSection* disagreement() const;
};

// The card of a press that ended "能绕下", with the metal, grade, lead
// colours and taps the press read.
WindingCard windingCardOf(const FinishedPress& press, const DocumentSettings& settings);

}  // namespace ei
