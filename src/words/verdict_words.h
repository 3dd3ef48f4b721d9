// The words of a verdict: the line the sheet shows, the archive's name for
// it and the fill advice.
#pragma once

#include <optional>
#include <string>

#include "report/verdict.h"
#include "words/language.h"

namespace ei {

// The line the sheet shows for a verdict (empty for a stop).
std::string verdictLine(Verdict verdict, Language language = Language::Chinese);

// How the order archive names a verdict: its line, "计算停止" for a stop.
// The archive keeps Chinese whatever the interface language.
std::string archivedVerdict(Verdict verdict);

// What the advice says of a verdict and its fill ratios: empty unless the
// design fits and K1 or K2 is at or past its advice.
std::string fillAdvice(Verdict verdict, std::optional<double> k1, std::optional<double> k2,
                       Language language = Language::Chinese);

}  // namespace ei
