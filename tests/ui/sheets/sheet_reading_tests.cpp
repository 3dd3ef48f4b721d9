// What the user reads and does around the sheets: surface lines that stay
// readable, grey filled-in prices, long dates of the locale, dialogs, keys,
// tooltips and the place of the windows.
#include <cmath>

#include <QApplication>
#include <QFontInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <memory>

#include "language/sheet_locale.h"
#include "layout/design_layout.h"
#include "sheets/cost_sheet.h"
#include "sheets/design_sheet.h"
#include "support/gui_test_support.h"
#include "ui/forms/form_builder.h"
#include "ui/sheets/cost_window.h"
#include "ui/sheets/design_window.h"

using namespace ei;
using namespace ei::gui;
using namespace ei::gui::test;

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The locale of the run for the life of the guard.
struct LocaleGuard {
    explicit LocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(saved); }
    QLocale saved = QLocale::system();
};

// The strokes of the ruled lines of the design sheet [px].
QList<QRect> ruledStrokes() {
    QList<QRect> strokes;
    for (const ControlRow& row : designLayout().controls) {
        const QRect r = pixelRect(row);
        if (row.kind == ControlKind::Line) strokes << r.adjusted(0, 0, 1, 1);
        if (row.kind != ControlKind::Box) continue;
        strokes << QRect(r.left(), r.top(), r.width(), row.pen) << QRect(r.left(), r.bottom(), r.width(), row.pen)
                << QRect(r.left(), r.top(), row.pen, r.height()) << QRect(r.right(), r.top(), row.pen, r.height());
    }
    return strokes;
}

// What covers a line drawn at `rect`, if anything.
QString coverOf(QWidget& window, const QRect& rect) {
    if (!window.rect().contains(rect)) return QStringLiteral("outside the window");
    for (QWidget* c : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!c->isWindow() && c->isVisible() && c->geometry().intersects(rect)) return c->objectName();
    }
    for (const QRect& stroke : ruledStrokes()) {
        if (stroke.intersects(rect)) return QStringLiteral("a ruled line");
    }
    return {};
}

// The Chinese long date, written out here: 2026年12月23日星期三.
QString chineseLongDate(const QDate& d) {
    const QString days = QStringLiteral("一二三四五六日");
    return QStringLiteral("%1年%2月%3日星期%4").arg(d.year()).arg(d.month()).arg(d.day()).arg(days[d.dayOfWeek() - 1]);
}

// The text a field shows fits its width (frame and margins of 4 px a side).
bool shownWhole(QWidget& field, const QString& text) {
    return field.fontMetrics().horizontalAdvance(text) <= field.width() - 8;
}

