// The window 优化 over a real design sheet window: opened from both sheets'
// menu, a search cancelled mid-way leaves the order as it was, 用于本订单
// gives the row's press as one step "优化" that undo takes back, and the
// rows turn stale once the order changes.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "base/number_rules.h"
#include "support/gui_test_support.h"
#include "ui/optimiser/optimiser_window.h"
#include "ui/order/order_undo.h"
#include "ui/sheets/cost_window.h"
#include "ui/sheets/design_window.h"

using namespace ei;
using namespace ei::gui;
using namespace ei::gui::test;

namespace {

// The order of 12 V 1 A on a design sheet window with 优化 open.
struct OpenOptimiser {
    RecordingDesktop desktop;
    ei::Order order;
    DesignWindow window{order, desktop.desktop()};
    OpenOptimiser() {
        window.sheet().setText(designField("cboU2"), "12");
        window.sheet().setText(designField("cboI2"), "1");
        window.showOptimiser();
    }
    OptimiserWindow& optimiser() { return *window.optimiser(); }
    template <class T>
    T& child(const char* name) {
        T* found = optimiser().findChild<T*>(QString::fromLatin1(name));
        if (!found) qFatal("no %s", name);
        return *found;
    }
    void searchAll() {
        optimiser().search();
        optimiser().finishSearch();
    }
};

QAction* actionKeyed(QWidget& window, const QKeySequence& keys) {
    for (QAction* a : window.actions()) {
        if (a->shortcut() == keys) return a;
    }
    return nullptr;
}

}  // namespace

class OptimiserWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path()); }

    void opensFromBothSheetsMenus() {
        RecordingDesktop desktop;
        ei::Order order;
        DesignWindow window{order, desktop.desktop()};
        const QKeySequence keys(QStringLiteral("Ctrl+Shift+O"));
        for (QWidget* sheet : {static_cast<QWidget*>(&window), static_cast<QWidget*>(&window.costSheetWindow())}) {
            QAction* action = actionKeyed(*sheet, keys);
            QVERIFY(action);
            QCOMPARE(action->text(), QStringLiteral("优化…"));
        }
        actionKeyed(window.costSheetWindow(), keys)->trigger();
        QVERIFY(window.optimiser());
        QVERIFY(window.optimiser()->isVisible());
    }

    void startsFromTheOrdersLimits() {
        OpenOptimiser open;
        // Class B (130 °C) above an ambient of 40 °C, 调整率 15 of the start sheet.
        QCOMPARE(open.child<QLineEdit>("value_rise").text(), QStringLiteral("90"));
        QCOMPARE(open.child<QLineEdit>("value_regulation").text(), QStringLiteral("15"));
        QVERIFY(open.child<QCheckBox>("limit_rise").isChecked());
        QVERIFY(!open.child<QCheckBox>("limit_efficiency").isChecked());
        QVERIFY(open.child<QCheckBox>("shape_equal").isChecked());
        QVERIFY(!open.child<QCheckBox>("shape_bigsmall").isChecked());
    }

    void refusesABadLimitNamingIt() {
        OpenOptimiser open;
        open.child<QLineEdit>("value_rise").setText(QStringLiteral("热"));
        open.optimiser().search();
        QVERIFY(!open.optimiser().isSearching());
        QVERIFY(open.child<QLabel>("note").text().contains(QStringLiteral("温升不超过")));
    }

    void cancelMidSearchLeavesTheOrderUntouched() {
        OpenOptimiser open;
        open.searchAll();
        const std::vector<OptimiseRow> first = open.optimiser().model().rows();
        QVERIFY(!first.empty());
        const auto design = open.order.design().texts();
        const auto cost = open.order.cost().texts();
        const bool modified = open.order.isModified();
        const int steps = OrderUndo::of(open.order).stack().count();
        // A space of some forty thousand candidates, cancelled as it starts.
        open.child<QLineEdit>("stepB").setText(QStringLiteral("0.01"));
        for (const char* shape : {"shape_shared", "shape_bigsmall"}) open.child<QCheckBox>(shape).setChecked(true);
        open.optimiser().search();
        QVERIFY(open.optimiser().isSearching());
        QTest::mouseClick(&open.child<QPushButton>("cancel"), Qt::LeftButton);
        open.optimiser().finishSearch();
        QVERIFY(open.child<QLabel>("note").text().contains(QStringLiteral("已取消")));
        QCOMPARE(open.optimiser().model().rows().size(), first.size());  // the last search stays shown
        QCOMPARE(open.order.design().texts(), design);
        QCOMPARE(open.order.cost().texts(), cost);
        QCOMPARE(open.order.isModified(), modified);
        QCOMPARE(OrderUndo::of(open.order).stack().count(), steps);
    }

    void applyGivesTheRowsPressAsOneUndoableStep_data() {
        QTest::addColumn<QString>("shapes");
        QTest::newRow("套装") << QStringLiteral("shape_equal");
        QTest::newRow("王字") << QStringLiteral("shape_bigsmall");
    }
    void applyGivesTheRowsPressAsOneUndoableStep() {
        QFETCH(QString, shapes);
        OpenOptimiser open;
        for (const char* shape : {"shape_equal", "shape_shared", "shape_bigsmall"})
            open.child<QCheckBox>(shape).setChecked(shapes == QLatin1String(shape));
        open.searchAll();
        const std::vector<OptimiseRow>& rows = open.optimiser().model().rows();
        QVERIFY(rows.size() > 3);
        const OptimiseRow row = rows[2];  // not the cheapest: the sheet's own choice would not show a fault
        const auto before = open.order.design().texts();
        open.optimiser().table().selectRow(2);
        EveryDialog dialogs([](const QString&) { return QStringLiteral("1"); });
        QTest::mouseClick(&open.child<QPushButton>("apply"), Qt::LeftButton);

        const DesignSheet& sheet = open.order.design();
        QCOMPARE(sheet.text(kCoreSize), row.candidate.size);
        QCOMPARE(sheet.text(kStackHeight), row.candidate.stack);
        QCOMPARE(sheet.text(kWireMaterial), std::string(metalOption(row.candidate.metal)));
        QCOMPARE(sheet.text(kSharedWindowBobbin.group), std::string(shapeOption(row.candidate.shape)));
        QCOMPARE(open.order.lastVerdict(), std::optional<Verdict>(Verdict::Fits));
        QCOMPARE(sheet.text(kTemperatureRise), formatDouble(row.rise));
        QCOMPARE(sheet.text(kPrimaryFill), formatDouble(row.K1));
        QCOMPARE(formatDouble(*parseNumber(sheet.text(kCopperLoss)) + *parseNumber(sheet.text(kIronLoss))),
                 formatDouble(row.loss));
        QVERIFY(dialogs.prompts.isEmpty());  // the 王字 question answered by the row, not asked
        QVERIFY(dialogs.warnings.isEmpty());
        QVERIFY(open.optimiser().model().isStale());

        QUndoStack& undo = OrderUndo::of(open.order).stack();
        QCOMPARE(undo.undoText(), QStringLiteral("优化"));
        OrderUndo::of(open.order).undo();
        QCOMPARE(open.order.design().texts(), before);
    }

private:
    QTemporaryDir settings_;
};

QTEST_MAIN(OptimiserWindowTest)
#include "optimiser_window_tests.moc"
