// The compute command of the design sheet: one complete design of the
// transformer the sheet describes, written into the sheet as it goes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalog/catalogue.h"
#include "design/winding_window_figures.h"
#include "report/verdict.h"
#include "sheets/design_sheet.h"
#include "sheets/module1.h"
#include "sheets/window_services.h"

namespace ei {

struct CalculationOutcome {
    Verdict verdict = Verdict::Fits;
    std::string message;               // what to tell the user when stopped
    std::optional<FieldId> field;      // the field to look at, when known
    std::vector<std::string> listing;  // after "能绕下": the listing, printed or not
};

// Runs one press: reads the sheet, settles core and bobbin, runs three or
// four passes and writes every result. A press that stops with a message
// leaves the sheet, Module1 and the surface as it found them.
CalculationOutcome DesignCalculation(DesignSheet& sheet, Module1& module1, WindowServices& services);
// The same press; `figures` receives the winding window when the passes ran,
// and every table is looked up in `catalogue`.
CalculationOutcome DesignCalculation(DesignSheet& sheet, Module1& module1, WindowServices& services,
                                     WindingWindowFigures* figures, const Catalogue& catalogue = builtInCatalogue());

}  // namespace ei
