// The compute command of the design sheet: one complete design of the
// transformer the sheet describes, written into the sheet as it goes.
#pragma once

#include <optional>
#include <string>

#include "sheets/design_sheet.h"
#include "sheets/module1.h"
#include "sheets/window_services.h"

namespace ei {

enum class Verdict {
    Fits,         // "能绕下": date written, listing printed on request
    DoesNotFit,   // "绕不下"
    TooHot,       // "温升超过150度计算停止"
    Stopped,      // an input or answer could not be used; see message
};

struct CalculationOutcome {
    Verdict verdict = Verdict::Fits;
    std::string message;           // what to tell the user when stopped
    std::optional<FieldId> field;  // the field to look at, when known
};

// Runs one press: reads the sheet, settles core and bobbin, runs three or
// four passes and writes every result. A stopped calculation has written
// nothing derived from the value that stopped it.
CalculationOutcome DesignCalculation(DesignSheet& sheet, Module1& module1, WindowServices& services);

// The line the sheet shows for a verdict (empty for a stop).
std::string verdictLine(Verdict verdict);

}  // namespace ei
