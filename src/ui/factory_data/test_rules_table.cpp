#include "ui/factory_data/test_rules_table.h"

#include <QHeaderView>
#include <QTableWidget>

#include "base/number_rules.h"
#include "dataset/test_rules_csv.h"
#include "words/data_set_words.h"

namespace ei::gui {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

QTableWidget* makeTestRulesTable(QWidget* parent) {
    auto* table = new QTableWidget(0, 4, parent);
    table->setObjectName(QStringLiteral("testRules"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList heads;
    for (std::string_view column : kTestRuleColumns) heads << qs(dataSetColumnCaption(column));
    table->setHorizontalHeaderLabels(heads);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

void showTestRules(QTableWidget& table, const DataSet& set) {
    table.setRowCount(static_cast<int>(set.testRules.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        const TestRule& rule = set.testRules[static_cast<std::size_t>(row)];
        const TestRuleKey& key = testRuleKeyOf(rule.item);
        const QString cells[] = {qs(key.key), rule.insulation ? qs(insulationTypeName(*rule.insulation)) : QString(),
                                 qs(formatDouble(rule.value)), qs(key.unit)};
        for (int column = 0; column < 4; ++column) table.setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

}  // namespace ei::gui
