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
using CardTaps = PrimaryTapNotes;

// Whether a winding could be laid in layers, and why not.
enum class CardLaying : std::uint8_t {
    Laid,
    TooNarrow,        // the usable width takes not one turn
    TooLoose,         // it does, but not one whole turn at the winding tightness
    TooManyPerLayer,  // more turns a layer than any bobbin of this range takes
    TooManyLayers,    // more layers than any bobbin of this range takes
};

// Far beyond any bobbin below 500 W: the finest wire (0.06 mm insulated)
// takes about 1 000 turns across the widest window (61 mm) and about 320
// layers in the deepest (19 mm). A winding beyond them is not laid out.
inline constexpr double kMostTurnsPerLayer = 10000;
inline constexpr double kMostLayers = 10000;

struct CardWinding {
    std::size_t winding = 0;       // 0 for P1, k for Sk
    std::string material;          // metal and wire grade
    float bareDiameter = 0;        // [mm]
    double insulatedDiameter = 0;  // [mm] the grade's largest overall diameter, else the sheet's table's
    std::string grade;             // 导线牌号 as typed
    bool gradeLacked = false;      // the grade's table lacks the wire: the sheet's diameter stands
    double strands = 0;
    double turns = 0;
    double usableWidth = 0;  // section width less two margins [mm]
    CardLaying laying = CardLaying::Laid;
    double turnsAcross = 0;     // usable width × tightness / turn width, before rounding down
    double layersNeeded = 0;    // turns / turns per layer, rounded up
    int turnsPerLayer = 0;      // within kMostTurnsPerLayer, when laid
    int layers = 0;             // within kMostLayers, when laid
    double lastLayerTurns = 0;  // below turnsPerLayer when the last layer is partly filled
    double build = 0;           // [mm], with the tape after it
    double tapeAfter = 0;       // [mm]
    std::string leadColour;
    CardTaps taps;  // of the primary; empty for a secondary

    bool laid() const { return laying == CardLaying::Laid; }
    double turnWidth() const { return strands * insulatedDiameter; }  // [mm]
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
    bool complete = true;  // every winding is laid
    double build = 0;      // [mm]
    double ratio = 0;      // build / depth
    bool overLimit = false;
};

struct WindingCard {
    DocumentSettings settings;
    std::vector<CardSection> sections;  // in winding order
};

// The card of a press that ended "能绕下", with the metal, grade, lead
// colours and taps the press read.
WindingCard windingCardOf(const FinishedPress& press, const DocumentSettings& settings);

// Turns per layer, layers and build of one winding across `usableWidth`, or
// why it cannot be laid; the counts are worked in double and bounded before
// they are kept as whole numbers.
void layWinding(CardWinding& w, const DocumentSettings& settings);

}  // namespace ei
