#include "catalog/wire_tables.h"

#include "base/number_rules.h"

namespace ei {

void lookupFittingDiameter(double availableDiameter, WireLookup& wire) {
    bool first = true;
    for (const FittingRow& row : kFittingDiameterTable) {
        // The first row takes any positive diameter.
        const bool reached = first ? availableDiameter > 0 : availableDiameter >= row.from;
        first = false;
        if (reached) wire.bareDiameter = row.bare;
    }
}

void lookupEnamelBuild(float bareDiameter, WireLookup& wire) {
    // Each bound is rounded to single precision, so a diameter equal to a
    // bound reaches it.
    for (const EnamelBuildRow& row : kEnamelBuildTable) {
        if (bareDiameter >= toSingle(row.from)) wire.enamelBuild = row.build;
    }
}

void lookupInsulatedDiameter(float bareDiameter, WireLookup& wire) {
    for (const InsulatedRow& row : kInsulatedDiameterTable) {
        if (bareDiameter <= toSingle(row.upTo)) {
            wire.insulatedDiameter = row.insulated;
            wire.bareDiameter = row.bare;
            // The thin 0.056 wire carries a thicker enamel than its build row.
            if (row.bare == 0.056) wire.enamelBuild = 0.015;
            return;
        }
    }
}

}  // namespace ei
