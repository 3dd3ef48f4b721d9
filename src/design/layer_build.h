// A winding laid across its section, layer by layer, and each section's
// build against its depth: what the winding card shows, and what the
// verdict takes when the data set's verdict_by_layers is on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "design/winding_window_figures.h"
#include "sheets/design_sheet.h"
#include "sheets/document_settings.h"

namespace ei {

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

// One winding as it is laid. The style is 层绕 or 密绕, never 自动.
struct LaidWinding {
    std::size_t winding = 0;       // 0 for P1, k for Sk
    float bareDiameter = 0;        // [mm]
    double insulatedDiameter = 0;  // [mm]
    double strands = 0;
    double turns = 0;
    double usableWidth = 0;  // section width less two margins [mm]
    WindingStyle style = WindingStyle::Layered;
    CardLaying laying = CardLaying::Laid;
    double turnsAcross = 0;     // usable width × tightness / turn width, before rounding down
    double layersNeeded = 0;    // turns / turns per layer, rounded up
    int turnsPerLayer = 0;      // within kMostTurnsPerLayer, when laid
    int layers = 0;             // within kMostLayers, when laid
    double lastLayerTurns = 0;  // below turnsPerLayer when the last layer is partly filled
    double build = 0;           // [mm], with the tape after it
    double tapeAfter = 0;       // [mm]

    bool laid() const { return laying == CardLaying::Laid; }
    double turnWidth() const { return strands * insulatedDiameter; }  // [mm]
};

// The shared window of a 工字 bobbin, or the primary's or the secondaries'
// section; on a 王字 bobbin a section is the big or the small one.
enum class CardSectionKind : std::uint8_t { SharedWindow, Primary, Secondary };
enum class CardSectionSize : std::uint8_t { Whole, Big, Small };

// A section and its windings as laid (LaidWinding, or the card's own).
template <class Winding>
struct SectionOf {
    CardSectionKind kind = CardSectionKind::SharedWindow;
    CardSectionSize size = CardSectionSize::Whole;
    double width = 0;  // [mm]
    double depth = 0;  // [mm]
    std::vector<Winding> windings;
    bool complete = true;  // every winding is laid
    double build = 0;      // [mm]
    double ratio = 0;      // build / depth
    bool overLimit = false;
};
using LaidSection = SectionOf<LaidWinding>;

// The style a winding is laid in: its own, or by its bare diameter when 自动.
WindingStyle styleOf(const DocumentSettings& settings, std::size_t winding, float bareDiameter);

// Turns per layer, layers and build of one winding across its usable width,
// or why it cannot be laid; the counts are worked in double and bounded
// before they are kept as whole numbers. 层绕: layers × d + (layers − 1) ×
// layer tape; 密绕: d × (1 + (layers − 1) × k); both with the tape after.
void layWinding(LaidWinding& w, const DocumentSettings& settings);

// Every winding in use, in winding order, laid in its section (`insulated`:
// the diameter each is laid at, P1 first).
std::vector<LaidSection> laySections(const WindingWindowFigures& window,
                                     const std::array<double, kWindingCount>& insulated,
                                     const DocumentSettings& settings);

// The first section whose build the layers cannot take (not laid, or above
// the build limit), if any.
const LaidSection* firstSectionTooFull(const std::vector<LaidSection>& sections);

}  // namespace ei