void activate(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class SheetReadingTest : public QObject {
    Q_OBJECT

private slots:
    void surfaceLinesStayReadable_data();
    void surfaceLinesStayReadable();
    void filledInPricesShowGrey();
    void longDateOfLocale_data();
    void longDateOfLocale();
    void qtTextsInSheetLanguage_data();
    void qtTextsInSheetLanguage();
    void dialogsHaveATitleAndSansFace();
    void keysCompute_data();
    void keysCompute();
    void ctrlPPrintsDesignSheet();
    void inputsCarryHints();
    void longResultShowsInTooltip();
    void switchingKeepsThePlace();
};

void SheetReadingTest::surfaceLinesStayReadable_data() {
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("listing");  // a listing makes later lines 10 points
    QTest::newRow("套装, 9 pt") << "opt7" << false;
    QTest::newRow("王字, 10 pt") << "opt9" << true;
}

// With the bobbin sizes shown before their prompts, press after press: every
// line of the newest press is drawn where nothing covers it, and so is every
// older line still drawn.
void SheetReadingTest::surfaceLinesStayReadable() {
    QFETCH(QString, shape);
    QFETCH(bool, listing);
    RecordingDesktop desk;
    ei::Order wOrder;
    DesignWindow w(wOrder, desk.desktop());
    w.show();
    click(w, "opt10");
    click(w, shape);
    if (listing) click(w, "opt12");
    EveryDialog dialogs([](const QString& prompt) { return prompt.startsWith(QStringLiteral("初级大")) ? "0" : "20"; });
    const int presses = 14;
    QStringList options{"--date", longDate()};
    for (int p = 0; p < presses; ++p) {
        click(w, "cmdcaculate");
        QVERIFY2(dialogs.warnings.isEmpty(), qPrintable(dialogs.warnings.join(" | ")));
        for (int a = 0; a < (shape == "opt9" ? 5 : 2); ++a) options << "--answer" << (a == 4 ? "0" : "20");
        // What the presses so far printed, as eicalc has it.
        const QStringList printed = runEicalc({"FrameS31=opt10", "FrameS11=" + shape},
                                              QStringList(options) << "--presses" << QString::number(p + 1))
                                        .at("surface");
        const QList<SheetForm::ShownLine> shown = w.shownLines();
        const qsizetype perPress = printed.size() / (p + 1);
        QVERIFY(perPress >= 3);
        QVERIFY2(shown.size() >= perPress, qPrintable(QStringLiteral("press %1").arg(p + 1)));
        for (qsizetype i = 0; i < perPress; ++i)
            QCOMPARE(shown[shown.size() - perPress + i].text, printed[printed.size() - perPress + i]);
        for (const SheetForm::ShownLine& line : shown) {
            const QString cover = coverOf(w, line.rect);
            QVERIFY2(cover.isEmpty(),
                     qPrintable(QStringLiteral("press %1: “%2” under %3").arg(p + 1).arg(line.text, cover)));
        }
    }
    // The newest line is still background: a click on it leads to the cost sheet.
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, w.shownLines().last().rect.center());
    QVERIFY(w.costWindow() && w.costWindow()->isVisible());
    w.showDesignSheet();
    click(w, "cmdclear");
    QVERIFY(w.shownLines().isEmpty());
}

// A price the program filled in shows grey until the user edits it; a
// program write does not count as an edit. The grey is upright and reads
// on the green of the field.
void SheetReadingTest::filledInPricesShowGrey() {
    ei::Order designOrder;
    DesignWindow design(designOrder);
    design.show();
    design.compute();
    design.showCostSheet();
    CostWindow& cost = *design.costWindow();
    const QColor typed = child(cost, "txtX3")->palette().color(QPalette::Text);
    cost.compute();
    const auto textColour = [&](const char* name) { return child(cost, name)->palette().color(QPalette::Text); };
    QVERIFY(cost.sheet().isFilledIn(costField("txtX1")));
    QVERIFY(!cost.sheet().isFilledIn(costField("txtX3")));  // S2 has no wire
    const QColor filled = textColour("txtX1");
    QVERIFY(filled != typed && filled.red() == filled.green() && filled.green() == filled.blue());
    QVERIFY(!child(cost, "txtX1")->font().italic());
    // WCAG's relative luminance and contrast ratio.
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const QColor field = child(cost, "txtX1")->palette().color(QPalette::Base);
    QVERIFY2((luminance(field) + 0.05) / (luminance(filled) + 0.05) >= 4.5, qPrintable(filled.name()));
    QCOMPARE(textColour("txtX2"), textColour("txtX1"));
    QCOMPARE(textColour("txtX3"), typed);
    cost.sheet().setText(costField("txtX2"), "44");
    QVERIFY(cost.sheet().isFilledIn(costField("txtX2")));
    type(cost, "txtX1", "30");
    QVERIFY(!cost.sheet().isFilledIn(costField("txtX1")));
    QCOMPARE(textColour("txtX1"), typed);
    QVERIFY(!child(cost, "txtX1")->font().italic());
    QVERIFY(textColour("txtX2") != typed);
    cost.compute();
    QCOMPARE(shownText(cost, "txtX1"), QStringLiteral("30"));
    QCOMPARE(textColour("txtX1"), typed);
}

