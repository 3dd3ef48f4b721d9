// 工厂资料's tab of enamel grades, design rules and new-order texts: what a
// set shows, what an edit takes back, and a bad date named; the tab of the
// test rules beside it, read only.
#include <QCheckBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "dataset/data_set.h"
#include "support/gui_test_support.h"
#include "ui/factory_data/grades_order_panel.h"
#include "ui/factory_data/test_rules_table.h"

using namespace ei;
using namespace ei::gui;
using namespace ei::gui::test;

class GradesOrderPanelTest : public QObject {
    Q_OBJECT

private slots:
    void showsAndTakesBackTheTables();
    void aBadDateIsNamed();
    void testRulesShownReadOnly();
};

void GradesOrderPanelTest::showsAndTakesBackTheTables() {
    GradesOrderPanel panel;
    panel.setTables(factoryDataSet());
    auto* grades = qobject_cast<QTableWidget*>(child(panel, QStringLiteral("enamelGrades")));
    QCOMPARE(std::size_t(grades->rowCount()), factoryDataSet().enamelGrades.size());
    QCOMPARE(grades->item(0, 0)->text(), QStringLiteral("QZ-1"));
    QCOMPARE(grades->item(0, 2)->text(), QStringLiteral("0.055"));
    QCOMPARE(shownText(panel, QStringLiteral("newOrder_customer")), QStringLiteral("明远电子有限公司"));
    DataSet unchanged = factoryDataSet();
    panel.takeInto(unchanged);
    QVERIFY(unchanged == factoryDataSet());
    QSignalSpy edited(&panel, &GradesOrderPanel::edited);
    type(panel, QStringLiteral("newOrder_customer"), QString());
    type(panel, QStringLiteral("newOrder_delivery_date"), QStringLiteral("today+20"));
    qobject_cast<QCheckBox*>(child(panel, QStringLiteral("fill_by_grade")))->setChecked(true);
    QVERIFY(edited.count() >= 3);
    DataSet set = factoryDataSet();
    panel.takeInto(set);
    QCOMPARE(set.newOrder.customer, std::string());
    QCOMPARE(set.newOrder.deliveryDate, std::string("today+20"));
    QVERIFY(set.designRules.fillByGrade);
    QCOMPARE(panel.firstFault(), std::optional<QString>());
}

void GradesOrderPanelTest::aBadDateIsNamed() {
    GradesOrderPanel panel;
    panel.setTables(factoryDataSet());
    type(panel, QStringLiteral("newOrder_order_date"), QStringLiteral("today-3"));
    const QString fault = panel.firstFault().value_or(QString());
    QVERIFY2(fault.startsWith(QStringLiteral("新订单 定货日期：“today-3”")), qPrintable(fault));
}

void GradesOrderPanelTest::testRulesShownReadOnly() {
    QWidget parent;
    QTableWidget& table = *makeTestRulesTable(&parent);
    DataSet set = factoryDataSet();
    set.testRules.back().value = 10;  // insulation_resistance_minimum of 加强绝缘
    showTestRules(table, set);
    QCOMPARE(std::size_t(table.rowCount()), set.testRules.size());
    QCOMPARE(table.horizontalHeaderItem(1)->text(), QStringLiteral("绝缘类型"));
    const int last = table.rowCount() - 1;
    const QStringList cells{QStringLiteral("insulation_resistance_minimum"), QStringLiteral("加强绝缘"),
                            QStringLiteral("10"), QStringLiteral("MΩ")};
    for (int column = 0; column < 4; ++column) QCOMPARE(table.item(last, column)->text(), cells[column]);
    QCOMPARE(table.item(0, 1)->text(), QString());  // dcr: both types
    QCOMPARE(table.editTriggers(), QAbstractItemView::NoEditTriggers);
}

QTEST_MAIN(GradesOrderPanelTest)
#include "grades_order_panel_tests.moc"
