// What the sheets show is what was computed: whole values in the fields, the
// newest verdict standing out, the status strip below both sheets, and a
// quote that belongs to one design.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "base/number_rules.h"
#include "cost/priced_design.h"
#include "support/gui_test_support.h"
#include "support/pdf_tools.h"
#include "ui/archive_window/archive_window.h"
#include "ui/documents/winding_window_view.h"
#include "ui/forms/field_starts.h"
#include "ui/order/archive_commands.h"
#include "ui/order/file_commands.h"
#include "ui/sheets/cost_window.h"
#include "ui/sheets/design_window.h"

using namespace ei;
using namespace ei::gui;
using namespace ei::gui::test;

namespace {

QLineEdit* editOf(QWidget& window, const QString& name) {
    QWidget* w = child(window, name);
    if (auto* list = qobject_cast<QComboBox*>(w)) return list->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}

// The character shown at the left edge of a field, once it has been painted.
int firstShown(QLineEdit& edit) {
    edit.grab();
    return edit.cursorPositionAt(QPoint(edit.contentsRect().left() + 3, edit.height() / 2));
}

QString stripOf(QWidget& window) { return qobject_cast<QLabel*>(child(window, "statusStrip"))->text(); }

// Pixels darker than `gray` in a part of the window's image.
int darkPixels(const QImage& image, const QRect& rect, int gray) {
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) n += qGray(image.pixel(x, y)) < gray ? 1 : 0;
    return n;
}

int columnNamed(const QAbstractItemModel& model, const QString& header) {
    for (int c = 0; c < model.columnCount(); ++c) {
        if (model.headerData(c, Qt::Horizontal).toString() == header) return c;
    }
    return -1;
}

CostWindow& priceDesign(DesignWindow& w) {
    CostWindow& cost = w.costSheetWindow();
    click(cost, "cmdcaculate");
    return cost;
}

}  // namespace

class OrderStatusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fieldShowsStartOfItsText_data();
    void fieldShowsStartOfItsText();
    void imageShowsStartOfTheFocusedField();
    void surfaceLinesClearTheWindowsEdge();
    void newestVerdictStandsOut();
    void stripTellsOutcomeAndAdvice();
    void stripTellsInputsChanged_data();
    void stripTellsInputsChanged();
    void stripShowsTheNewestMessageWhole_data();
    void stripShowsTheNewestMessageWhole();
    void quoteForAnEarlierDesign();
    void archiveTakesThePressBehindTheSheet_data();
    void archiveTakesThePressBehindTheSheet();
    void fileKeepsVerdictAndQuoteMark();
    void reopenedPricedOrderKeepsItsQuote();

private:
    QTemporaryDir dir_;
};

void OrderStatusTest::initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("EI_ARCHIVE", dir_.filePath(QStringLiteral("archive.sqlite")).toUtf8());
}

void OrderStatusTest::fieldShowsStartOfItsText_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");  // shown whole while typed, beside a list's drop-down button
    QTest::newRow("S1 current") << "cboI2"
                                << "0.001" << false;
    QTest::newRow("S1 voltage") << "cboU2"
                                << "99999" << false;
    QTest::newRow("customer") << "Text15"
                              << "Ningbo Mingyuan Electronics Manufacturing Co Ltd" << false;
    QTest::newRow("工作频率") << "cboF1"
                              << "400" << true;
    QTest::newRow("调整率") << "cboE5"
                            << "15" << true;
}

// Typed, then the press takes the focus: the field shows its start. While
// typed, a text longer than the field shows its end, a shorter one its start.
void OrderStatusTest::fieldShowsStartOfItsText() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, fits);
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    type(w, field, text);
    QLineEdit* edit = editOf(w, field);
    QVERIFY(edit->hasFocus());
    QCOMPARE(firstShown(*edit) == 0, fits);
    EveryDialog dialogs([](const QString&) { return QString(); });
    click(w, "cmdcaculate");
    QVERIFY(!edit->hasFocus());
    QCOMPARE(firstShown(*edit), 0);
    QCOMPARE(edit->text(), text);
}

// The verdicts at the print position stand clear of the window's left edge:
// nothing is drawn in its first columns.
void OrderStatusTest::surfaceLinesClearTheWindowsEdge() {
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    click(w, "cmdcaculate");
    const QList<SheetForm::ShownLine> lines = w.shownLines();
    QVERIFY(!lines.isEmpty());
    const QRect first = lines.first().rect;
    const QImage image = w.grab(imageArea(w)).toImage();
    QVERIFY(darkPixels(image, first, 128) > 0);
    QCOMPARE(darkPixels(image, QRect(0, first.top(), 2, first.height()), 230), 0);
}

