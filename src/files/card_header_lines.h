// The design file's header lines of how the card winds each winding, each
// written only when it differs from its default:
//
//   # winding style: P1=密绕,S2=层绕   the windings not 自动, in winding order
//   # close packing: 0.9               密绕's layer over the one below / diameter
//   # winding direction: 逆时针        顺时针 by default
//   # finish colour: S1=黑             the finish leads not coloured as their start
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sheets/document_settings.h"

namespace ei {

// The values of those lines as their lines write them: the windings not
// 自动 and the finish leads set (empty when none), the close packing and the
// direction (顺时针 or 逆时针) whatever they are.
struct CardSettingTexts {
    std::string styles, closePacking, direction, finishColours;
};
CardSettingTexts cardSettingTexts(const DocumentSettings& settings);

// The lines of `settings` that differ from the defaults, each ending in "\n".
std::string cardHeaderLines(const DocumentSettings& settings);

// Why `settings` cannot be written: a finish colour that its line could not
// read back (empty is no colour; a comma or "=" would split it).
std::optional<std::string> cardHeaderFault(const DocumentSettings& settings);

// One header line read into `settings`: whether it is one of these lines,
// and why its value is bad (in the words of a line's fault: "的…").
struct CardHeaderRead {
    bool matched = false;
    std::optional<std::string> fault;
};
CardHeaderRead readCardHeaderLine(std::string_view line, DocumentSettings& settings);

}  // namespace ei
