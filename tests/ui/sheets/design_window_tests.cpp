// The design sheet window driven through its widgets: start state, the four
// commands, prompts, stops, switching sheets, drops and the printer.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>

#include <utility>

#include "order/order.h"
#include "sheets/design_sheet.h"
#include "support/gui_test_support.h"
#include "ui/sheets/cost_window.h"
#include "ui/sheets/design_window.h"

using namespace ei;
using namespace ei::gui;
using namespace ei::gui::test;

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Every field of eicalc's [sheet] section shows the same text in the window.
void expectSheetLike(QWidget& window, const QStringList& sheetSection) {
    QVERIFY(!sheetSection.isEmpty());
    for (const auto& [name, text] : entries(sheetSection)) {
        QWidget* w = child(window, name);
        QVERIFY(w);
        const QString shown = qobject_cast<QGroupBox*>(w) ? checkedOption(window, name) : shownText(window, name);
        QVERIFY2(shown == text, qPrintable(QStringLiteral("%1 shows “%2”, eicalc “%3”").arg(name, shown, text)));
    }
}

// Dark pixels in the top left corner, where the first surface line goes.
int inkInSurfaceCorner(QWidget& window) {
    const QImage image = window.grab(QRect(0, 0, 40, 16)).toImage();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return ink;
}

// The text fields whose widget shows another text than the record holds.
QStringList fieldsNotShowingRecord(DesignWindow& w) {
    QStringList differing;
    for (const FieldSpec& f : kDesignFields) {
        if (f.kind == FieldKind::OptionGroup || !w.findChild<QWidget*>(qs(f.name))) continue;
        if (shownText(w, qs(f.name)) != qs(w.sheet().text(*w.sheet().find(f.name)))) differing << qs(f.name);
    }
    return differing;
}

}  // namespace

class DesignWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startState();
    void fontsOfHeadingAndButtons();
    void controlsDoNotOverlap();
    void tabOrderFollowsRows();
    void editsReachTheRecordAndWritesShow();
    void pasteBreakingTheTextRulesIsRefused_data();
    void pasteBreakingTheTextRulesIsRefused();
    void computeOnDefaults();
    void windowsShowTheOrderTheyAreGiven();
    void pressShowsEachFieldOnce();
    void clearResetsTwelveFields();
    void secondPressTakesFirstChoices();
    void stackPrompt_data();
    void stackPrompt();
    void questionShowsWhatWasDoneBefore_data();
    void questionShowsWhatWasDoneBefore();
    void stopShowsWarningAndFocuses_data();
    void stopShowsWarningAndFocuses();
    void backgroundSwitchesSheets();
    void captionsAndFieldsDoNotSwitch_data();
    void captionsAndFieldsDoNotSwitch();
    void dropSelectsFixedOption_data();
    void dropSelectsFixedOption();
    void listingIsOneDocumentPerCalculation();
    void printerFailureIsReported();
    void printButtonsPrintDesignSheet();
    void exitAndCloseEndProgram();
};

void DesignWindowTest::startState() {
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Form1 — 未命名 [*]"));
    QCOMPARE(w.sheetArea(), QRect(0, 0, 792, 566));              // 11880 × 8490 twips
    QCOMPARE(w.size(), QSize(792, 566 + StatusStrip::kHeight));  // the status strip below
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(w.surfaceLines().isEmpty());
    QVERIFY(w.costWindow() == nullptr);
    for (const FieldSpec& f : kDesignFields) {
        const QString name = qs(f.name);
        if (f.kind == FieldKind::OptionGroup) {
            QCOMPARE(checkedOption(w, name), qs(f.defaultText));
            continue;
        }
        QCOMPARE(shownText(w, name), qs(f.defaultText));
        if (f.kind == FieldKind::List) {
            auto* list = qobject_cast<QComboBox*>(child(w, name));
            QVERIFY(list->isEditable());
            QCOMPARE(list->count(), static_cast<int>(f.items.size()));
        }
    }
    for (const OptionSpec& o : kDesignOptions)
        QCOMPARE(qobject_cast<QRadioButton*>(child(w, qs(o.name)))->text(), qs(o.caption));
    QCOMPARE(qobject_cast<QPushButton*>(child(w, "cmdclear"))->text(), QStringLiteral("清  零"));
}

