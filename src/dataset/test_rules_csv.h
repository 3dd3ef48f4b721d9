// test_rules.csv, the factory's routine tests: read row by row and written
// back. A set without the file takes 出厂资料's rows.
#pragma once

#include <string>
#include <string_view>

#include "dataset/data_set.h"
#include "dataset/data_set_csv.h"

namespace ei {

inline constexpr std::string_view kTestRulesFile = "test_rules.csv";
inline constexpr std::string_view kTestRuleColumns[] = {"test", "insulation", "value", "unit"};

// Sets `set.testRules` from the file, or 出厂资料's without it. Each test is
// given once for each insulation type: one row for both (insulation empty)
// or one row of each type.
void readTestRules(const DataSetFiles& files, DataSet& set, const NewDataSetRules* rules);

std::string testRulesText(const DataSet& set);

}  // namespace ei
