// The order's data set in the windows: the press and the cost sheet use it,
// a saved order names it and reopens with the version that priced it, 重新计价
// takes the newest (typed prices stay, a typed 0 included), and a file naming
// a data set the archive does not hold opens with 出厂资料, its prices as typed.
#include <algorithm>

#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "support/fake_data_set_keeper.h"
#include "support/gui_test_support.h"
#include "ui/explorer/explorer_window.h"
#include "ui/factory_data/factory_data_window.h"
#include "ui/order/file_commands.h"
#include "ui/sheets/cost_window.h"
#include "ui/sheets/design_window.h"

using namespace ei;
using namespace ei::gui;
using namespace ei::gui::test;
using ei::testing::FakeDataSetKeeper;

namespace {

QString stripOf(QWidget& window) { return qobject_cast<QLabel*>(child(window, "statusStrip"))->text(); }

// 出厂资料 with a core EI-30 (the lamination of EI-35 under another size) and
// a price list of its own.
DataSet factoryAndEi30(const std::string& name, double corePerKg, double clamp, const std::string& validFrom) {
    DataSet set = factoryDataSet();
    set.name = name;
    DataCore core = set.cores[1];
    core.core.size = 30;
    core.bobbin.size = 30;
    core.stackPrompt.clear();
    set.cores.insert(set.cores.begin() + 1, core);
    set.prices.validFrom = validFrom;
    set.prices.corePerKg = corePerKg;
    set.prices.clamp = clamp;
    set.prices.leadOut = 4;
    return set;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class OrderDataSetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pressUsesTheOrdersCatalogue_data();
    void pressUsesTheOrdersCatalogue();
    void reopenedOrderKeepsItsPriceListUntilRepriced();
    void unknownDataSetOpensWithFactoryData_data();
    void unknownDataSetOpensWithFactoryData();
    void factoryDataWindowGivesTheOrderItsDataSet();
    void newOrderTakesTheBuildLimitOfItsDataSet();
    void stripTellsThePriceListAndItsAge_data();
    void stripTellsThePriceListAndItsAge();
    void wireIsPricedInTheMetalOfThePress();

private:
    QTemporaryDir dir_;
};

void OrderDataSetTest::initTestCase() {
    QVERIFY(dir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    qputenv("EI_ARCHIVE", dir_.filePath(QStringLiteral("archive.sqlite")).toUtf8());
}

void OrderDataSetTest::pressUsesTheOrdersCatalogue_data() {
    QTest::addColumn<bool>("ownDataSet");
    QTest::newRow("厂甲") << true;
    QTest::newRow("出厂资料") << false;
}

// EI-30 typed on the design sheet computes with a data set that has it; with
// 出厂资料 it stops with the unknown-size message, which lists the sizes.
void OrderDataSetTest::pressUsesTheOrdersCatalogue() {
    QFETCH(bool, ownDataSet);
    FakeDataSetKeeper keeper;
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.order().keepDataSetsIn(&keeper);
    if (ownDataSet) w.order().useDataSet(keeper.add(factoryAndEi30("厂甲", 40, 2, "2026-11-01")));
    w.show();
    QVERIFY2(stripOf(w).contains(ownDataSet ? QStringLiteral("资料：厂甲 第1版") : QStringLiteral("资料：出厂资料")),
             qPrintable(stripOf(w)));
    type(w, "TxtEI", "30");
    type(w, "txtH", "13.5");
    WarningCatcher warning;
    click(w, "cmdcaculate");
    QCOMPARE(warning.dialog.seen(), !ownDataSet);
    if (ownDataSet) {
        QVERIFY(w.order().lastVerdict() && *w.order().lastVerdict() != Verdict::Stopped);
        QCOMPARE(w.order().module1().EI, 30.0f);
    } else {
        QVERIFY2(warning.text.contains(QStringLiteral("EI-30 不在铁心目录中")), qPrintable(warning.text));
    }
    // 选型 sweeps the cores of the same data set: EI-30 with each of its three stacks.
    w.showExplorer();
    w.explorer()->finishSweep();
    const auto& rows = w.explorer()->model().rows();
    QCOMPARE(std::count_if(rows.begin(), rows.end(), [](const SweepRow& row) { return row.size.text == "30"; }),
             ownDataSet ? 3 : 0);
}

// Ctrl+Shift+D opens 工厂资料 on the order's data set; 用于本订单 there gives
// the order the chosen version, which both strips then show.
void OrderDataSetTest::factoryDataWindowGivesTheOrderItsDataSet() {
    FakeDataSetKeeper keeper;
    keeper.add(factoryAndEi30("厂甲", 40, 2, "2026-11-01"));
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.order().keepDataSetsIn(&keeper);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    FactoryDataWindow* data = w.factoryData();
    QVERIFY(data && data->isVisible());
    QCOMPARE(data->shownDataSet().cores, factoryDataSet().cores);
    QVERIFY(data->selectDataSet(QStringLiteral("厂甲"), 1));
    QVERIFY(data->chooseForOrder());
    QCOMPARE(w.order().dataSet().name, std::string("厂甲"));
    QCOMPARE(w.order().dataSetVersion(), 1);
    QVERIFY(w.order().isModified());
    QVERIFY2(stripOf(w).contains(QStringLiteral("资料：厂甲 第1版")), qPrintable(stripOf(w)));
    data->close();
}

// A new order's winding card warns above the build limit of the data set in
// use; 出厂资料 has none, so the built-in default holds.
void OrderDataSetTest::newOrderTakesTheBuildLimitOfItsDataSet() {
    FakeDataSetKeeper keeper;
    DataSet tight = factoryAndEi30("厂甲", 40, 2, "2026-11-01");
    tight.buildLimit = 0.8;
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.order().keepDataSetsIn(&keeper);
    QCOMPARE(w.order().info().documents.buildLimit, DocumentSettings{}.buildLimit);
    w.order().useDataSet(keeper.add(tight));
    w.order().markChanged(false);
    w.files().newOrder();
    QCOMPARE(w.order().info().documents.buildLimit, 0.8);
}

// Saved with version 1, reopened after version 2 was stored: the cost sheet
// prices with version 1 and says a newer one exists; 重新计价 (Ctrl+R) takes
// version 2, and the prices the user typed stay, a typed 0 over the fresh
// "0" included.
void OrderDataSetTest::reopenedOrderKeepsItsPriceListUntilRepriced() {
    FakeDataSetKeeper keeper;
    const QString path = dir_.filePath(QStringLiteral("厂甲订单.eis"));
    {
        ei::Order wOrder;
        DesignWindow w(wOrder);
        w.order().keepDataSetsIn(&keeper);
        w.order().useDataSet(keeper.add(factoryAndEi30("厂甲", 40, 2, "2026-11-01")));
        w.show();
        click(w, "cmdcaculate");
        w.showCostSheet();
        CostWindow& cost = *w.costWindow();
        type(cost, "txtV3", "0");  // over the fresh "0"
        type(cost, "txtX12", "3");
        click(cost, "cmdcaculate");
        QCOMPARE(shownText(cost, "txtG12"), QStringLiteral("40"));
        QCOMPARE(shownText(cost, "txtV3"), QStringLiteral("0"));
        QCOMPARE(shownText(cost, "txtX12"), QStringLiteral("3"));
        QVERIFY2(cost.priceTip(costField("txtG12")).endsWith(QStringLiteral("价目表 2026-11-01")),
                 qPrintable(cost.priceTip(costField("txtG12"))));
        QVERIFY(!cost.priceTip(costField("txtX12")).contains(QStringLiteral("价目表")));
        QVERIFY(w.files().saveTo(path));
    }
    QVERIFY(fileBytes(path).contains("\n# data-set: 厂甲 (version 1)\n"));
    keeper.add(factoryAndEi30("厂甲", 60, 2.5, "2026-12-01"));

    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.order().keepDataSetsIn(&keeper);
    w.show();
    QVERIFY(w.files().load(path));
    w.showCostSheet();
    CostWindow& cost = *w.costWindow();
    QVERIFY(QTest::qWaitForWindowActive(&cost));
    for (QWidget* sheet : {static_cast<QWidget*>(&w), static_cast<QWidget*>(&cost)}) {
        QVERIFY2(stripOf(*sheet).contains(QStringLiteral("资料：厂甲 第1版")), qPrintable(stripOf(*sheet)));
        QVERIFY2(stripOf(*sheet).contains(QStringLiteral("价目表有新版本 2（重新计价）")), qPrintable(stripOf(*sheet)));
    }
    click(cost, "cmdcaculate");
    QCOMPARE(shownText(cost, "txtG12"), QStringLiteral("40"));

    QTest::keyClick(&cost, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(shownText(cost, "txtG12"), QStringLiteral("60"));
    QVERIFY(cost.sheet().isFilledIn(costField("txtG12")));
    QCOMPARE(shownText(cost, "txtV3"), QStringLiteral("0"));
    QCOMPARE(shownText(cost, "txtX12"), QStringLiteral("3"));
    QVERIFY(cost.priceTip(costField("txtG12")).endsWith(QStringLiteral("价目表 2026-12-01")));
    QVERIFY2(stripOf(cost).contains(QStringLiteral("资料：厂甲 第2版")), qPrintable(stripOf(cost)));
    QVERIFY(!stripOf(cost).contains(QStringLiteral("价目表有新版本")));
    QVERIFY(w.files().isModified());
}

void OrderDataSetTest::unknownDataSetOpensWithFactoryData_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("archive");
    QTest::newRow("unknown data set") << "厂乙"
                                      << "1" << true;
    QTest::newRow("unknown version") << "厂甲"
                                     << "7" << true;
    QTest::newRow("no archive") << "厂甲"
                                << "1" << false;
}

// Opens with 出厂资料, says so once naming the data set and version, and
// keeps the file's prices as typed: a cost 计算 fills none of them again.
void OrderDataSetTest::unknownDataSetOpensWithFactoryData() {
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(bool, archive);
    FakeDataSetKeeper keeper;
    keeper.add(factoryAndEi30("厂甲", 40, 2, "2026-11-01"));
    const QString path = dir_.filePath(QStringLiteral("unknown.eis"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write((QStringLiteral("# ei-design 4\n# data-set: %1 (version %2)").arg(name, version) +
                "\n# filled: txtG12 txtV3\n[cost]\ntxtG12=55\ntxtV3=0\n")
                   .toUtf8());
    file.close();

    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.order().keepDataSetsIn(archive ? &keeper : nullptr);
    w.show();
    WarningCatcher warning;
    QVERIFY(w.files().load(path));
    QVERIFY(warning.dialog.seen());
    for (const QString& said : {name, QStringLiteral("第 %1 版").arg(version), QStringLiteral("出厂资料")})
        QVERIFY2(warning.text.contains(said), qPrintable(said + QStringLiteral(" ∉ ") + warning.text));
    CostWindow& cost = *w.costWindow();
    QVERIFY2(stripOf(cost).contains(QStringLiteral("资料：出厂资料")), qPrintable(stripOf(cost)));
    QVERIFY(!cost.sheet().isFilledIn(costField("txtG12")));
    w.order().useDataSet(keeper.add(factoryAndEi30("厂甲", 40, 2, "2026-11-01")));
    click(cost, "cmdcaculate");
    QCOMPARE(shownText(cost, "txtG12"), QStringLiteral("55"));
    QCOMPARE(shownText(cost, "txtV3"), QStringLiteral("0"));
    QVERIFY(!cost.sheet().isFilledIn(costField("txtV3")));
}

void OrderDataSetTest::stripTellsThePriceListAndItsAge_data() {
    QTest::addColumn<QString>("validFrom");  // empty: 出厂资料
    QTest::addColumn<QString>("today");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("mark");  // empty: none
    QTest::newRow("出厂资料") << QString() << "2027-01-02"
                              << "出厂价目表（旧价，请按本厂价目更新）" << QString();
    QTest::newRow("364 days") << "2026-01-01"
                              << "2026-12-31"
                              << "价目表 2026-01-01" << QString();
    QTest::newRow("366 days") << "2026-01-01"
                              << "2027-01-02"
                              << "价目表 2026-01-01"
                              << "价目表已逾一年（计价时 366 天），请核对价格";
}

// Both strips tell the list the quote priced with; one more than a year old
// at the compute is marked.
void OrderDataSetTest::stripTellsThePriceListAndItsAge() {
    QFETCH(QString, validFrom);
    QFETCH(QString, today);
    QFETCH(QString, list);
    QFETCH(QString, mark);
    FakeDataSetKeeper keeper;
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.order().keepDataSetsIn(&keeper);
    if (!validFrom.isEmpty()) w.order().useDataSet(keeper.add(factoryAndEi30("厂甲", 40, 2, validFrom.toStdString())));
    w.show();
    click(w, "cmdcaculate");
    CostWindow& cost = w.costSheetWindow();
    cost.setToday([today] { return today.toStdString(); });
    cost.compute();
    QVERIFY(cost.computed());
    for (QWidget* strip : {static_cast<QWidget*>(&w), static_cast<QWidget*>(&cost)}) {
        QVERIFY2(stripOf(*strip).contains(list), qPrintable(stripOf(*strip)));
        QCOMPARE(stripOf(*strip).contains(QStringLiteral("已逾一年")), !mark.isEmpty());
        if (!mark.isEmpty()) QVERIFY2(stripOf(*strip).contains(mark), qPrintable(stripOf(*strip)));
    }
}

// The cost sheet prices the wire in the metal the last press weighed, not
// the one the sheet shows since.
void OrderDataSetTest::wireIsPricedInTheMetalOfThePress() {
    FakeDataSetKeeper keeper;
    DataSet set = factoryAndEi30("厂甲", 40, 2, "2026-11-01");
    set.metalPrices = {{"opt15", 0.04, 99}};
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.order().keepDataSetsIn(&keeper);
    w.order().useDataSet(keeper.add(set));
    w.show();
    click(w, "opt15");
    click(w, "cmdcaculate");
    QVERIFY(w.order().lastVerdict() && *w.order().lastVerdict() != Verdict::Stopped);
    CostWindow& cost = w.costSheetWindow();
    cost.compute();
    QCOMPARE(cost.sheet().text(costField("txtX1")), std::string("99"));
    click(w, "opt14");
    cost.compute();
    QCOMPARE(cost.sheet().text(costField("txtX1")), std::string("99"));
    // A press that stops leaves Module1, and its metal, as they were.
    const QString voltage = QString::fromStdString(w.order().design().text(designField("cboU1")));
    type(w, "cboU1", "0");
    {
        WarningCatcher warning;
        click(w, "cmdcaculate");
        QVERIFY(warning.dialog.seen());
    }
    QCOMPARE(w.order().lastVerdict(), std::optional<Verdict>(Verdict::Stopped));
    cost.compute();
    QCOMPARE(cost.sheet().text(costField("txtX1")), std::string("99"));
    type(w, "cboU1", voltage);
    click(w, "cmdcaculate");
    cost.compute();
    QVERIFY(cost.sheet().text(costField("txtX1")) != "99");
}

QTEST_MAIN(OrderDataSetTest)
#include "order_data_set_tests.moc"
