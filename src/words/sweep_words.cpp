#include "words/sweep_words.h"

#include <array>
#include <ostream>
#include <string_view>

#include "words/stop_words.h"
#include "words/verdict_words.h"

namespace ei {

namespace {

// clang-format off
constexpr std::array<std::string_view, kSweepColumnCount> kChineseNames = {
    "尺寸EI", "迭厚H(mm)", "B(T)", "N1", "P1线径×根数",
    "S1线径×根数", "S2线径×根数", "S3线径×根数", "S4线径×根数", "S5线径×根数", "S6线径×根数", "S7线径×根数",
    "铁损Pc(W)", "铜损Pm(W)", "空载电流(mA)", "温升(℃)", "S1调整率(%)", "K1", "K2", "结论",
    "铁心重量(kg)", "铜线重量(g)", "报价(元)", "选择", "槽满率建议",
};
// clang-format on

// A cell with a comma, a quote or a line break goes in quotes, its quotes doubled.
void writeCsvField(std::ostream& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out << text;
        return;
    }
    out << '"';
    for (char ch : text) {
        if (ch == '"') out << '"';
        out << ch;
    }
    out << '"';
}

}  // namespace

std::string sweepColumnName(std::size_t column, Language) { return std::string(kChineseNames.at(column)); }

SweepCell shownSweepCell(const SweepRow& row, std::size_t column, Language language) {
    switch (column) {
        case kVerdictColumn:
            return {row.stop ? stopMessage(*row.stop, language) : verdictLine(row.verdict, language), std::nullopt};
        case kChoiceColumn:
            return {row.automaticRow ? "自动" : row.automaticChoice ? "自动选择" : "", std::nullopt};
        case kFillAdviceColumn:
            return {fillAdvice(row.verdict, row.K1.value, row.K2.value, language), std::nullopt};
        default:
            return sweepCell(row, column);
    }
}

void writeSweepCsv(std::ostream& out, const std::vector<SweepRow>& rows) {
    for (std::size_t c = 0; c < kSweepColumnCount; ++c) {
        if (c) out << ',';
        writeCsvField(out, sweepColumnName(c));
    }
    out << "\r\n";
    for (const SweepRow& row : rows) {
        for (std::size_t c = 0; c < kSweepColumnCount; ++c) {
            if (c) out << ',';
            writeCsvField(out, shownSweepCell(row, c).text);
        }
        out << "\r\n";
    }
}

}  // namespace ei
