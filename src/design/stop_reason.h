// Why a press stopped: the check that failed, the field to look at and the
// figures the check names, as numbers with the rule they are shown by. The
// words layer says it to the user.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sheets/design_sheet.h"
#include "sheets/field_complaint.h"

namespace ei {

// A number prompt of the press. The stack-height prompt's text belongs to the
// core catalogue and travels with it; the others are words.
// The prompt words hold one row per kind, in this order (checked when they build).
enum class PromptKind {
    StackHeight,
    BobbinWidth,
    BobbinDepth,
    BigSectionWidth,
    BigSectionDepth,
    SmallSectionWidth,
    SmallSectionDepth,
    LargerSection,  // 王字 bobbin: which winding takes the big section
};

struct Prompt {
    PromptKind kind = PromptKind::StackHeight;
    std::string catalogueText;  // StackHeight only
};

enum class StopCheck {
    FieldContent,  // `complaint`: a field's text is not a usable number
    NotFinite,     // a computed value of `field` is not finite
    PromptCancelled,
    AnswerNotANumber,           // `answer`
    S1Incomplete,               // S1 lacks voltage or current
    SecondaryGap,               // `secondary` has a voltage, `gap` before it has none
    SecondaryWithoutCurrent,    // `secondary` would choose its wire without a current
    DiameterNotInTable,         // figures: the typed diameter
    StrandsNotPositive,         // `field`
    PrimaryVoltageNotPositive,  //
    CoreSizeUnknown,            // figures: the typed size; `sizes`: the catalogue's
    FrequencyNotPositive,
    StackHeightNegative,
    FluxDensityNegative,
    PrimaryTurnsNegative,
    MaxDiameterNotPositive,
    PowerBeyondSelection,    // figures: P2, the largest bound of the class
    CoreNotInCatalogue,      // figures: the size as typed
    StackHeightNotPositive,  // answer to `prompt`
    StackHeightOutOfRange,   // answer to `prompt`
    NoBobbinData,            // figures: the core size
    BobbinSizeNotPositive,   // answer to `prompt`
    PrimaryTurnsZero,
    NoWireFound,           // `field`: the diameter of the winding
    WireMaterialUnknown,   // `field`: 导线种类, whose option has no metal row
    TurnsZero,             // `field`: the turns of the winding
    LoadIronLossZero,      //
    PrimaryDropTooLarge,   // figures: drop, U1, I1, R1
    SecondaryNotPositive,  // `secondary`, `figure`; figures: its value
};

// The figure of a secondary that came out at 0 or below.
enum class SecondaryFigure { Turns, NoLoadVoltage, LoadVoltage };

// A figure the message names: a number and the rule it is shown by (as the
// sheet shows a double or a single), or a number with the text it was typed as.
struct StopFigure {
    enum class Rule : std::uint8_t { Double, Single, Typed };
    double value = 0;
    Rule rule = Rule::Double;
    std::string typed{};  // Typed

    static StopFigure inDouble(double value) { return {value, Rule::Double, {}}; }
    static StopFigure inSingle(float value) { return {value, Rule::Single, {}}; }
    static StopFigure asTyped(double value, std::string text) { return {value, Rule::Typed, std::move(text)}; }
};

struct StopReason {
    StopCheck check = StopCheck::FieldContent;
    std::optional<FieldId> field{};  // the field to look at, when known
    std::optional<FieldComplaint> complaint{};
    std::optional<Prompt> prompt{};  // the prompt answered
    std::string answer{};            // the text answered
    std::size_t secondary = 0;       // Sk: 1..7
    std::size_t gap = 0;             // SecondaryGap: the first secondary without a voltage
    SecondaryFigure figure = SecondaryFigure::Turns;
    std::vector<StopFigure> figures{};  // in the order the message names them
    std::string sizes{};                // CoreSizeUnknown: the sizes of the catalogue
};

}  // namespace ei
