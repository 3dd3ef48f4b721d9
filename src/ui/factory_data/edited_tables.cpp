#include "ui/factory_data/edited_tables.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "dataset/core_choice_table.h"
#include "dataset/csv.h"
#include "dataset/steel_curve_tables.h"

namespace ei::gui {

namespace {

// The curve tab's columns, by the name of their file's column.
constexpr std::string_view kCurveTabColumns[] = {"group", "specific_iron_loss", "from_b", "force", "strict"};

template <std::size_t N>
std::vector<std::string> headerOf(const std::string_view (&columns)[N]) {
    return {std::begin(columns), std::end(columns)};
}

template <std::size_t N>
int columnOf(const std::string_view (&columns)[N], const std::string& name) {
    const auto at = std::find(std::begin(columns), std::end(columns), name);
    return at == std::end(columns) ? -1 : static_cast<int>(at - std::begin(columns));
}

std::vector<std::string> cellsOf(const QStringList& row, const std::vector<int>& columns) {
    std::vector<std::string> cells;
    for (int column : columns) cells.push_back(row.value(column).toStdString());
    return cells;
}

// Text rows as a file: the header, then `columns` of every row.
std::string fileText(const std::vector<std::string>& header, const TableTexts& rows, const std::vector<int>& columns) {
    std::string text = csvRecord(header);
    for (const QStringList& row : rows) text += csvRecord(cellsOf(row, columns));
    return text;
}

// The row a group first appears on: its line of curve_groups.csv.
std::vector<int> firstRowOfEachGroup(const TableTexts& rows) {
    std::vector<int> first;
    QStringList seen;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString group = rows[i].value(0);
        if (seen.contains(group)) continue;
        seen << group;
        first.push_back(static_cast<int>(i));
    }
    return first;
}

}  // namespace

QString tableCaption(SetTable table) {
    switch (table) {
        case SetTable::CoreChoices:
            return QStringLiteral("自动选芯表");
        case SetTable::Curves:
            return QStringLiteral("铁心曲线");
        case SetTable::SteelGrades:
            return QStringLiteral("铁心材料");
    }
    return {};
}

DataSetFiles tableFiles(SetTable table, const TableTexts& rows) {
    switch (table) {
        case SetTable::CoreChoices:
            return {{std::string(kCoreChoicesFile),
                     fileText(headerOf(kCoreChoiceColumns), rows, {0, 1, 2, 3, 4, 5, 6, 7})}};
        case SetTable::SteelGrades:
            return {{std::string(kSteelGradesFile), fileText(headerOf(kSteelGradeColumns), rows, {0, 1, 2})}};
        case SetTable::Curves: {
            TableTexts groups;
            for (int row : firstRowOfEachGroup(rows)) groups.push_back(rows[static_cast<std::size_t>(row)]);
            return {{std::string(kCurveGroupsFile), fileText(headerOf(kCurveGroupColumns), groups, {0, 1})},
                    {std::string(kCurveStepsFile), fileText(headerOf(kCurveStepColumns), rows, {0, 2, 3, 4})}};
        }
    }
    return {};
}

std::optional<TableCell> cellOfFault(const DataSetFault& fault, const TableTexts& curveRows) {
    if (fault.line < 2) return std::nullopt;
    const int row = fault.line - 2;
    const auto cell = [](SetTable table, int at, int column) -> std::optional<TableCell> {
        if (at < 0 || column < 0) return std::nullopt;
        return TableCell{table, at, column};
    };
    if (fault.file == kCoreChoicesFile)
        return cell(SetTable::CoreChoices, row, columnOf(kCoreChoiceColumns, fault.column));
    if (fault.file == kSteelGradesFile)
        return cell(SetTable::SteelGrades, row, columnOf(kSteelGradeColumns, fault.column));
    if (fault.file == kCurveStepsFile) return cell(SetTable::Curves, row, columnOf(kCurveTabColumns, fault.column));
    if (fault.file == kCurveGroupsFile) {
        const std::vector<int> first = firstRowOfEachGroup(curveRows);
        if (row >= static_cast<int>(first.size())) return std::nullopt;
        return cell(SetTable::Curves, first[static_cast<std::size_t>(row)], columnOf(kCurveTabColumns, fault.column));
    }
    return std::nullopt;
}

}  // namespace ei::gui