void DesignWindowTest::fontsOfHeadingAndButtons() {
    ei::Order wOrder;
    DesignWindow w(wOrder);
    auto* heading = qobject_cast<QLabel*>(child(w, "Label1"));
    QCOMPARE(heading->text(), QStringLiteral("EI 型变压器技术数据单(输入负载电压）"));
    const QFontInfo headingFont(heading->font());
    QVERIFY2(
        headingFont.family() == QStringLiteral("华文新魏") || headingFont.family() == QStringLiteral("AR PL UKai CN"),
        qPrintable(headingFont.family()));
    QCOMPARE(headingFont.pointSize(), 18);
    QVERIFY(headingFont.bold());
    QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    const QFontInfo buttonFont(child(w, "cmdcaculate")->font());
    QVERIFY2(buttonFont.family() == QStringLiteral("Arial") || buttonFont.family() == QStringLiteral("Liberation Sans"),
             qPrintable(buttonFont.family()));
    QCOMPARE(buttonFont.pointSize(), 9);
    QCOMPARE(QFontInfo(child(w, "lblP2")->font()).family(), QStringLiteral("Noto Sans CJK SC"));
}

// Inside the client area nothing covers anything else, apart from the two
// pairs of fields that share one place on the sheet and the heading, whose
// box reaches the top of the wire group.
void DesignWindowTest::controlsDoNotOverlap() {
    ei::Order wOrder;
    DesignWindow w(wOrder);
    QCOMPARE(misplaced(w, {"cboC12+cboC13", "txtL2+txtL3", "Label1+Frame1"}), QStringList());
}

void DesignWindowTest::tabOrderFollowsRows() {
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The results and the rows' labels are passed by.
    const std::pair<const char*, const char*> steps[] = {
        {"Text15", "Text29"}, {"txtQ5", "cmdcaculate"}, {"cmdclear", "txtW1"}, {"txtd10", "cboC12"},
        {"cboU2", "cboI2"},   {"txtd20", "cboU3"},      {"txtd90", "opt3"},
    };
    for (const auto& [from, to] : steps) {
        QWidget* start = child(w, from);
        start->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        const bool reached = now == child(w, to) || child(w, to)->isAncestorOf(now);
        QVERIFY2(reached,
                 qPrintable(QStringLiteral("Tab from %1 went to %2").arg(from, now ? now->objectName() : "nothing")));
    }
    // Round the whole sheet: no result and no row label, and a click still
    // puts the cursor into a result.
    child(w, "Text15")->setFocus();
    for (int tab = 0; tab < 200; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QWidget* now = QApplication::focusWidget();
        if (now == child(w, "Text15")) break;
        const auto field = w.sheet().find(now->objectName().toStdString());
        if (!field) continue;
        const FieldSpec& described = w.sheet().fieldSpec(*field);
        QVERIFY2(described.role != FieldRole::Result && described.kind != FieldKind::RowLabel,
                 qPrintable(now->objectName()));
    }
    QCOMPARE(QApplication::focusWidget(), child(w, "Text15"));
    QTest::mouseClick(child(w, "TextK1"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), child(w, "TextK1"));
}

void DesignWindowTest::editsReachTheRecordAndWritesShow() {
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    type(w, "cboU2", "13");  // not in the list: kept as typed
    QTest::keyClick(child(w, "cboU2"), Qt::Key_Return);
    QCOMPARE(w.sheet().text(designField("cboU2")), std::string("13"));
    QCOMPARE(qobject_cast<QComboBox*>(child(w, "cboU2"))->count(), 14);
    // A typed prefix of a list item stays what was typed: "1" is not "1.5",
    // "12" is not "120", "6" is not "6.0".
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    for (const auto& [field, typed] :
         {std::pair{"cboU2", "1"}, std::pair{"cboU1", "12"}, std::pair{"cboU3", "6"}, std::pair{"cboI2", "0."}}) {
        type(w, field, typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(w.sheet().text(*w.sheet().find(field)), std::string(typed));
        QCOMPARE(shownText(w, field), QString(typed));
    }
    type(w, "Text15", "华东电器厂");
    QCOMPARE(w.sheet().text(designField("Text15")), std::string("华东电器厂"));
    click(w, "opt16");
    QVERIFY(w.sheet().isSelected(designOption("opt16")));
    w.sheet().setText(designField("TextN1"), "77");
    QCOMPARE(shownText(w, "TextN1"), QStringLiteral("77"));
    w.sheet().select(designOption("Opt22"));
    QCOMPARE(checkedOption(w, "FrameH22"), QStringLiteral("Opt22"));
}

void DesignWindowTest::pasteBreakingTheTextRulesIsRefused_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("rule");  // what the tooltip names
    QTest::newRow("NUL in a text") << "Text15" << QStringLiteral("华东") + QChar(0) + QStringLiteral("电器") << "NUL";
    QTest::newRow("line feed in a list") << "cboU2"
                                         << "12\n24"
                                         << "换行";
    QTest::newRow("carriage return in a text") << "Text15"
                                               << "a\rb"
                                               << "回车";
    QTest::newRow("over 4 KiB") << "Text15" << QString(4097, QLatin1Char('x')) << "4096";
}