void SheetReadingTest::longDateOfLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    const QDate today = QDate::currentDate();
    for (const char* name : {"zh_CN", "zh_TW", "en_US", "de_DE", "ja_JP"})
        QTest::newRow(name) << QLocale(QString::fromLatin1(name))
                            << QLocale(QString::fromLatin1(name)).toString(today, QLocale::LongFormat);
    QTest::newRow("C: Chinese") << QLocale::c() << chineseLongDate(today);
}

// Both sheets show the whole long date of the locale; eicalc prints the same.
void SheetReadingTest::longDateOfLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    const LocaleGuard guard(locale);
    ei::Order designOrder;
    DesignWindow design(designOrder);
    design.show();
    design.compute();
    QCOMPARE(shownText(design, "txtRO"), expected);
    QVERIFY2(shownWhole(*child(design, "txtRO"), expected), qPrintable(expected));
    design.showCostSheet();
    design.costWindow()->compute();
    QCOMPARE(shownText(*design.costWindow(), "txtRO"), expected);
    QVERIFY2(shownWhole(*child(*design.costWindow(), "txtRO"), expected), qPrintable(expected));
}

void SheetReadingTest::qtTextsInSheetLanguage_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("C: Chinese") << QLocale::c() << "取消";
    QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China) << "取消";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "Abbrechen";
}

// Qt's translation for the locale gives the standard buttons their texts.
void SheetReadingTest::qtTextsInSheetLanguage() {
    QFETCH(QLocale, locale);
    QFETCH(QString, cancel);
    const LocaleGuard guard(locale);
    const std::unique_ptr<QTranslator> translator(installQtTranslation(*qApp));
    QVERIFY(translator);
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), cancel);
}

// The prompt has a title of its own; prompt and warning use the sans face.
void SheetReadingTest::dialogsHaveATitleAndSansFace() {
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    type(w, "TxtEI", "41");
    QString title, promptFace, warningFace;
    NextDialog prompt("QInputDialog", [&](QWidget* d) {
        title = d->windowTitle();
        promptFace = QFontInfo(d->findChild<QLabel*>()->font()).family();
        static_cast<QInputDialog*>(d)->reject();
    });
    NextDialog warning("QMessageBox", [&](QWidget* d) {
        warningFace = QFontInfo(d->findChild<QLabel*>()->font()).family();
        static_cast<QMessageBox*>(d)->accept();
    });
    click(w, "cmdcaculate");
    QVERIFY(prompt.seen() && warning.seen());
    QCOMPARE(title, QStringLiteral("输入数值"));
    QCOMPARE(promptFace, QStringLiteral("Noto Sans CJK SC"));
    QCOMPARE(warningFace, QStringLiteral("Noto Sans CJK SC"));
}

void SheetReadingTest::keysCompute_data() {
    QTest::addColumn<bool>("onCost");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    for (bool onCost : {false, true}) {
        const char* sheet = onCost ? "cost: " : "design: ";
        QTest::newRow(qPrintable(QString(sheet) + "Enter")) << onCost << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow(qPrintable(QString(sheet) + "keypad Enter"))
            << onCost << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow(qPrintable(QString(sheet) + "Ctrl+Return"))
            << onCost << int(Qt::Key_Return) << int(Qt::ControlModifier);
        QTest::newRow(qPrintable(QString(sheet) + "F9")) << onCost << int(Qt::Key_F9) << int(Qt::NoModifier);
    }
}

