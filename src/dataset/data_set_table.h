// Reading one table of a data set's files, for the tables kept in files of
// their own: the rows with their lines, the cells in the order of `columns`,
// and the refusal of a cell naming file, line and column.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dataset/data_set_csv.h"

namespace ei {

struct TableRow {
    int line = 0;
    std::vector<std::string> cells;
};

// The rows of `file`, its header checked against `columns`; refuses with a
// DataSetFault (also when the file is missing).
std::vector<TableRow> readDataSetTable(const DataSetFiles& files, std::string_view file,
                                       const std::vector<std::string_view>& columns, const NewDataSetRules* rules);

[[noreturn]] void refuseDataSetCell(std::string_view file, int line, std::string_view column, DataSetCheck check,
                                    std::string value = {});

// A cell that must hold a number: above 0, or with `atLeastZero` also 0.
double readCellNumber(std::string_view file, int line, std::string_view column, const std::string& text,
                      bool atLeastZero);
// A size or stack of the press, which reads it in single precision.
double readCellSize(std::string_view file, int line, std::string_view column, const std::string& text);

}  // namespace ei
