// A data set's folder of CSV files, read and written as every other input
// and output of the program: each file through the one reader (a plain file,
// at most kInputMaxBytes, UTF-8) and the one writer.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "dataset/data_set_csv.h"

namespace ei {

// The rules of a data set that is imported or saved: each cell keeps the
// text rules of a field.
const NewDataSetRules& newDataSetRules();

// The data set of the folder, checked with the new rules, or its first fault.
std::variant<DataSet, DataSetFault> readDataSet(const std::string& dir);

// Writes the files into `dir`, made when missing: every file is first
// written beside its old one, and only once all are written are they renamed
// in, so that a failure leaves the folder as it was. Why it failed, in Chinese.
std::optional<std::string> writeDataSet(const std::string& dir, const DataSet& dataSet);

}  // namespace ei
