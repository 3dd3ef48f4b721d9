// Automatic choice of the core when the sheet names no size: size, stack
// height and, for the large sizes, flux density from P2 and the regulation
// class. The table is rated for 50 Hz; the design that follows runs at the
// frequency of the sheet, as for a typed core.
#include "base/number_rules.h"
#include "design/steps.h"

namespace ei {

Halt selectCore(Calculation& c) {
    if (c.module1.EI != 0) return {};

    const std::size_t classIndex = c.catalogue.regulationClass(c.regulation.assumed);
    const auto choice = c.catalogue.chooseCore(classIndex, c.inputs.P2);
    if (!choice) {
        // Beyond the table the program used to end without a word; stop the
        // calculation instead and keep the sheet.
        return StopReason{.check = StopCheck::PowerBeyondSelection,
                          .field = kCoreSize,
                          .figures = {StopFigure::inDouble(c.inputs.P2)}};
    }
    const CoreChoice& row = c.catalogue.coreChoices[*choice];
    c.write(kCoreSize, std::string(row.size));
    c.write(kStackHeight, std::string(row.stack));
    if (!row.fluxDensity.empty()) c.write(kFluxDensity, std::string(row.fluxDensity));
    c.module1.EI = toSingle(*parseNumber(row.size));
    c.inputs.coreSize = {std::string(row.size), c.module1.EI};
    c.module1.H = toSingle(*parseNumber(row.stack));
    if (!row.fluxDensity.empty()) c.turns.B = *parseNumber(row.fluxDensity);
    return {};
}

}  // namespace ei