void DesignWindowTest::pasteBreakingTheTextRulesIsRefused() {
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, rule);
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    QWidget* widget = child(w, field);
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (auto* list = qobject_cast<QComboBox*>(widget)) edit = list->lineEdit();
    QVERIFY(edit);
    const std::string before = w.sheet().text(*w.sheet().find(field.toStdString()));
    QGuiApplication::clipboard()->setText(pasted);
    edit->setFocus();
    edit->end(false);
    edit->paste();
    QCOMPARE(w.sheet().text(*w.sheet().find(field.toStdString())), before);
    QCOMPARE(shownText(w, field), QString::fromStdString(before));
    QVERIFY2(QToolTip::isVisible() && QToolTip::text().contains(rule), qPrintable(QToolTip::text()));
}

void DesignWindowTest::computeOnDefaults() {
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    QCOMPARE(inkInSurfaceCorner(w), 0);
    click(w, "cmdcaculate");
    QCOMPARE(w.surfaceLines(), QStringList{"能绕下"});
    QVERIFY(inkInSurfaceCorner(w) > 0);  // drawn on the window itself
    QCOMPARE(shownText(w, "txtRO"), longDate());
    const EicalcOutput expected = runEicalc({}, {"--date", longDate()});
    QCOMPARE(expected.at("surface"), QStringList{"能绕下"});
    expectSheetLike(w, expected.at("sheet"));
}

// The application's order: 计算 in the window is the order's press, a command
// sent to the order from outside shows in the window, and the cost sheet
// shows the same order. The order outlives its windows.
void DesignWindowTest::windowsShowTheOrderTheyAreGiven() {
    Order order;
    {
        DesignWindow w(order);
        w.show();
        type(w, "cboU1", "110");
        QCOMPARE(order.design().text(kPrimaryVoltage), std::string("110"));
        click(w, "cmdcaculate");
        QVERIFY(order.lastPress());
        QCOMPARE(order.lastVerdict(), std::optional(Verdict::Fits));
        QCOMPARE(shownText(w, "txtT"), qs(order.design().text(kTemperatureRise)));
        QVERIFY(shownText(w, "txtT") != qs(DesignSheet().text(kTemperatureRise)));
        w.showCostSheet();
        QCOMPARE(&w.costWindow()->sheet(), &order.cost());
        click(*w.costWindow(), "cmdcaculate");
        QVERIFY(order.costComputed());
        QCOMPARE(shownText(*w.costWindow(), "txtQ5"), qs(order.priced()->quote.text));
        order.startNew();
        QCOMPARE(shownText(w, "cboU1"), qs(DesignSheet().text(kPrimaryVoltage)));
        QCOMPARE(shownText(w, "txtT"), qs(DesignSheet().text(kTemperatureRise)));
        QCOMPARE(shownText(*w.costWindow(), "txtQ5"), qs(CostSheet().text(costField("txtQ5"))));
    }
    order.design().setText(kPrimaryVoltage, "230");  // no window left to show it
    QVERIFY(!order.lastPress());
}

// A press writes some fields several times; each shows its last text once.
void DesignWindowTest::pressShowsEachFieldOnce() {
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    std::map<QString, int> shown;
    for (QLineEdit* edit : w.findChildren<QLineEdit*>()) {
        const QString name = edit->objectName().isEmpty() ? edit->parentWidget()->objectName() : edit->objectName();
        connect(edit, &QLineEdit::textChanged, this, [&shown, name] { ++shown[name]; });
    }
    click(w, "cmdcaculate");
    QVERIFY(shown.size() > 20);
    for (const auto& [name, times] : shown)
        QVERIFY2(times == 1, qPrintable(QStringLiteral("%1 shown %2 times").arg(name).arg(times)));
    QCOMPARE(fieldsNotShowingRecord(w), QStringList());
}

