// The advice beside the verdict as lines: each names its figure and the limit
// it passes. The status strip, the 规格书 and eicalc's [advice] show them.
#pragma once

#include <string>
#include <vector>

#include "documents/design_advice.h"
#include "words/language.h"

namespace ei {

std::string adviceLine(const Advice& advice, Language language = Language::Chinese);
std::vector<std::string> adviceLines(const std::vector<Advice>& advice, Language language = Language::Chinese);

}  // namespace ei