// A key in a field computes that sheet, the other sheet stays as it was.
void SheetReadingTest::keysCompute() {
    QFETCH(bool, onCost);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ei::Order designOrder;
    DesignWindow design(designOrder);
    design.show();
    design.showCostSheet();
    CostWindow& cost = *design.costWindow();
    if (!onCost) design.showDesignSheet();
    SheetForm& front = onCost ? static_cast<SheetForm&>(cost) : design;
    activate(front);
    const char* field = onCost ? "txtY4" : "cboU2";
    type(front, field, "2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(shownText(cost, "txtRO").isEmpty(), !onCost);
    QCOMPARE(design.surfaceLines().isEmpty(), onCost);
}

void SheetReadingTest::ctrlPPrintsDesignSheet() {
    RecordingDesktop desk;
    ei::Order designOrder;
    DesignWindow design(designOrder, desk.desktop());
    activate(design);
    QTest::keyClick(child(design, "txtB"), Qt::Key_P, Qt::ControlModifier);
    design.showCostSheet();
    activate(*design.costWindow());
    QTest::keyClick(child(*design.costWindow(), "txtX1"), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(desk.printedWindows, (std::vector<QWidget*>{&design, &design}));
}

// Every input of both sheets has a tooltip with its unit; the fields whose 0
// asks for a choice say so, the others do not.
void SheetReadingTest::inputsCarryHints() {
    ei::Order designOrder;
    DesignWindow design(designOrder);
    design.showCostSheet();
    const QStringList choosing{"TxtEI",  "txtH",   "txtB",   "txtW1",  "txtd10", "txtd20",
                               "txtd30", "txtd40", "txtd50", "txtd60", "txtd80", "txtd90"};
    const auto check = [](QWidget& window, std::span<const FieldSpec> fields, const QStringList& zeroChooses) {
        for (const FieldSpec& f : fields) {
            if (f.kind == FieldKind::OptionGroup || (f.role != FieldRole::Input && f.role != FieldRole::Both)) continue;
            const QString name = qs(f.name), tip = child(window, name)->toolTip();
            QVERIFY2(!tip.isEmpty(), qPrintable(name));
            QVERIFY2(tip.contains(QStringLiteral("（")) || tip.contains(QStringLiteral("根数")) ||
                         tip.contains(QStringLiteral("系数")),
                     qPrintable(name + ": " + tip));  // a unit, or a count or factor
            QVERIFY2(tip.contains(QStringLiteral("0 = 自动选择")) == zeroChooses.contains(name),
                     qPrintable(name + ": " + tip));
        }
    };
    check(design, kDesignFields, choosing);
    check(*design.costWindow(), kCostFields, {"txtX1", "txtX2", "txtX3", "txtX4", "txtX5", "txtX6", "txtX7", "txtX8"});
    QCOMPARE(qobject_cast<QLabel*>(child(design, "lblG11"))->text(), QStringLiteral("铁心重量(kg)"));
}

void SheetReadingTest::longResultShowsInTooltip() {
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    const QString longText = QStringLiteral("123456789.123456"), shortText = QStringLiteral("1.5");
    w.sheet().setText(designField("txtPm"), longText.toStdString());
    QVERIFY(!shownWhole(*child(w, "txtPm"), longText));
    QVERIFY2(child(w, "txtPm")->toolTip().contains(longText), qPrintable(child(w, "txtPm")->toolTip()));
    w.sheet().setText(designField("txtPm"), shortText.toStdString());
    QVERIFY(child(w, "txtPm")->toolTip().isEmpty());
    w.sheet().setText(designField("TxtEI"), longText.toStdString());  // an input keeps its hint as well
    QVERIFY(child(w, "TxtEI")->toolTip().contains(longText) && child(w, "TxtEI")->toolTip().contains("叠片宽度"));
}

void SheetReadingTest::switchingKeepsThePlace() {
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.move(150, 90);
    w.show();
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(10, 550));
    CostWindow& cost = *w.costWindow();
    QCOMPARE(cost.pos(), QPoint(150, 90));
    cost.move(210, 120);
    QTest::mouseClick(&cost, Qt::LeftButton, Qt::NoModifier, QPoint(10, 550));
    QCOMPARE(w.pos(), QPoint(210, 120));
}

QTEST_MAIN(SheetReadingTest)
#include "sheet_reading_tests.moc"
