#include "design/design_calculation.h"

#include "design/calculation.h"
#include "design/steps.h"

namespace ei {

namespace {

Verdict runPasses(Calculation& c) {
    for (;;) {
        computeTurns(c);
        readWireMaterial(c);
        computeCurrentsAndIronLoss(c);
        computePrimaryWinding(c);
        computeNoLoadAndLoadCurrents(c);
        writePrimaryWinding(c);
        computeSecondaryWindings(c);
        if (!computeTemperature(c)) return Verdict::TooHot;
        switch (checkFitAndRegulation(c)) {
            case PassDecision::NextPass:
                break;
            case PassDecision::Fits:
                return Verdict::Fits;
            case PassDecision::DoesNotFit:
                return Verdict::DoesNotFit;
        }
    }
}

}  // namespace

CalculationOutcome DesignCalculation(DesignSheet& sheet, Module1& module1, WindowServices& services) {
    return DesignCalculation(sheet, module1, services, nullptr);
}

CalculationOutcome DesignCalculation(DesignSheet& sheet, Module1& module1, WindowServices& services,
                                     WindingWindowFigures* figures, const Catalogue& catalogue) {
    // A press that stops puts back everything it wrote.
    const DesignSheet::Texts sheetBefore = sheet.texts();
    const Module1 module1Before = module1;
    services.keepSurface();
    Calculation c(sheet, module1, services, catalogue);
    try {
        readDesignInputs(c);
        selectCore(c);
        computeCore(c);
        computeBobbinWindow(c);
        const Verdict verdict = runPasses(c);
        CalculationOutcome outcome{verdict, {}, std::nullopt, {}};
        if (figures) *figures = takeWindingWindowFigures(c);
        if (verdict == Verdict::Fits) outcome.listing = writeResultListing(c);
        return outcome;
    } catch (const CalculationStop& stop) {
        sheet.restore(sheetBefore);
        module1 = module1Before;
        services.restoreSurface();
        return {Verdict::Stopped, stop.what(), stop.field, {}};
    }
}

}  // namespace ei
