// The columns of the sweep table, shared by the window and the CSV.
#pragma once

#include <cstddef>

#include "explore/core_sweep.h"

namespace ei {

enum SweepColumn : std::size_t {
    kSizeColumn,
    kStackColumn,
    kFluxDensityColumn,
    kPrimaryTurnsColumn,
    kPrimaryWireColumn,
    kFirstSecondaryWireColumn,  // S1; S2..S7 follow
    kIronLossColumn = kFirstSecondaryWireColumn + kSecondaryCount,
    kCopperLossColumn,
    kNoLoadCurrentColumn,
    kTemperatureRiseColumn,
    kRegulationColumn,
    kK1Column,
    kK2Column,
    kVerdictColumn,
    kCoreWeightColumn,
    kCopperWeightColumn,
    kQuoteColumn,
    kChoiceColumn,      // the automatic design, or the core that the automatic choice picks
    kFillAdviceColumn,  // a fill past the sheet's advice in a design that fits
    kSweepColumnCount
};

// The cell of a figure's column; the columns of words (verdict, choice,
// advice) are made by the words layer and are empty here.
SweepCell sweepCell(const SweepRow& row, std::size_t column);

}  // namespace ei
