// What the design sheet marks: the fields the program chose at a press (kept
// as inputs of the next press until typed over, 清零 or 重新选择), and the
// results of an earlier press while the inputs differ from it; on screen, in
// the design file and on the first page of the PDF.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <iterator>

#include "paper/pdf_document.h"
#include "sheets/cleared_fields.h"
#include "support/gui_test_support.h"
#include "ui/forms/sheet_form.h"
#include "ui/order/file_commands.h"
#include "ui/sheets/cost_window.h"
#include "ui/sheets/design_window.h"
#include "ui/sheets/field_marks.h"

using namespace ei;
using namespace ei::gui;
using namespace ei::gui::test;

namespace {

const QString kStale = QStringLiteral("输入已改动，请重新计算");
const QString kKeptNote = QStringLiteral("铁心、线径等沿用上次的选择（重新选择：Ctrl+Shift+R）");

QString stripOf(QWidget& window) { return qobject_cast<QLabel*>(child(window, "statusStrip"))->text(); }

// The names of the fields that show the mark of the program's choice, sorted.
QStringList markedFields(DesignWindow& w) {
    QStringList marked;
    for (const FieldSpec& f : kDesignFields) {
        const QString name = QString::fromUtf8(f.name.data(), static_cast<qsizetype>(f.name.size()));
        if (QWidget* field = w.control(f.name); field && showsChosenMark(*field)) marked << name;
    }
    marked.sort();
    return marked;
}

QStringList namesOf(const std::vector<FieldId>& fields) {
    QStringList names;
    for (FieldId id : fields) names << QString::fromUtf8(kDesignFields[id].name.data());
    return names;
}

std::string textOf(DesignWindow& w, const char* name) { return w.sheet().text(*w.sheet().find(name)); }

void press(DesignWindow& w) {
    EveryDialog dialogs([](const QString&) { return QString(); });
    click(w, "cmdcaculate");
}

// 12 V 1 A from the start sheet, the primary's wire typed or chosen.
void designTwelveVolts(DesignWindow& w, bool typedPrimary = true) {
    type(w, "cboU2", "12");
    type(w, "cboI2", "1");
    if (typedPrimary) type(w, "txtd10", "0.25");
    press(w);
}

QColor textColour(DesignWindow& w, const char* name) { return w.control(name)->palette().color(QPalette::Text); }

// The first page of a PDF as an image [200 dpi].
QImage firstPage(const QString& pdf) {
    const QString base = pdf + QStringLiteral("-page");
    QProcess tool;
    tool.start(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                            QStringLiteral("1"), QStringLiteral("-r"), QStringLiteral("200"),
                                            QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0) return {};
    return QImage(base + QStringLiteral(".png"));
}

// Where a field of the sheet lies on the PDF's first page [px at 200 dpi]:
// the sheet's image scaled into the printable area, its aspect kept.
QRect onPage(DesignWindow& w, const char* name) {
    const QRect area = imageArea(w);
    const QRect printable = a4Page(QPageLayout::Landscape).paintRectPixels(200);
    const qreal scale = std::min(qreal(printable.width()) / area.width(), qreal(printable.height()) / area.height());
    QWidget* field = w.control(name);
    const QRect r(field->mapTo(&w, QPoint(0, 0)) - area.topLeft(), field->size());
    return QRect(printable.left() + qRound(r.left() * scale), printable.top() + qRound(r.top() * scale),
                 qRound(r.width() * scale), qRound(r.height() * scale));
}

// The darkest grey inside a rectangle, its frame left out.
int darkest(const QImage& page, const QRect& rect) {
    int least = 255;
    const QRect inside = rect.adjusted(5, 5, -5, -5);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) least = std::min(least, qGray(page.pixel(x, y)));
    return least;
}

// Pixels of the mark's blue in the top left corner of a field.
int markPixels(const QImage& page, const QRect& field) {
    int n = 0;
    for (int y = field.top(); y < field.top() + 14; ++y)
        for (int x = field.left(); x < field.left() + 14; ++x) {
            const QColor c = page.pixelColor(x, y);
            n += c.blue() > 170 && c.red() < 90 && c.green() < 150 ? 1 : 0;
        }
    return n;
}

}  // namespace

class SheetMarksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void chosenFieldsAreMarkedAndKept();
    void reselectEmptiesOnlyTheChoices();
    void typingOverAChoiceTakesItsMark();
    void marksSurviveSaveAndOpen();
    void staleResultsAreGrey();
    void fileSavedCurrentOpensCurrent_data();
    void fileSavedCurrentOpensCurrent();
    void firstPageShowsTheMarks();
    void steelCountsOnlyWithSteelGrades();

private:
    QTemporaryDir dir_;
};

void SheetMarksTest::initTestCase() {
    QVERIFY(dir_.isValid());
    qputenv("EI_ARCHIVE", dir_.filePath(QStringLiteral("archive.sqlite")).toUtf8());
}

// The press chooses core, stack, turns and the secondary's wire; a new
// rating keeps them, the strip says so, and the press with them does not fit.
void SheetMarksTest::chosenFieldsAreMarkedAndKept() {
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    designTwelveVolts(w, false);
    QCOMPARE(textOf(w, "TxtEI"), std::string("48"));
    QCOMPARE(textOf(w, "txtH"), std::string("23.5"));
    QCOMPARE(textOf(w, "txtd20"), std::string("0.57"));
    const QStringList marked = markedFields(w);
    for (const char* name : {"TxtEI", "txtH", "txtW1", "txtd10", "txtd20"})
        QVERIFY2(marked.contains(QLatin1String(name)), qPrintable(marked.join(' ')));
    for (const char* name : {"txtd30", "cboU2", "TextN1", "txtd00"})
        QVERIFY2(!marked.contains(QLatin1String(name)), qPrintable(marked.join(' ')));
    QStringList chosen = namesOf(w.order().chosenFields());
    chosen.sort();
    QCOMPARE(chosen, marked);
    QVERIFY(!stripOf(w).contains(kKeptNote));

    type(w, "cboU2", "15");
    QVERIFY2(stripOf(w).contains(kKeptNote), qPrintable(stripOf(w)));
    type(w, "cboU3", "15");
    type(w, "cboI2", "0.5");
    type(w, "cboI3", "0.5");
    press(w);
    QCOMPARE(textOf(w, "TxtEI"), std::string("48"));
    QCOMPARE(textOf(w, "txtd20"), std::string("0.57"));
    QVERIFY2(stripOf(w).startsWith(QStringLiteral("绕不下")), qPrintable(stripOf(w)));
    QCOMPARE(textOf(w, "TextK2"), std::string("1.32"));
    // Still the program's, not typed; and S2's new wire is its choice too.
    QStringList now = marked;
    now << QStringLiteral("txtd30");
    now.sort();
    QCOMPARE(markedFields(w), now);
}

