/*
 * Maps a column number of the sweep table to the figure of a row, so that a table can be written
 * by counting through the columns.
 */
#include "explore/sweep_columns.h"

namespace ei {

SweepCell sweepCell(const SweepRow& row, std::size_t column) {
    // The secondary wires are a run of seven columns after the primary wire: column 7 less 5 gives
    // secondaryWire[2], which is S3.
    if (column >= kFirstSecondaryWireColumn && column < kIronLossColumn) {
        return row.secondaryWire[column - kFirstSecondaryWireColumn];
    }
    switch (column) {
        case kSizeColumn:
            return row.size;
        case kStackColumn:
            return row.stack;
        case kFluxDensityColumn:
            return row.B;
        case kPrimaryTurnsColumn:
            return row.N1;
        case kPrimaryWireColumn:
            return row.primaryWire;
        case kIronLossColumn:
            return row.Pc;
        case kCopperLossColumn:
            return row.Pm;
        case kNoLoadCurrentColumn:
            return row.noLoadCurrent;
        case kTemperatureRiseColumn:
            return row.temperatureRise;
        case kRegulationColumn:
            return row.regulation;
        case kK1Column:
            return row.K1;
        case kK2Column:
            return row.K2;
        case kCoreWeightColumn:
            return row.coreWeight;
        case kCopperWeightColumn:
            return row.copperWeight;
        case kQuoteColumn:
            return row.quote;
        // A number at or past kSweepColumnCount also ends here, with an empty text and no number.
        default:
            return {};
    }
}

}  // namespace ei
