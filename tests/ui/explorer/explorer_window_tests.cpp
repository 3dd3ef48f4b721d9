// The window 选型 over a real design sheet window: sorting and filters of
// the table, the chart's points (following the filters and the selection),
// the window's size, a row applied to the design sheet, the
// background menu and the 王字 question.
#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtCharts/QValueAxis>

#include <cmath>

#include "explore/core_sweep.h"
#include "explore/sweep_columns.h"
#include "support/gui_test_support.h"
#include "ui/desktop/settings_store.h"
#include "ui/explorer/explorer_window.h"
#include "ui/sheets/design_window.h"
#include "ui/sheets/sheet_menu.h"

using namespace ei;
using namespace ei::gui;
using namespace ei::gui::test;

namespace {

// A load that the small cores cannot carry: some rows fit, some do not.
void setHeavyLoad(DesignWindow& window) {
    window.sheet().setText(designField("cboU2"), "12");
    window.sheet().setText(designField("cboI2"), "2");
}

std::vector<const SweepRow*> shownRows(ExplorerWindow& explorer) {
    std::vector<const SweepRow*> rows;
    for (int r = 0; r < explorer.filter().rowCount(); ++r) {
        const int source = explorer.filter().mapToSource(explorer.filter().index(r, 0)).row();
        rows.push_back(&explorer.model().rows()[static_cast<std::size_t>(source)]);
    }
    return rows;
}

// A design sheet window under the heavy load with its explorer open.
struct HeavyLoadExplorer {
    RecordingDesktop desktop;
    ei::Order windowOrder;
    DesignWindow window{windowOrder, desktop.desktop()};
    HeavyLoadExplorer() {
        setHeavyLoad(window);
        window.showExplorer();
        window.explorer()->finishSweep();
    }
    ExplorerWindow& explorer() { return *window.explorer(); }
};

}  // namespace

class ExplorerWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path()); }

    void sortsByNumbersAndFilters() {
        HeavyLoadExplorer open;
        ExplorerWindow& explorer = open.explorer();

        explorer.table().sortByColumn(kTemperatureRiseColumn, Qt::AscendingOrder);
        double last = -1;
        for (const SweepRow* row : shownRows(explorer)) {
            if (!row->temperatureRise.value) continue;
            QVERIFY(*row->temperatureRise.value >= last);  // 9.5 before 10.2, as numbers
            last = *row->temperatureRise.value;
        }

        qobject_cast<QCheckBox*>(child(explorer, "onlyFits"))->setChecked(true);
        type(explorer, "maxRise", "40");
        type(explorer, "maxQuote", "30");
        int expected = 0;
        for (const SweepRow& row : explorer.model().rows()) {
            expected += row.verdict == Verdict::Fits && *row.temperatureRise.value <= 40 && *row.quote.value <= 30;
        }
        const auto shown = shownRows(explorer);
        QVERIFY(expected > 0 && expected < static_cast<int>(explorer.model().rows().size()));
        QCOMPARE(static_cast<int>(shown.size()), expected);
        for (const SweepRow* row : shown) QCOMPARE(row->verdict, Verdict::Fits);
    }

    void chartShowsTheFittingCoresAndAClickSelectsTheRow() {
        HeavyLoadExplorer open;
        ExplorerWindow& explorer = open.explorer();
        ExplorerChart& chart = explorer.chart();
        const auto& rows = explorer.model().rows();
        qsizetype fits = 0;
        const SweepRow* chosen = nullptr;
        for (const SweepRow& row : rows) {
            fits += row.verdict == Verdict::Fits;
            if (row.automaticChoice) chosen = &row;
        }
        QVERIFY(chosen && chosen->verdict == Verdict::Fits);
        QCOMPARE(chart.riseSeries()->count() + chart.chosenRiseSeries()->count(), fits);
        QCOMPARE(chart.quoteSeries()->count(), chart.riseSeries()->count());
        QCOMPARE(chart.chosenRiseSeries()->points(),
                 QList<QPointF>({{*chosen->coreWeight.value, *chosen->temperatureRise.value}}));

        const QPointF point = chart.quoteSeries()->at(3);
        const int row = chart.rowOfPoint(chart.quoteSeries(), point);
        emit chart.quoteSeries()->clicked(point);
        QCOMPARE(explorer.filter().mapToSource(explorer.table().currentIndex()).row(), row);
        QCOMPARE(*rows[static_cast<std::size_t>(row)].quote.value, point.y());
        QVERIFY(explorer.picture().figures().valid);
        QCOMPARE(explorer.picture().figures().K1, rows[static_cast<std::size_t>(row)].figures.K1);
    }

    // The chart shows what the table shows, rings the selected row, and
    // neither a hidden row nor a stale selection stays in it.
    void chartFollowsFiltersAndSelection() {
        HeavyLoadExplorer open;
        ExplorerWindow& explorer = open.explorer();
        ExplorerChart& chart = explorer.chart();
        qobject_cast<QCheckBox*>(child(explorer, "onlyFits"))->setChecked(true);
        type(explorer, "maxRise", "40");
        type(explorer, "maxQuote", "30");
        const auto shown = shownRows(explorer);
        QCOMPARE(chart.riseSeries()->count() + chart.chosenRiseSeries()->count(), static_cast<qsizetype>(shown.size()));
        for (QScatterSeries* series : {chart.riseSeries(), chart.chosenRiseSeries()})
            for (const QPointF& p : series->points()) QVERIFY(p.y() <= 40);
        for (QScatterSeries* series : {chart.quoteSeries(), chart.chosenQuoteSeries()})
            for (const QPointF& p : series->points()) QVERIFY(p.y() <= 30);

        const QPointF point = chart.riseSeries()->at(0);
        const int row = chart.rowOfPoint(chart.riseSeries(), point);
        explorer.selectRow(row);
        QCOMPARE(chart.selectedRiseSeries()->points(), QList<QPointF>{point});
        const QPointF quote(point.x(), *explorer.model().rows()[static_cast<std::size_t>(row)].quote.value);
        QCOMPARE(chart.selectedQuoteSeries()->points(), QList<QPointF>{quote});
        type(explorer, "maxRise", QString::number(point.y() - 0.05));
        QCOMPARE(chart.selectedRiseSeries()->count(), 0);
        QCOMPARE(chart.rowOfPoint(chart.riseSeries(), point), -1);
    }

    // Ticks on round values (1, 2 or 5 times a power of ten, from 0); the
    // automatic choice's rise and quote in two colours.
    void chartReadsAtAGlance() {
        HeavyLoadExplorer open;
        ExplorerChart& chart = open.explorer().chart();
        for (QAbstractAxis* a : chart.chart()->axes()) {
            auto* axis = qobject_cast<QValueAxis*>(a);
            QVERIFY(axis && axis->tickCount() > 1);
            const double step = (axis->max() - axis->min()) / (axis->tickCount() - 1);
            const double decade = std::pow(10.0, std::floor(std::log10(step)));
            const double mantissa = step / decade;
            QVERIFY2(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9,
                     qPrintable(axis->titleText() + QStringLiteral(" step %1").arg(step)));
            QCOMPARE(axis->min(), 0.0);
        }
        QVERIFY(chart.chosenRiseSeries()->count() == 1 && chart.chosenQuoteSeries()->count() == 1);
        QVERIFY(chart.chosenRiseSeries()->color() != chart.chosenQuoteSeries()->color());
    }

    // 选型 fits the screen (a 1366 × 768 one with its task bar too) and opens
    // at the size it was given last.
    void fitsTheScreenAndKeepsItsSize() {
        {
            HeavyLoadExplorer open;
            ExplorerWindow& explorer = open.explorer();
            const QSize room = explorer.screen()->availableSize();
            QVERIFY2(explorer.width() <= room.width() && explorer.height() <= room.height(),
                     qPrintable(QStringLiteral("%1×%2").arg(explorer.width()).arg(explorer.height())));
            QVERIFY(explorer.minimumSizeHint().width() <= 1366 && explorer.minimumSizeHint().height() <= 720);
            explorer.resize(700, 480);
        }
        HeavyLoadExplorer again;
        QCOMPARE(again.explorer().size(), QSize(700, 480));
    }

    void appliedRowGoesToTheDesignSheetAsClearedAndTyped() {
        struct Case {
            bool automatic;
            const char* size;  // the row to apply, for a catalogue core
            const char* stack;
        };
        for (const Case& c : {Case{false, "66", "32"}, Case{true, "", ""}}) {
            RecordingDesktop desktop;
            ei::Order windowOrder;
            DesignWindow window(windowOrder, desktop.desktop());
            window.sheet().setText(designField("cboU2"), "24");  // 84 W: a large core, so an automatic row
            window.sheet().setText(designField("cboI2"), "3");
            window.sheet().setText(designField("cboU3"), "12");
            window.sheet().setText(designField("cboI3"), "1");
            window.sheet().setText(designField("txtd20"), "0.9");  // cleared before the press
            window.showExplorer();
            ExplorerWindow& explorer = *window.explorer();
            explorer.finishSweep();
            int target = -1;
            const auto& rows = explorer.model().rows();
            for (std::size_t r = 0; r < rows.size(); ++r) {
                const bool match =
                    c.automatic ? rows[r].automaticRow : rows[r].size.text == c.size && rows[r].stack.text == c.stack;
                if (match) target = static_cast<int>(r);
            }
            QVERIFY(target >= 0);
            const SweepRow row = rows[static_cast<std::size_t>(target)];
            emit explorer.table().activated(explorer.filter().mapFromSource(explorer.model().index(target, 0)));
            const DesignSheet& sheet = window.sheet();
            QCOMPARE(sheet.text(designField("TxtEI")), row.size.text);
            QCOMPARE(sheet.text(designField("txtH")), row.stack.text);
            QCOMPARE(sheet.text(designField("txtB")), row.B.text);
            QCOMPARE(sheet.text(designField("txtPc")), row.Pc.text);
            QCOMPARE(sheet.text(designField("txtT")), row.temperatureRise.text);
            QCOMPARE(sheet.text(designField("txtd20")) + "×" + sheet.text(designField("txtNaa")),
                     row.secondaryWire[0].text);
            QVERIFY(window.isVisible());
        }
    }

    void backgroundMenuOpensTheExplorerAndThePicture() {
        RecordingDesktop desktop;
        ei::Order windowOrder;
        DesignWindow window(windowOrder, desktop.desktop());
        const auto menu = window.menu().contextMenu(window);
        QAction* explorer = nullptr;
        QAction* picture = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == QStringLiteral("选型…")) explorer = action;
            if (action->text() == QStringLiteral("绕线窗口…")) picture = action;
        }
        QVERIFY(explorer && picture);

        picture->trigger();
        QVERIFY(window.windingWindow() && window.windingWindow()->isVisible());
        QVERIFY(!window.windingWindow()->figures().valid);  // nothing computed yet
        window.compute();
        QVERIFY(window.windingWindow()->figures().valid);
        QCOMPARE(window.windingWindow()->figures().primaryWindow.width, 7.4);  // EI-35 套装

        explorer->trigger();
        QVERIFY(window.explorer() && window.explorer()->isVisible());
        window.explorer()->finishSweep();
        QCOMPARE(window.explorer()->model().rowCount(), 66);
    }

    // The sweep runs off the window thread: the table is empty until the
    // window's event loop hears that it ended. A second request while one
    // runs is the one shown, with the sheet as it stood then.
    void tableFillsWhenTheBackgroundSweepEnds() {
        RecordingDesktop desktop;
        ei::Order windowOrder;
        DesignWindow window(windowOrder, desktop.desktop());
        setHeavyLoad(window);
        window.showExplorer();
        ExplorerWindow& explorer = *window.explorer();
        QSignalSpy swept(&explorer, &ExplorerWindow::swept);
        QCOMPARE(explorer.model().rowCount(), 0);
        window.sheet().setText(designField("cboU2"), "24");
        explorer.resweep();
        QVERIFY(explorer.isSweeping());
        while (explorer.isSweeping()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCOMPARE(swept.count(), 1);
        SweepOptions options;
        options.date = window.services().longDate();
        const std::vector<SweepRow> expected =
            sweepCores(window.sheet(), window.order().module1(), CostSheet(), options);
        QCOMPARE(explorer.model().rows().size(), expected.size());
        for (std::size_t r = 0; r < expected.size(); ++r) {
            QCOMPARE(explorer.model().rows()[r].N1.text, expected[r].N1.text);
            QCOMPARE(explorer.model().rows()[r].temperatureRise.text, expected[r].temperatureRise.text);
        }
    }

    // At the size it opens with, the chart is tall enough for its axes, and
    // every column as wide as its header and its figures; a text column no
    // wider than its longest verdict.
    void chartAndColumnsHaveRoom() {
        settingsStore().remove(QStringLiteral("explorerWindow/size"));
        HeavyLoadExplorer open;
        ExplorerWindow& explorer = open.explorer();
        explorer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&explorer));
        QVERIFY2(explorer.chart().height() >= 240, qPrintable(QStringLiteral("%1 %2 %3")
                                                                  .arg(explorer.chart().height())
                                                                  .arg(explorer.picture().height())
                                                                  .arg(explorer.height())));
        QVERIFY(explorer.chart().chart()->plotArea().height() >= 120);
        QVERIFY(explorer.picture().height() >= 160);
        QTableView& table = explorer.table();
        const int widest = table.fontMetrics().horizontalAdvance(QStringLiteral("温升超过150度计算停止")) + 16;
        for (int c = 0; c < explorer.filter().columnCount(); ++c) {
            const int header = table.horizontalHeader()->sectionSizeHint(c);
            QVERIFY2(table.columnWidth(c) >= header, qPrintable(QString::number(c)));
            QVERIFY2(table.columnWidth(c) <= std::max(header, widest), qPrintable(QString::number(c)));
        }
        // The figures whole; the verdicts whole unless one is longer than the limit.
        const auto fitsWhole = [&](int column) {
            for (int r = 0; r < explorer.filter().rowCount(); ++r) {
                const QString text = explorer.filter().index(r, column).data().toString();
                if (table.fontMetrics().horizontalAdvance(text) + 6 > table.columnWidth(column)) return false;
            }
            return true;
        };
        QVERIFY(fitsWhole(kTemperatureRiseColumn));
        QVERIFY(fitsWhole(kVerdictColumn) ||
                table.columnWidth(kVerdictColumn) ==
                    std::max(table.horizontalHeader()->sectionSizeHint(kVerdictColumn), widest));
    }

    // The winding window drawn is the selected row's, and none once the
    // filters hide that row.
    void pictureFollowsTheFilters() {
        HeavyLoadExplorer open;
        ExplorerWindow& explorer = open.explorer();
        int hot = -1;
        const auto& rows = explorer.model().rows();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (rows[r].verdict == Verdict::Fits && *rows[r].temperatureRise.value > 30) hot = static_cast<int>(r);
        }
        QVERIFY(hot >= 0);
        explorer.selectRow(hot);
        QVERIFY(explorer.picture().figures().valid);
        type(explorer, "maxRise", "30");
        const QModelIndex current = explorer.filter().mapToSource(explorer.table().currentIndex());
        QVERIFY(current.row() != hot);
        if (current.isValid())
            QCOMPARE(explorer.picture().figures().K1, rows[static_cast<std::size_t>(current.row())].figures.K1);
        else QVERIFY(!explorer.picture().figures().valid);
        QCOMPARE(explorer.chart().selectedRiseSeries()->count(), current.isValid() ? 1 : 0);
    }

    void bigSmallBobbinAsksTheSectionQuestionOnceBeforeTheSweep() {
        RecordingDesktop desktop;
        ei::Order windowOrder;
        DesignWindow window(windowOrder, desktop.desktop());
        window.sheet().select(designOption("opt9"));
        EveryDialog dialogs([](const QString&) { return QStringLiteral("1"); });
        window.showExplorer();
        window.explorer()->finishSweep();
        QCOMPARE(dialogs.prompts, QStringList({QStringLiteral("初级大=0,次级大=1")}));
        QVERIFY(qobject_cast<QLabel*>(child(*window.explorer(), "note"))
                    ->text()
                    .contains(QStringLiteral("“初级大=0,次级大=1” 的回答为 1")));
        // The answer 1 gives the primary the small section.
        const WindingWindowFigures& f = window.explorer()->model().rows().front().figures;
        QVERIFY(f.primaryWindow.width * f.primaryWindow.depth < f.secondaryWindow.width * f.secondaryWindow.depth);
    }

    // The question is the press's: a sheet whose presses stop before they
    // reach the bobbin asks nothing, and toggling 保留线径 keeps the answer.
    void sectionQuestionOnlyWhenAPressAsksIt() {
        RecordingDesktop desktop;
        ei::Order windowOrder;
        DesignWindow window(windowOrder, desktop.desktop());
        window.sheet().select(designOption("opt9"));
        window.sheet().setText(kPrimaryVoltage, "0");
        EveryDialog dialogs([](const QString&) { return QStringLiteral("1"); });
        window.showExplorer();
        window.explorer()->finishSweep();
        QVERIFY(dialogs.prompts.isEmpty());
        for (const SweepRow& row : window.explorer()->model().rows()) QCOMPARE(row.verdict, Verdict::Stopped);
        window.sheet().setText(kPrimaryVoltage, "220");
        window.explorer()->sweep();
        window.explorer()->finishSweep();
        QCOMPARE(dialogs.prompts.size(), 1);
        click(*window.explorer(), "keepDiameters");
        window.explorer()->finishSweep();
        QCOMPARE(dialogs.prompts.size(), 1);
    }

private:
    QTemporaryDir settings_;
};

QTEST_MAIN(ExplorerWindowTest)
#include "explorer_window_tests.moc"
