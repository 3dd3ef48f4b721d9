// The data set's test rules (test_rules.csv) as 工厂资料 shows them: read
// only, they come in by 导入….
#pragma once

#include "dataset/data_set.h"

class QTableWidget;
class QWidget;

namespace ei::gui {

// The table, with its heads and the test the rows are about in words.
QTableWidget* makeTestRulesTable(QWidget* parent);
void showTestRules(QTableWidget& table, const DataSet& set);

}  // namespace ei::gui