// 重新选择 (its key, on either sheet) sets exactly the marked fields to 0;
// the typed wire stays, and the next press chooses again.
void SheetMarksTest::reselectEmptiesOnlyTheChoices() {
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    designTwelveVolts(w);
    const QStringList marked = markedFields(w);
    type(w, "cboU2", "15");
    type(w, "cboU3", "15");
    type(w, "cboI2", "0.5");
    type(w, "cboI3", "0.5");
    const DesignSheet::Texts before = w.sheet().texts();
    w.showCostSheet();
    QVERIFY(QTest::qWaitForWindowActive(w.costWindow()));
    QTest::keyClick(w.costWindow(), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    for (std::size_t i = 0; i < std::size(kDesignFields); ++i) {
        const QString name = QString::fromUtf8(kDesignFields[i].name.data());
        const std::string expected = marked.contains(name) ? "0" : before[i];
        QVERIFY2(w.sheet().texts()[i] == expected, qPrintable(name));
    }
    QCOMPARE(textOf(w, "txtd10"), std::string("0.25"));
    QVERIFY(markedFields(w).isEmpty());
    QVERIFY2(!stripOf(w).contains(kKeptNote) && stripOf(w).contains(kStale), qPrintable(stripOf(w)));

    w.showDesignSheet();
    press(w);
    QVERIFY(textOf(w, "TxtEI") != "0" && textOf(w, "txtd20") != "0");
    QVERIFY(textOf(w, "txtd20") != "0.57");  // the wire of 0.5 A, not of 1 A
    QCOMPARE(textOf(w, "txtd10"), std::string("0.25"));
    QVERIFY(markedFields(w).contains(QStringLiteral("TxtEI")));
    QVERIFY(markedFields(w).contains(QStringLiteral("txtd20")));
    QVERIFY(!markedFields(w).contains(QStringLiteral("txtd10")));
}

// A chosen field says so in its tooltip; typed into, it is the user's from
// then on, even with the same text; 清零 takes every mark.
void SheetMarksTest::typingOverAChoiceTakesItsMark() {
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    designTwelveVolts(w);
    QVERIFY(markedFields(w).contains(QStringLiteral("txtH")));
    const QString chosenTip = QStringLiteral("由上次计算选定（重新选择：Ctrl+Shift+R）");
    QVERIFY2(w.control("txtH")->toolTip().endsWith(chosenTip), qPrintable(w.control("txtH")->toolTip()));
    QVERIFY(!w.control("txtd10")->toolTip().contains(chosenTip));  // typed
    type(w, "txtH", "23.5");
    QVERIFY(!markedFields(w).contains(QStringLiteral("txtH")));
    QVERIFY(!w.control("txtH")->toolTip().contains(chosenTip));
    press(w);
    QVERIFY(!markedFields(w).contains(QStringLiteral("txtH")));
    QVERIFY(markedFields(w).contains(QStringLiteral("TxtEI")));
    click(w, "cmdclear");
    QVERIFY(markedFields(w).isEmpty());
    QVERIFY(w.order().chosenFields().empty());
}

// Saved, the marks are a header line, and the file opens with them.
void SheetMarksTest::marksSurviveSaveAndOpen() {
    const QString path = dir_.filePath(QStringLiteral("chosen.eis"));
    QStringList marked, line;
    {
        ei::Order wOrder;
        DesignWindow w(wOrder);
        w.show();
        designTwelveVolts(w);
        marked = markedFields(w);
        line = namesOf(w.order().chosenFields());
        QVERIFY(w.files().saveTo(path));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QVERIFY2(text.startsWith(QStringLiteral("# ei-design 5\n")), qPrintable(text.left(200)));
    QVERIFY2(text.contains(QStringLiteral("\n# chosen: ") + line.join(' ') + QLatin1Char('\n')),
             qPrintable(text.left(400)));

    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    QVERIFY(w.files().load(path));
    QCOMPARE(markedFields(w), marked);
    type(w, "TxtEI", "57");
    QVERIFY(!markedFields(w).contains(QStringLiteral("TxtEI")));
    QVERIFY(markedFields(w).contains(QStringLiteral("txtd20")));
}

// The results turn grey as an input changes, and black again with the press.
void SheetMarksTest::staleResultsAreGrey() {
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    press(w);
    const QColor own = textColour(w, "txtPm");
    QVERIFY(!stripOf(w).contains(kStale));
    type(w, "cboE5", "20");
    QVERIFY(stripOf(w).contains(kStale));
    for (const char* result : {"txtPm", "TextK2", "txtU22", "TextN1", "txtG11"})
        QVERIFY2(textColour(w, result) != own && qGray(textColour(w, result).rgb()) > 90, result);
    QCOMPARE(textColour(w, "cboE5"), textColour(w, "cboF1"));  // inputs keep theirs
    press(w);
    QVERIFY(!stripOf(w).contains(kStale));
    QCOMPARE(textColour(w, "txtPm"), own);
}

void SheetMarksTest::fileSavedCurrentOpensCurrent_data() {
    QTest::addColumn<QString>("before");  // what happens between the press and the save
    QTest::addColumn<bool>("current");
    QTest::newRow("saved after the press") << "" << true;
    QTest::newRow("input changed after it") << "cboE5" << false;
    QTest::newRow("cleared after it") << "cmdclear" << false;
    QTest::newRow("no press") << "nopress" << false;
}

// A file saved while its results were its inputs' opens so; a later edit
// of an input makes them stale as after a press.
void SheetMarksTest::fileSavedCurrentOpensCurrent() {
    QFETCH(QString, before);
    QFETCH(bool, current);
    const QString path = dir_.filePath(QStringLiteral("current.eis"));
    {
        ei::Order wOrder;
        DesignWindow w(wOrder);
        w.show();
        if (before != QLatin1String("nopress")) press(w);
        if (before == QLatin1String("cboE5")) type(w, "cboE5", "20");
        if (before == QLatin1String("cmdclear")) click(w, "cmdclear");
        QVERIFY(w.files().saveTo(path));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().contains("\n# results: current\n"), current);

    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    QVERIFY(w.files().load(path));
    QCOMPARE(stripOf(w).contains(kStale), !current);
    QCOMPARE(qGray(textColour(w, "txtPm").rgb()) > 90, !current);
    if (!current) return;
    type(w, "cboU2", "10");
    QVERIFY(stripOf(w).contains(kStale));
    type(w, "cboU2", "9");
    QVERIFY(!stripOf(w).contains(kStale));
}

// Page 1 draws what the screen shows: the results black while current, grey
// once an input changed; the program's choices with their corner.
void SheetMarksTest::firstPageShowsTheMarks() {
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    designTwelveVolts(w);
    const QString currentPdf = dir_.filePath(QStringLiteral("current.pdf"));
    QVERIFY(w.writePdf(currentPdf).ok);
    type(w, "cboE5", "20");
    const QString stalePdf = dir_.filePath(QStringLiteral("stale.pdf"));
    QVERIFY(w.writePdf(stalePdf).ok);

    const QImage current = firstPage(currentPdf), stale = firstPage(stalePdf);
    QVERIFY(!current.isNull() && !stale.isNull());
    for (const char* result : {"txtPm", "TextN1", "txtG2"}) {
        const QRect at = onPage(w, result);
        QVERIFY2(darkest(current, at) < 60, qPrintable(QStringLiteral("%1: %2").arg(result).arg(darkest(current, at))));
        QVERIFY2(darkest(stale, at) > 95, qPrintable(QStringLiteral("%1: %2").arg(result).arg(darkest(stale, at))));
    }
    for (const QImage* page : {&current, &stale}) {
        for (const char* chosen : {"TxtEI", "txtd20"}) QVERIFY2(markPixels(*page, onPage(w, chosen)) > 6, chosen);
        for (const char* typed : {"txtd10", "txtd00"}) QCOMPARE(markPixels(*page, onPage(w, typed)), 0);
    }
}

// 铁心材料 and 心片厚度 are notes until the data set maps them to curve
// groups: then a change of them makes the results stale.
void SheetMarksTest::steelCountsOnlyWithSteelGrades() {
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    const QString note = QStringLiteral("仅作记录，不参与计算");
    for (const char* field : {"cboH50", "Combo23", "opt3"}) QVERIFY2(w.control(field)->toolTip().contains(note), field);
    press(w);
    type(w, "Combo23", "0.35");
    QVERIFY(!stripOf(w).contains(kStale));  // 出厂资料: a note
    type(w, "Combo23", "0.5");

    DataSet graded = factoryDataSet();
    graded.name = "我厂";
    graded.steelGrades = {{"50", 0.5, "35"}};
    w.order().useDataSet({graded, 1});
    for (const char* field : {"cboH50", "Combo23"}) QVERIFY2(!w.control(field)->toolTip().contains(note), field);
    QVERIFY(w.control("opt3")->toolTip().contains(note));  // 白片/黑片 never takes part
    press(w);
    QVERIFY(!stripOf(w).contains(kStale));
    type(w, "Combo23", "0.35");
    QVERIFY(stripOf(w).contains(kStale));
    type(w, "Combo23", "0.5");
    QVERIFY(!stripOf(w).contains(kStale));
}

QTEST_MAIN(SheetMarksTest)
#include "sheet_marks_tests.moc"
