// The texts of the press's number prompts. The bobbin prompts double as the
// captions of the built-in sizes shown before them.
#pragma once

#include <string>

#include "design/stop_reason.h"
#include "words/language.h"

namespace ei {

std::string promptText(const Prompt& prompt, Language language = Language::Chinese);

}  // namespace ei
