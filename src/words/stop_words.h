// What the user is told when a press stops: the message of its stop reason.
#pragma once

#include <string>

#include "design/stop_reason.h"
#include "words/language.h"

namespace ei {

std::string stopMessage(const StopReason& reason, Language language = Language::Chinese);

// A figure as the message shows it: a computed number by its rule, a typed
// one as typed.
std::string stopFigureText(const StopFigure& figure);

}  // namespace ei
