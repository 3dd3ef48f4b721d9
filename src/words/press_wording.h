// The words a press shows while it runs, in one language.
#pragma once

#include "design/press_words.h"
#include "words/language.h"

namespace ei {

const PressWords& pressWording(Language language = Language::Chinese);

}  // namespace ei