void DesignWindowTest::clearResetsTwelveFields() {
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    click(w, "cmdcaculate");
    type(w, "txtNpp", "2");
    const QString turns = shownText(w, "TextN1"), p2 = shownText(w, "txtP2");
    click(w, "cmdclear");
    for (const char* name : {"txtd10", "txtd20", "txtd30", "txtd40", "txtd50", "txtd60", "txtd90", "txtd80", "txtB",
                             "TxtEI", "txtH", "txtW1"}) {
        QCOMPARE(shownText(w, name), QStringLiteral("0"));
        QCOMPARE(w.sheet().text(*w.sheet().find(name)), std::string("0"));
    }
    QVERIFY(w.surfaceLines().isEmpty());
    QCOMPARE(inkInSurfaceCorner(w), 0);
    QCOMPARE(shownText(w, "txtNpp"), QStringLiteral("2"));
    QCOMPARE(shownText(w, "TextN1"), turns);
    QCOMPARE(shownText(w, "txtP2"), p2);
    QVERIFY(w.order().module1().EI != 0);  // Module1 keeps the last design
}

void DesignWindowTest::secondPressTakesFirstChoices() {
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    click(w, "cmdcaculate");
    click(w, "cmdcaculate");
    QCOMPARE(w.surfaceLines(), (QStringList{"能绕下", "能绕下"}));
    expectSheetLike(w, runEicalc({}, {"--presses", "2", "--date", longDate()}).at("sheet"));
}

void DesignWindowTest::stackPrompt_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("answered 16.5") << true;
    QTest::newRow("cancelled") << false;
}

// A core size without a stack height asks for the stack height.
void DesignWindowTest::stackPrompt() {
    QFETCH(bool, answer);
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    type(w, "TxtEI", "41");
    QString label, title, preset;
    QStringList behind{"not asked"};  // fields not showing what the press wrote before the prompt
    NextDialog prompt("QInputDialog", [&](QWidget* d) {
        auto* dialog = static_cast<QInputDialog*>(d);
        label = dialog->labelText();
        behind = fieldsNotShowingRecord(w);
        title = dialog->windowTitle();
        preset = dialog->textValue();
        if (answer) {
            QTest::keyClicks(dialog->findChild<QLineEdit*>(), "16.5");
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
    WarningCatcher warning;  // for the stop after a cancelled prompt
    click(w, "cmdcaculate");
    QVERIFY(prompt.seen());
    QCOMPARE(behind, QStringList());
    QCOMPARE(label, QStringLiteral("输入铁芯迭厚 H=(13.5,16.5,20,24.5,26.5)"));
    QCOMPARE(title, QStringLiteral("输入数值"));
    QVERIFY(preset.isEmpty());
    const QStringList options =
        answer ? QStringList{"--answer", "16.5", "--date", longDate()} : QStringList{"--date", longDate()};
    const EicalcOutput expected = runEicalc({"TxtEI=41"}, options);
    expectSheetLike(w, expected.at("sheet"));
    if (answer) {
        QVERIFY(!warning.dialog.seen());
        QCOMPARE(shownText(w, "txtH"), QStringLiteral("16.5"));
        QCOMPARE(w.surfaceLines(), QStringList{"能绕下"});
    } else {
        QVERIFY(warning.dialog.seen());
        QVERIFY2(warning.text.contains(label), qPrintable(warning.text));
        QCOMPARE(shownText(w, "TxtEI"), QStringLiteral("41"));
        QCOMPARE(shownText(w, "txtH"), QStringLiteral("0"));
        QVERIFY(w.surfaceLines().isEmpty());
    }
}

void DesignWindowTest::questionShowsWhatWasDoneBefore_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("answered") << true;
    QTest::newRow("cancelled") << false;
}

// While the bobbin sizes are asked, the sheet shows the chosen core and the
// built-in sizes drawn before the question; an answered press shows them
// once, a cancelled one leaves nothing behind.
void DesignWindowTest::questionShowsWhatWasDoneBefore() {
    QFETCH(bool, answer);
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    click(w, "opt10");
    const QStringList sizes{QStringLiteral("胶芯绕线宽度(mm) 7.4 "), QStringLiteral("胶芯绕线深度(mm) 5.5 ")};
    QStringList linesAsked;
    QString coreAsked;
    {
        EveryDialog dialogs([&](const QString& prompt) {
            if (linesAsked.isEmpty()) {
                linesAsked = w.surfaceLines();
                coreAsked = shownText(w, "TxtEI");
            }
            if (!answer) return QString();
            return prompt.contains(QStringLiteral("宽度")) ? QStringLiteral("9") : QStringLiteral("6");
        });
        click(w, "cmdcaculate");
    }
    QCOMPARE(linesAsked, sizes);
    QCOMPARE(coreAsked, QStringLiteral("35"));
    if (answer) {
        QCOMPARE(w.surfaceLines(), sizes + QStringList{QStringLiteral("能绕下")});
        QCOMPARE(shownText(w, "TxtEI"), QStringLiteral("35"));
    } else {
        QVERIFY(w.surfaceLines().isEmpty());
        QCOMPARE(shownText(w, "TxtEI"), QStringLiteral("0"));
    }
}

void DesignWindowTest::stopShowsWarningAndFocuses_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("focused");
    QTest::newRow("primary voltage") << "cboU1"
                                     << "2x0"
                                     << "cboU1";
    QTest::newRow("flux density") << "txtB"
                                  << "abc"
                                  << "txtB";
    QTest::newRow("S1 current") << "cboI2"
                                << "0,1"
                                << "cboI2";
    QTest::newRow("no core for 900 W") << "cboI2"
                                       << "100"
                                       << "TxtEI";
}

void DesignWindowTest::stopShowsWarningAndFocuses() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, focused);
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    QApplication::setActiveWindow(&w);
    type(w, field, typed);
    child(w, "cmdcaculate")->setFocus();
    WarningCatcher warning;
    click(w, "cmdcaculate");
    QVERIFY(warning.dialog.seen());
    const EicalcOutput expected = runEicalc({field + "=" + typed}, {"--date", longDate()});
    QCOMPARE(QStringLiteral("stopped: ") + warning.text, expected.at("outcome").value(0));
    QCOMPARE(shownText(w, field), typed);
    QVERIFY(w.surfaceLines().isEmpty());
    QWidget* focus = w.focusWidget();
    QVERIFY2(focus == child(w, focused) || child(w, focused)->isAncestorOf(focus),
             qPrintable(focus ? focus->objectName() : QStringLiteral("none")));
    expectSheetLike(w, expected.at("sheet"));
}

