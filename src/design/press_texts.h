// The texts of a press, made at the edge from its typed events in the words
// the press was given: a line of the sheet's surface, a question's prompt.
#pragma once

#include <string>

#include "design/press_result.h"
#include "design/press_words.h"

namespace ei {

// The line a surface event draws: a verdict's line, or a built-in bobbin
// size as its prompt's caption and the number. A font size draws none.
std::string surfaceLine(const SurfaceEvent& event, const PressWords& words);

// What a question asks, in the words the press was given.
std::string questionPrompt(const PressQuestion& question, const PressWords& words);

}  // namespace ei
