// core_choices.csv: the rows of the automatic core choice, each with the
// largest output power of every regulation class. A set without the file
// chooses with 出厂资料's table.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dataset/data_set_csv.h"

namespace ei {

inline constexpr std::string_view kCoreChoicesFile = "core_choices.csv";
inline constexpr std::string_view kCoreChoiceColumns[] = {"size",     "stack",    "flux_density", "class_10",
                                                          "class_15", "class_20", "class_25",     "class_30"};
// A bound of a class that never takes the row.
inline constexpr std::string_view kNeverText = "never";

// Reads the file when the set has it, checked against the set's cores and
// their stack heights; `set.cores` is read before.
void readCoreChoices(const DataSetFiles& files, DataSet& set, const NewDataSetRules* rules);

// The first fault of the set's core choice, curve and steel tables against
// its cores as they are now (a core edited after the tables were read).
std::optional<DataSetFault> checkTablesOfCores(const DataSet& set);
// The set's core choice, curve and steel tables read again as an import
// reads them, `edited` standing for the files it names (the texts of tables
// edited by hand); the first fault, with `set` unchanged.
std::optional<DataSetFault> readEditedTables(DataSet& set, const DataSetFiles& edited);

// The file's text, every number reading back to the same value.
std::string coreChoicesText(const std::vector<CoreChoice>& choices);

}  // namespace ei
