// After "能绕下": the date on the sheet, and the figures of the listing.
#include "design/steps.h"

namespace ei {

namespace {

ListingFigures listingFigures(const Calculation& c, const std::string& date) {
    ListingFigures f;
    f.date = date;
    f.B = c.turns.B;
    f.typedRegulation = c.inputs.typedRegulation.text;
    f.U1 = c.inputs.U1.text;
    f.typedFrequency = c.inputs.F.text;
    f.P2 = c.inputs.P2;
    if (c.inputs.primaryTurnsTyped) f.typedPrimaryTurns = c.inputs.primaryTurnsInput.text;
    for (std::size_t k = 0; k < kWindingCount; ++k) {
        ListedWinding& w = f.winding[k];
        w.turns = k == 0 ? c.turns.N1 : c.turns.N[k];
        if (k > 0) w.current = c.inputs.I[k - 1].text;
        w.resistance = c.windings.result[k].resistance;
        w.weight = c.module1.G[k];
        w.diameter = c.module1.d[k];
        w.noLoadVoltage = c.regulation.noLoadVoltage[k];
        w.loadVoltage = c.regulation.loadVoltage[k];
        w.regulation = c.regulation.regulationOf[k];
    }
    f.Pm = c.losses.Pm;
    f.Gc = c.module1.Gc;
    f.Pc = c.losses.Pc;
    if (c.windings.filledByGrade) f.fillGrade = c.inputs.notes.wireGrade;
    f.verdictByLayers = c.layerVerdict.checked;
    return f;
}

}  // namespace

ListingFigures writeResultListing(Calculation& c) {
    c.write(kCalculationDate, c.date);
    // A listing for the printer sets the surface to its size.
    if (c.inputs.printListing) c.setSurfaceFontSize(10);
    return listingFigures(c, c.date);
}

}  // namespace ei
