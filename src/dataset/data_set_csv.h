// A data set as CSV files, one per table (see data_set_columns.h). Reading
// checks every row before the data set is given back: the first fault
// refuses the whole set, naming file, line and column (its words are in
// words/data_set_words.h).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "dataset/data_set.h"
#include "dataset/data_set_checks.h"

namespace ei {

using DataSetFiles = std::map<std::string, std::string>;  // file name to its text

// The files of a data set; every number is written so that it reads back
// to the same value.
DataSetFiles dataSetFiles(const DataSet& dataSet);

// What a data set that is imported or saved keeps beyond the rules of every
// stored version: each cell keeps the text rules (`textFault` says which one
// a text breaks), the name is trimmed of spaces and not then empty, the
// price list's date is empty or a real date.
struct NewDataSetRules {
    std::optional<std::string> (*textFault)(std::string_view text) = nullptr;
};

// The data set, or its first fault; without `newRules`, as a stored version
// is read.
std::variant<DataSet, DataSetFault> parseDataSet(const DataSetFiles& files, const NewDataSetRules* newRules = nullptr);

}  // namespace ei
