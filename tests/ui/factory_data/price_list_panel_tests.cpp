// 价目表's whole-column price change through its widgets: a percentage, a
// last-row price, and results refused with nothing changed.
#include <cmath>

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "dataset/data_set.h"
#include "support/gui_test_support.h"
#include "ui/factory_data/price_list_panel.h"

using namespace ei;
using namespace ei::gui;
using namespace ei::gui::test;

namespace {

std::vector<double> pricesOf(const PriceRowsModel& model) {
    std::vector<double> prices;
    for (const auto& row : model.rows()) prices.push_back(row.second);
    return prices;
}

}  // namespace

class PriceListPanelTest : public QObject {
    Q_OBJECT

private slots:
    void changesAWholeColumn_data();
    void changesAWholeColumn();
    void aBadCellStopsTheChange();
};

void PriceListPanelTest::changesAWholeColumn_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("kind");  // 0 a percentage, 1 the last row's price
    QTest::addColumn<QString>("amount");
    QTest::addColumn<std::vector<double>>("expected");  // empty: refused
    QTest::addColumn<QString>("reason");
    // 出厂资料's copper table, by hand: each price × 3, or moved by 171 less the last row's.
    std::vector<double> copper;
    for (const CopperPriceRow& row : factoryDataSet().prices.copper) copper.push_back(row.price);
    std::vector<double> tripled, lastAt171;
    for (double p : copper) {
        tripled.push_back(std::round(p * 3 * 10000) / 10000);
        lastAt171.push_back(std::round((p + 171 - copper.back()) * 10000) / 10000);
    }
    QTest::newRow("copper tripled") << QStringLiteral("copperPrices") << 0 << QStringLiteral("200") << tripled
                                    << QString();
    QTest::newRow("copper's last row at 171")
        << QStringLiteral("copperPrices") << 1 << QStringLiteral(" 171 ") << lastAt171 << QString();
    QTest::newRow("bobbins up ten percent")
        << QStringLiteral("bobbinPrices") << 0 << QStringLiteral("10") << std::vector<double>{1.32, 1.65} << QString();
    QTest::newRow("bobbins' last row below the first's difference")
        << QStringLiteral("bobbinPrices") << 1 << QStringLiteral("0.2") << std::vector<double>{}
        << QStringLiteral("第 1 行调价后为 -0.1，单价必须大于 0；整列没有改动");
    QTest::newRow("all of it off") << QStringLiteral("copperPrices") << 0 << QStringLiteral("-100")
                                   << std::vector<double>{} << QStringLiteral("第 1 行调价后为 0，单价必须大于 0");
    QTest::newRow("no number") << QStringLiteral("copperPrices") << 0 << QStringLiteral("十") << std::vector<double>{}
                               << QStringLiteral("“十”不是数字；整列没有改动");
}

// The bobbin table holds 41 at 1.2 and 48 at 1.5 元.
void PriceListPanelTest::changesAWholeColumn() {
    QFETCH(QString, table);
    QFETCH(int, kind);
    QFETCH(QString, amount);
    QFETCH(std::vector<double>, expected);
    QFETCH(QString, reason);
    PriceListPanel panel;
    PriceList prices = factoryDataSet().prices;
    prices.bobbins = {{41, 1.2}, {48, 1.5}};
    panel.setPrices(prices);
    PriceRowsModel& model = table == QStringLiteral("copperPrices") ? panel.copper() : panel.bobbins();
    const std::vector<double> before = pricesOf(model);
    QSignalSpy edited(&panel, &PriceListPanel::edited);
    qobject_cast<QComboBox*>(child(panel, table + QStringLiteral("ChangeKind")))->setCurrentIndex(kind);
    type(panel, table + QStringLiteral("ChangeAmount"), amount);
    click(panel, table + QStringLiteral("Change"));
    const QString said = qobject_cast<QLabel*>(child(panel, table + QStringLiteral("ChangeReason")))->text();
    if (expected.empty()) {
        QVERIFY2(said.contains(reason), qPrintable(said));
        QVERIFY(pricesOf(model) == before);
        QCOMPARE(edited.count(), 0);
        return;
    }
    QCOMPARE(said, QString());
    QVERIFY(pricesOf(model) == expected);
    QCOMPARE(edited.count(), 1);  // one change of the model
    // the thresholds stay
    QCOMPARE(model.rows().size(), before.size());
    if (table == QStringLiteral("copperPrices")) QCOMPARE(model.rows().front().first, 0.04);
}

// A price cell that does not pass names its row, and nothing changes.
void PriceListPanelTest::aBadCellStopsTheChange() {
    PriceListPanel panel;
    panel.setPrices(factoryDataSet().prices);
    PriceRowsModel& copper = panel.copper();
    QVERIFY(copper.setData(copper.index(2, 1), QStringLiteral("贵")));
    const std::vector<double> before = pricesOf(copper);
    type(panel, QStringLiteral("copperPricesChangeAmount"), QStringLiteral("10"));
    click(panel, QStringLiteral("copperPricesChange"));
    const QString said = qobject_cast<QLabel*>(child(panel, QStringLiteral("copperPricesChangeReason")))->text();
    QVERIFY2(said.contains(QStringLiteral("第 3 行的单价没有通过检查")), qPrintable(said));
    QVERIFY(pricesOf(copper) == before);
}

QTEST_MAIN(PriceListPanelTest)
#include "price_list_panel_tests.moc"