void DesignWindowTest::backgroundSwitchesSheets() {
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    type(w, "Text3", "王工");
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(10, 550));
    QVERIFY(!w.isVisible());
    CostWindow* cost = w.costWindow();
    QVERIFY(cost);
    QVERIFY(cost->isVisible());
    QCOMPARE(cost->windowTitle(), QStringLiteral("Form2 — 未命名 [*]"));
    type(*cost, "txtY4", "0.3");
    QTest::mouseClick(cost, Qt::LeftButton, Qt::NoModifier, QPoint(10, 550));
    QVERIFY(w.isVisible());
    QVERIFY(!cost->isVisible());
    QCOMPARE(shownText(w, "Text3"), QStringLiteral("王工"));
    QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(780, 10));
    QCOMPARE(w.costWindow(), cost);  // the same window, only hidden meanwhile
    QCOMPARE(shownText(*cost, "txtY4"), QStringLiteral("0.3"));
}

void DesignWindowTest::captionsAndFieldsDoNotSwitch_data() {
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"Label1", "lblP2", "lblCurrent", "lblPrimary", "lblResults", "Frame1", "FrameQ2", "txtP2", "Text5", "cboE5"})
        QTest::newRow(name) << name;
}

void DesignWindowTest::captionsAndFieldsDoNotSwitch() {
    QFETCH(QString, name);
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    QWidget* target = child(w, name);
    // A frame is clicked on its title, away from its options.
    const QPoint at = qobject_cast<QGroupBox*>(target) ? QPoint(target->width() - 4, 4) : target->rect().center();
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(w.isVisible());
    QVERIFY(w.costWindow() == nullptr);
}

void DesignWindowTest::dropSelectsFixedOption_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("导线种类") << "Frame1"
                              << "opt16"
                              << "opt14";
    QTest::newRow("铁心状态") << "FrameH18"
                              << "opt4"
                              << "opt3";
    QTest::newRow("测试方法 (hot, not the default)") << "FrameW11"
                                                     << "Opt6"
                                                     << "Opt5";
    QTest::newRow("结构") << "FrameH22"
                          << "Opt22"
                          << "Opt21";
    QTest::newRow("数据要否打印") << "FrameQ2"
                                  << "opt12"
                                  << "opt13";
    QTest::newRow("胶心形状") << "FrameS11"
                              << "opt9"
                              << "opt7";
    QTest::newRow("要否改变胶芯尺寸") << "FrameS31"
                                      << "opt10"
                                      << "opt11";
}