// On paper and in the PDF even the field with the focus shows its start; on
// screen it stays where it was.
void OrderStatusTest::imageShowsStartOfTheFocusedField() {
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    type(w, "Text15", "Ningbo Mingyuan Electronics Manufacturing Co Ltd");
    QLineEdit* edit = editOf(w, "Text15");
    const int cursor = edit->cursorPosition();
    QVERIFY(firstShown(*edit) > 0);
    {
        const FieldStartsShown starts(w);
        QCOMPARE(firstShown(*edit), 0);
    }
    QCOMPARE(edit->cursorPosition(), cursor);
}

// Three presses, three verdict lines: only the newest in black, on screen and
// in the sheet's image alike (the image is the window's painting).
void OrderStatusTest::newestVerdictStandsOut() {
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    for (int i = 0; i < 3; ++i) click(w, "cmdcaculate");
    QList<QRect> verdicts;
    for (const SheetForm::ShownLine& line : w.shownLines()) {
        if (line.text == QStringLiteral("能绕下")) verdicts << line.rect;
    }
    QCOMPARE(verdicts.size(), 3);
    const QImage image = w.grab(imageArea(w)).toImage();
    for (qsizetype i = 0; i < verdicts.size(); ++i) {
        const bool newest = i == verdicts.size() - 1;
        QVERIFY2(darkPixels(image, verdicts[i], 230) > 0, qPrintable(QString::number(i)));
        QCOMPARE(darkPixels(image, verdicts[i], 100) > 0, newest);
    }
}

// The strip lies below the sheet, outside its image, and says the same on
// both sheets: the verdict with the fill past the advice, or the stop.
void OrderStatusTest::stripTellsOutcomeAndAdvice() {
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    QWidget* strip = child(w, "statusStrip");
    QVERIFY(strip->isVisible());
    QCOMPARE(strip->geometry().top(), w.sheetArea().bottom() + 1);
    QCOMPARE(w.grab(imageArea(w)).size(), QSize(792, 566));
    w.applyCore(QStringLiteral("28"), QStringLiteral("11.5"));  // K2 0.97, fits
    QVERIFY2(stripOf(w).startsWith(QStringLiteral("能绕下")), qPrintable(stripOf(w)));
    QVERIFY2(stripOf(w).contains(QStringLiteral("(要求小于0.85)")), qPrintable(stripOf(w)));
    QVERIFY(!stripOf(w).contains(QStringLiteral("(要求小于0.9)")));
    QCOMPARE(stripOf(w.costSheetWindow()), stripOf(w));

    type(w, "cboU1", "0");
    WarningCatcher warning;
    click(w, "cmdcaculate");
    QVERIFY(warning.dialog.seen());
    QVERIFY2(stripOf(w).startsWith(warning.text), qPrintable(stripOf(w)));
    QVERIFY(!stripOf(w).contains(QStringLiteral("要求小于")));

    w.archiveCommands().storeCurrent();
    QVERIFY2(stripOf(w).endsWith(QStringLiteral("已存档")), qPrintable(stripOf(w)));
    QCOMPARE(stripOf(*w.costWindow()), stripOf(w));
}

void OrderStatusTest::stripShowsTheNewestMessageWhole_data() {
    QTest::addColumn<QString>("dataSet");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shownStart");  // what the strip begins with
    QTest::addColumn<QString>("shownEnd");    // and ends with
    const QString longName = QStringLiteral("资料：华东厂%1 第1版").arg(QString(40, QChar(0x53A5)));
    QTest::newRow("long data-set name") << longName << "已打开 drop-me.eis"
                                        << "能绕下"
                                        << "　｜　已打开 drop-me.eis";
    QTest::newRow("all fits") << "资料：华东厂 第1版"
                              << "已打开 drop-me.eis"
                              << "能绕下"
                              << "资料：华东厂 第1版　｜　已打开 drop-me.eis";
    QTest::newRow("no message") << longName << ""
                                << "能绕下"
                                << "…";
    const QString longFile = QStringLiteral("已打开 %1.eis").arg(QString(120, QLatin1Char('x')));
    QTest::newRow("a message longer than the strip") << "资料：华东厂 第1版" << longFile << "已打开 xx"
                                                     << "xx.eis";
}

