// The one place where a press reaches the sheet: its writes in the order
// made, then its surface events, then the printer.
#pragma once

#include <string>
#include <vector>

#include "design/press_result.h"
#include "sheets/design_sheet.h"
#include "sheets/module1.h"
#include "sheets/window_services.h"

namespace ei {

// The text a write puts in its field.
std::string writtenText(const FieldWrite& write);

// The listing's lines in the words the press was given, made when asked for
// (none before "能绕下").
std::vector<std::string> listingLines(const FinishedPress& press);

// Writes every field in order; the sheet's write listener sees each write.
void applyWrites(const std::vector<FieldWrite>& writes, DesignSheet& sheet);
// The surface events as lines in `words`, and the font sizes they set.
void applySurface(const std::vector<SurfaceEvent>& events, const PressWords& words, WindowServices& services);

// A finished press on the sheet: the writes, Module1, the surface events,
// and the listing on the printer when it is asked for.
void applyPress(const FinishedPress& press, DesignSheet& sheet, Module1& module1, WindowServices& services);

}  // namespace ei
