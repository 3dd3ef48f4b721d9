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
        // calculation instead and keep the sheet, naming the class's largest bound.
        const double largest = c.catalogue.largestBound(classIndex);
        return StopReason{.check = StopCheck::PowerBeyondSelection,
                          .field = kCoreSize,
                          .figures = {StopFigure::inDouble(c.inputs.P2), StopFigure::inDouble(largest)}};
    }
    const CoreChoice& row = c.catalogue.coreChoices[*choice];
    // A table that names a size the cores lack (出厂资料's beside a set's own
    // cores) stops as that size typed would.
    if (!c.catalogue.findCore(toSingle(row.size))) {
        return StopReason{.check = StopCheck::CoreSizeUnknown,
                          .field = kCoreSize,
                          .figures = {StopFigure::asTyped(row.size, row.sizeText)},
                          .sizes = c.catalogue.listSizes()};
    }
    const bool setsFluxDensity = row.fluxDensity > 0;
    c.write(kCoreSize, row.sizeText);
    c.write(kStackHeight, row.stackText);
    if (setsFluxDensity) c.write(kFluxDensity, row.fluxDensityText);
    c.module1.EI = toSingle(row.size);
    c.inputs.coreSize = {row.sizeText, c.module1.EI};
    c.module1.H = toSingle(row.stack);
    if (setsFluxDensity) c.turns.B = row.fluxDensity;
    return {};
}

}  // namespace ei