// The older parts give way ("…"), the newest message stays whole; the whole
// status stays in the tooltip.
void OrderStatusTest::stripShowsTheNewestMessageWhole() {
    QFETCH(QString, dataSet);
    QFETCH(QString, message);
    QFETCH(QString, shownStart);
    QFETCH(QString, shownEnd);
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    OrderStatus status;
    status.outcome = QStringLiteral("能绕下");
    status.advice = QStringLiteral("次级槽满率超出建议(要求小于0.85)");
    status.inputsChanged = true;
    status.dataSet = dataSet;
    status.message = message;
    StatusStrip& strip = w.statusStrip();
    strip.showStatus(status);
    const QString shown = strip.shownText();
    QVERIFY2(shown.startsWith(shownStart) && shown.endsWith(shownEnd), qPrintable(shown));
    QVERIFY2(strip.fontMetrics().horizontalAdvance(shown) <= strip.contentsRect().width(), qPrintable(shown));
    QCOMPARE(strip.toolTip(), statusText(status));
    QCOMPARE(shown == statusText(status), QTest::currentDataTag() == QLatin1String("all fits"));
}

void OrderStatusTest::stripTellsInputsChanged_data() {
    QTest::addColumn<QString>("field");  // typed into, or an option clicked
    QTest::addColumn<QString>("text");
    QTest::newRow("S1 voltage") << "cboU2"
                                << "12";
    QTest::newRow("core size") << "TxtEI"
                               << "41";
    QTest::newRow("frequency") << "cboF1"
                               << "60";
    QTest::newRow("largest wire") << "txtd00"
                                  << "1";
    QTest::newRow("wire material") << "opt15"
                                   << "";
    QTest::newRow("clear") << "cmdclear"
                           << "";
}

void OrderStatusTest::stripTellsInputsChanged() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    const QString changed = QStringLiteral("输入已改动，请重新计算");
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    type(w, "Text15", "x");  // a note changes nothing
    click(w, "cmdcaculate");
    type(w, "Text15", "y");
    QVERIFY(!stripOf(w).contains(changed));
    const QString before = text.isEmpty() ? QString() : editOf(w, field)->text();
    if (text.isEmpty()) click(w, field);
    else type(w, field, text);
    QVERIFY2(stripOf(w).contains(changed), qPrintable(stripOf(w)));
    if (!before.isEmpty()) {  // typed back as it was at the press
        type(w, field, before);
        QVERIFY2(!stripOf(w).contains(changed), qPrintable(stripOf(w)));
        type(w, field, text);
    }
    EveryDialog dialogs([](const QString&) { return QStringLiteral("20"); });
    click(w, "cmdcaculate");
    QVERIFY2(!stripOf(w).contains(changed), qPrintable(stripOf(w)));
}

// 66 × 32 priced, then 66 × 45 applied: the quote is for an earlier design
// until the cost sheet computes again; the archive gets no quote for it.
void OrderStatusTest::quoteForAnEarlierDesign() {
    const QString earlier = QStringLiteral("较早设计");
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    w.applyCore(QStringLiteral("66"), QStringLiteral("32"));
    CostWindow& cost = priceDesign(w);
    QVERIFY(!cost.sheet().text(costField("txtQ5")).empty());
    click(w, "cmdcaculate");  // the same design again
    QVERIFY(!w.order().quoteEarlier());
    QVERIFY(!w.order().archiveState().quote.isEmpty());

    w.applyCore(QStringLiteral("66"), QStringLiteral("45"));
    QVERIFY(w.order().quoteEarlier());
    QVERIFY2(stripOf(cost).contains(earlier), qPrintable(stripOf(cost)));
    QVERIFY(w.order().archiveState().quote.isEmpty());
    QVERIFY(w.order().withOrderState({}).quoteEarlier);
    const QString pdf = dir_.filePath(QStringLiteral("earlier.pdf"));
    QVERIFY(w.writePdf(pdf).ok);
    const PdfFacts facts = readPdf(pdf);
    QVERIFY2(facts.error.isEmpty(), qPrintable(facts.error));
    QVERIFY(!facts.texts.front().contains(earlier));
    QVERIFY2(facts.texts.value(2).contains(earlier), qPrintable(facts.texts.value(2)));
    w.archiveCommands().storeCurrent();
    w.archiveCommands().showArchive();
    const QAbstractItemModel* versions = w.archiveCommands().archiveWindow()->findChild<QTableView*>()->model();
    const int quoteColumn = columnNamed(*versions, QStringLiteral("报价"));
    QVERIFY(quoteColumn >= 0);
    QCOMPARE(versions->index(0, quoteColumn).data().toString(), QStringLiteral("未计价"));

    type(w, "cboU1", "0");  // a stopped press changes nothing
    WarningCatcher warning;
    click(w, "cmdcaculate");
    QVERIFY(warning.dialog.seen());
    QVERIFY(w.order().quoteEarlier());

    priceDesign(w);
    QVERIFY(!w.order().quoteEarlier());
    QVERIFY(!stripOf(cost).contains(earlier));
    QCOMPARE(w.order().archiveState().quote, QString::fromStdString(cost.sheet().text(costField("txtQ5"))));
}

