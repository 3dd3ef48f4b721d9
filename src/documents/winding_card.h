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

#include "design/press_result.h"
#include "sheets/design_sheet.h"
#include "sheets/document_settings.h"

namespace ei {

// The P2 and P3 rows of the primary as typed; empty where nothing is typed.
struct CardTaps {
    std::string lead2, lead2Colour, lead3, lead3Colour, turns2;  // the P2 row
    std::string turns3, colour3;                                 // the P3 row
};

struct CardWinding {
    std::size_t winding = 0;       // 0 for P1, k for Sk
    std::string material;          // metal and wire grade
    float bareDiameter = 0;        // [mm]
    double insulatedDiameter = 0;  // [mm]
    double strands = 0;
    double turns = 0;
    double usableWidth = 0;  // section width less two margins [mm]
    bool tooNarrow = false;  // not one turn fits the usable width
    int turnsPerLayer = 0;
    int layers = 0;
    double lastLayerTurns = 0;  // below turnsPerLayer when the last layer is partly filled
    double build = 0;           // [mm], with the tape after it
    double tapeAfter = 0;       // [mm]
    std::string leadColour;
    CardTaps taps;  // of the primary; empty for a secondary
};

// The shared window of a 工字 bobbin, or the primary's or the secondaries'
// section; on a 王字 bobbin a section is the big or the small one.
enum class CardSectionKind : std::uint8_t { SharedWindow, Primary, Secondary };
enum class CardSectionSize : std::uint8_t { Whole, Big, Small };

struct CardSection {
    CardSectionKind kind = CardSectionKind::SharedWindow;
    CardSectionSize size = CardSectionSize::Whole;
    double width = 0;  // [mm]
    double depth = 0;  // [mm]
    std::vector<CardWinding> windings;
    bool complete = true;  // every winding's layers are known
    double build = 0;      // [mm]
    double ratio = 0;      // build / depth
    bool overLimit = false;
};

struct WindingCard {
    DocumentSettings settings;
    std::vector<CardSection> sections;  // in winding order
};

// The card of a press that ended "能绕下" on `sheet` (its notes and colours).
WindingCard windingCardOf(const FinishedPress& press, const DesignSheet& sheet, const DocumentSettings& settings);

// Turns per layer, layers and build of one winding across `usableWidth`.
void layWinding(CardWinding& w, const DocumentSettings& settings);

}  // namespace ei
