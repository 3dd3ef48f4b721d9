// 自动选芯表, the curves and the steel grades as typed in 工厂资料: the texts
// of their files, read by the import's own checks, and the cell of a tab
// that a fault of those files names.
#pragma once

#include <optional>
#include <vector>

#include <QStringList>

#include "dataset/data_set_csv.h"

namespace ei::gui {

// The tabs' rows: 自动选芯表 as core_choices.csv; the curves a row per step
// (group, specific iron loss, from_b, force, strict), the loss repeated on
// every step of its group; the steel grades as steel_grades.csv.
enum class SetTable { CoreChoices, Curves, SteelGrades };
using TableTexts = std::vector<QStringList>;

// The tab's caption.
QString tableCaption(SetTable table);

// The files of one tab's rows.
DataSetFiles tableFiles(SetTable table, const TableTexts& rows);

struct TableCell {
    SetTable table;
    int row = 0;  // from 0
    int column = 0;
};
// The cell of a tab a fault lies in; none for a fault of the file as a
// whole or of another file. `curveRows` are the curve tab's rows.
std::optional<TableCell> cellOfFault(const DataSetFault& fault, const TableTexts& curveRows);

}  // namespace ei::gui
