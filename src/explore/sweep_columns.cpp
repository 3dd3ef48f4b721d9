#include "explore/sweep_columns.h"

#include <array>

#include "report/fill_advice.h"

namespace ei {

namespace {

// clang-format off
constexpr std::array<std::string_view, kSweepColumnCount> kNames = {
    "尺寸EI", "迭厚H(mm)", "B(T)", "N1", "P1线径×根数",
    "S1线径×根数", "S2线径×根数", "S3线径×根数", "S4线径×根数", "S5线径×根数", "S6线径×根数", "S7线径×根数",
    "铁损Pc(W)", "铜损Pm(W)", "空载电流(mA)", "温升(℃)", "S1调整率(%)", "K1", "K2", "结论",
    "铁心重量(kg)", "铜线重量(g)", "报价(元)", "选择", "槽满率建议",
};
// clang-format on

}  // namespace

std::string_view sweepColumnName(std::size_t column) { return kNames.at(column); }

SweepCell sweepCell(const SweepRow& row, std::size_t column) {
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
        case kVerdictColumn:
            return {row.verdictText.text, std::nullopt};
        case kCoreWeightColumn:
            return row.coreWeight;
        case kCopperWeightColumn:
            return row.copperWeight;
        case kQuoteColumn:
            return row.quote;
        case kChoiceColumn:
            return {row.automaticRow ? "自动" : row.automaticChoice ? "自动选择" : "", std::nullopt};
        case kFillAdviceColumn:
            return {fillAdvice(row.verdict, row.K1.value, row.K2.value), std::nullopt};
        default:
            return {};
    }
}

}  // namespace ei
