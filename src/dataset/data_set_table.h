// The reading of one CSV table of a data set, for the tables that keep their
// rows in files of their own: the header against the columns, the text rules,
// the field counts. A fault is thrown as a DataSetFault, which parseDataSet
// gives back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dataset/data_set_checks.h"
#include "dataset/data_set_csv.h"

namespace ei {

// A row of a table, its cells in the order of the columns asked for.
struct TableRow {
    int line = 0;
    std::vector<std::string> cells;
};

std::vector<TableRow> readDataSetTable(const DataSetFiles& files, std::string_view file,
                                       const std::vector<std::string_view>& columns, const NewDataSetRules* rules);

[[noreturn]] void refuseDataSetCell(std::string_view file, int line, std::string_view column, DataSetCheck check,
                                    std::string value = {});

// A cell that must hold a number above 0.
double readPositiveCell(std::string_view file, int line, std::string_view column, const std::string& text);

}  // namespace ei