void OrderStatusTest::archiveTakesThePressBehindTheSheet_data() {
    QTest::addColumn<QString>("then");  // what follows the press
    QTest::addColumn<bool>("pressStands");
    QTest::newRow("nothing") << QString() << true;
    QTest::newRow("an edit of the rise") << QStringLiteral("edit") << false;
    QTest::newRow("清除") << QStringLiteral("cmdclear") << false;
    QTest::newRow("a stopped press") << QStringLiteral("stop") << false;
}

// The archive lists U1, P2 and the rise from the last press only while the
// sheet shows that press's results.
void OrderStatusTest::archiveTakesThePressBehindTheSheet() {
    QFETCH(QString, then);
    QFETCH(bool, pressStands);
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    click(w, "cmdcaculate");
    const std::string rise = w.sheet().text(kTemperatureRise);
    if (then == QLatin1String("edit")) type(w, "txtT", "40");
    if (then == QLatin1String("cmdclear")) click(w, "cmdclear");
    if (then == QLatin1String("stop")) {
        type(w, "cboU1", "0");
        WarningCatcher warning;
        click(w, "cmdcaculate");
        QVERIFY(warning.dialog.seen());
    }
    const archive::OrderState state = w.order().archiveState();
    QCOMPARE(state.press != nullptr, pressStands);
    if (pressStands) QCOMPARE(formatDouble(state.press->figures.losses.temperatureRise), rise);
}

// The saved verdict and quote mark come back with the file; its results are
// not from a press of this run, and the winding window asks for one.
void OrderStatusTest::fileKeepsVerdictAndQuoteMark() {
    const QString path = dir_.filePath(QStringLiteral("order.eis"));
    {
        ei::Order wOrder;
        DesignWindow w(wOrder);
        w.show();
        w.applyCore(QStringLiteral("66"), QStringLiteral("32"));
        priceDesign(w);
        w.applyCore(QStringLiteral("66"), QStringLiteral("45"));
        type(w, "cboE5", "20");  // saved with results of an earlier press
        QVERIFY(w.files().saveTo(path));
        QVERIFY2(stripOf(w).contains(QStringLiteral("已保存 order.eis")), qPrintable(stripOf(w)));
    }
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    QVERIFY(w.files().load(path));
    QVERIFY2(stripOf(w).startsWith(QStringLiteral("保存时的结论：能绕下")), qPrintable(stripOf(w)));
    QVERIFY(stripOf(w).contains(QStringLiteral("输入已改动，请重新计算")));
    QVERIFY(w.order().quoteEarlier());
    QCOMPARE(w.costWindow()->sheet().text(costField("TxtEI")), std::string("66"));
    w.showWindingWindow();
    QCOMPARE(w.windingWindow()->emptyText(), QStringLiteral("请先计算一次"));

    QFile old(dir_.filePath(QStringLiteral("old.eis")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("# ei-design 1\ncboU2=12\n");
    old.close();
    QVERIFY(w.files().load(old.fileName()));
    QVERIFY2(stripOf(w).startsWith(QStringLiteral("未保存结论")), qPrintable(stripOf(w)));
    QVERIFY(!w.order().quoteEarlier());
}

// A priced order saved, reopened and saved again is stored with its quote,
// and the same press keeps it; only another design makes it 未计价.
void OrderStatusTest::reopenedPricedOrderKeepsItsQuote() {
    const QString path = dir_.filePath(QStringLiteral("priced.eis"));
    QString quote;
    {
        ei::Order wOrder;
        DesignWindow w(wOrder);
        w.show();
        w.applyCore(QStringLiteral("66"), QStringLiteral("32"));
        quote = QString::fromStdString(priceDesign(w).sheet().text(costField("txtQ5")));
        QVERIFY(w.files().saveTo(path));
    }
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    QVERIFY(w.files().load(path));
    QCOMPARE(w.order().archiveState().quote, quote);
    QVERIFY(w.files().saveTo(path));
    w.archiveCommands().showArchive();
    const QAbstractItemModel* versions = w.archiveCommands().archiveWindow()->findChild<QTableView*>()->model();
    const int quoteColumn = columnNamed(*versions, QStringLiteral("报价"));
    QVERIFY(quoteColumn >= 0);
    QCOMPARE(versions->index(0, quoteColumn).data().toString(), quote);

    click(w, "cmdcaculate");  // the same design: the quote is still its own
    QVERIFY(!w.order().quoteEarlier());
    QCOMPARE(w.order().archiveState().quote, quote);
    w.applyCore(QStringLiteral("66"), QStringLiteral("45"));
    QVERIFY(w.order().quoteEarlier());
    QVERIFY(w.order().archiveState().quote.isEmpty());
}

QTEST_MAIN(OrderStatusTest)
#include "order_status_tests.moc"