void DesignWindowTest::dropSelectsFixedOption() {
    QFETCH(QString, group);
    QFETCH(QString, before);
    QFETCH(QString, after);
    ei::Order wOrder;
    DesignWindow w(wOrder);
    w.show();
    click(w, before);
    QCOMPARE(checkedOption(w, group), before);
    QWidget* frame = child(w, group);
    QMimeData data;
    data.setText(QStringLiteral("dragged"));
    const QPoint at(frame->width() / 2, frame->height() - 3);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &drop);
    QCOMPARE(checkedOption(w, group), after);
    QVERIFY(w.sheet().isSelected(*w.sheet().groupOfOption(after.toStdString()), after.toStdString()));
}

void DesignWindowTest::listingIsOneDocumentPerCalculation() {
    RecordingDesktop desk;
    ei::Order wOrder;
    DesignWindow w(wOrder, desk.desktop());
    w.show();
    click(w, "opt12");
    click(w, "cmdcaculate");
    QCOMPARE(desk.listings.size(), std::size_t{1});
    const EicalcOutput expected = runEicalc({"FrameQ2=opt12"}, {"--date", longDate()});
    QCOMPARE(desk.listings[0], expected.at("listing"));
    QCOMPARE(desk.listings[0].value(0), longDate());
    QCOMPARE(w.surfaceFont().pointSize(), 10);
    click(w, "cmdcaculate");  // takes the first press's core, so F is now the typed text
    QCOMPARE(desk.listings.size(), std::size_t{2});
    const EicalcOutput twice = runEicalc({"FrameQ2=opt12"}, {"--presses", "2", "--date", longDate()});
    QCOMPARE(desk.listings[0] + desk.listings[1], twice.at("listing"));
    click(w, "opt13");
    click(w, "cmdcaculate");
    QCOMPARE(desk.listings.size(), std::size_t{2});
}

void DesignWindowTest::printerFailureIsReported() {
    RecordingDesktop desk;
    desk.answer = {false, QStringLiteral("没有可用的打印机，无法打印。")};
    ei::Order wOrder;
    DesignWindow w(wOrder, desk.desktop());
    w.show();
    click(w, "opt12");
    {
        WarningCatcher warning;
        click(w, "cmdcaculate");
        QVERIFY(warning.dialog.seen());
        QCOMPARE(warning.text, desk.answer.message);
    }
    QCOMPARE(shownText(w, "txtRO"), longDate());  // the design stays on the sheet
    WarningCatcher warning;
    click(w, "cmdPrint");
    QVERIFY(warning.dialog.seen());
    QCOMPARE(warning.text, desk.answer.message);
}

void DesignWindowTest::printButtonsPrintDesignSheet() {
    RecordingDesktop desk;
    ei::Order wOrder;
    DesignWindow w(wOrder, desk.desktop());
    w.show();
    click(w, "cmdPrint");
    w.showCostSheet();
    click(*w.costWindow(), "cmdPrint");
    QCOMPARE(desk.printedWindows, (std::vector<QWidget*>{&w, &w}));
    QCOMPARE(desk.printedWhileVisible, (std::vector<bool>{true, false}));
    QVERIFY(desk.listings.empty());
}

void DesignWindowTest::exitAndCloseEndProgram() {
    {
        RecordingDesktop desk;
        ei::Order wOrder;
        DesignWindow w(wOrder, desk.desktop());
        w.show();
        w.showCostSheet();
        click(*w.costWindow(), "cmdexit");
        QCOMPARE(desk.quits, 1);
        QVERIFY(!w.isVisible() && !w.costWindow()->isVisible());
    }
    {
        RecordingDesktop desk;
        ei::Order wOrder;
        DesignWindow w(wOrder, desk.desktop());
        w.show();
        click(w, "cmdexit");
        QCOMPARE(desk.quits, 1);
        QVERIFY(!w.isVisible());
    }
    for (bool closeCost : {false, true}) {
        RecordingDesktop desk;
        ei::Order wOrder;
        DesignWindow w(wOrder, desk.desktop());
        w.show();
        w.showCostSheet();
        if (!closeCost) w.showDesignSheet();
        QWidget* front = closeCost ? static_cast<QWidget*>(w.costWindow()) : &w;
        QVERIFY(front->close());
        QCOMPARE(desk.quits, 1);
        QVERIFY(!w.isVisible() && !w.costWindow()->isVisible());
    }
}

QTEST_MAIN(DesignWindowTest)
#include "design_window_tests.moc"
