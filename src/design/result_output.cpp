// After "能绕下": the date on the sheet, and the listing when it is asked for.
#include "design/steps.h"
#include "report/result_listing.h"

namespace ei {

namespace {

ListingFigures listingFigures(const Calculation& c, const std::string& date) {
    ListingFigures f;
    f.date = date;
    f.B = c.B;
    f.typedRegulation = c.typedRegulation.text;
    f.U1 = c.U1.text;
    if (c.frequencyFromSheet) f.typedFrequency = c.F.text;
    f.frequency = c.F.value;
    f.P2 = c.P2;
    if (c.primaryTurnsTyped) f.typedPrimaryTurns = c.primaryTurnsInput.text;
    for (std::size_t k = 0; k < kWindingCount; ++k) {
        ListedWinding& w = f.winding[k];
        w.turns = k == 0 ? c.N1 : c.N[k];
        if (k > 0) w.current = c.I[k - 1].text;
        w.resistance = c.winding[k].resistance;
        w.weight = c.module1.G[k];
        w.diameter = c.module1.d[k];
        w.noLoadVoltage = c.noLoadVoltage[k];
        w.loadVoltage = c.loadVoltage[k];
        w.regulation = c.regulationOf[k];
    }
    f.Pm = c.Pm;
    f.Gc = c.module1.Gc;
    f.Pc = c.Pc;
    return f;
}

}  // namespace

void writeResultListing(Calculation& c) {
    const std::string date = c.services.longDate();
    c.write(kCalculationDate, date);
    if (!c.sheet.isSelected(kPrintListing)) return;
    c.services.setSurfaceFontSize(10);
    for (const std::string& line : resultListing(listingFigures(c, date))) c.services.printerPrint(line);
    c.services.endPrinterDocument();
}

}  // namespace ei
