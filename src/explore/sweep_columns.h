// The columns of the sweep table, shared by the window and the CSV.
#pragma once

#include <cstddef>
#include <string_view>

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
    kChoiceColumn,      // "自动" for the automatic design, "自动选择" for the core it picks
    kFillAdviceColumn,  // a fill past the sheet's advice in a design that fits
    kSweepColumnCount
};

std::string_view sweepColumnName(std::size_t column);

// The cell of a column; the choice column's text has no number.
SweepCell sweepCell(const SweepRow& row, std::size_t column);

}  // namespace ei
