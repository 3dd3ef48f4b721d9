// A data set as CSV files, one per table (see data_set_columns.h). Reading
// checks every row before the data set is given back: the first fault
// refuses the whole set, naming file, line and column (its words are in
// words/data_set_words.h).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "dataset/data_set.h"
#include "dataset/data_set_checks.h"

namespace ei {

using DataSetFiles = std::map<std::string, std::string>;  // file name to its text

DataSetFiles dataSetFiles(const DataSet& dataSet);
// Writes the files into `dir`, made when missing; the reason when it cannot.
std::optional<std::string> writeDataSet(const std::string& dir, const DataSet& dataSet);

// The data set, or its first fault.
std::variant<DataSet, DataSetFault> parseDataSet(const DataSetFiles& files);
std::variant<DataSet, DataSetFault> readDataSet(const std::string& dir);

}  // namespace ei
