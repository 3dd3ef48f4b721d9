// The order's undo in both sheets: a finished edit, a press and 清零 are
// each one step that undo takes back and redo does again, every field of
// both sheets, Module1, the surface, the strips and the modified mark with
// it; the steps are named; a new order has none; and in a field typed into
// the undo keys are the field's own.
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "sheets/module1.h"
#include "support/gui_test_support.h"
#include "ui/order/file_commands.h"
#include "ui/order/order_undo.h"
#include "ui/sheets/cost_window.h"
#include "ui/sheets/design_window.h"
#include "ui/sheets/sheet_menu.h"

using namespace ei;
using namespace ei::gui;
using namespace ei::gui::test;

namespace {

// Every field of a sheet as its record holds it and as its widget shows it.
QStringList fieldsOf(SheetForm& window, const SheetRecord& record) {
    QStringList lines;
    for (std::size_t i = 0; i < record.fields().size(); ++i) {
        const FieldSpec& described = record.fieldSpec(static_cast<FieldId>(i));
        const QString name = QString::fromUtf8(described.name.data(), static_cast<qsizetype>(described.name.size()));
        QString line = name + QLatin1Char('=') + QString::fromStdString(record.text(static_cast<FieldId>(i)));
        if (!window.control(described.name)) continue;
        if (described.kind == FieldKind::OptionGroup) line += QLatin1Char('|') + checkedOption(window, name);
        else if (described.kind != FieldKind::RowLabel) line += QLatin1Char('|') + shownText(window, name);
        lines << line;
    }
    return lines;
}

QString stripOf(QWidget& window) { return qobject_cast<QLabel*>(child(window, "statusStrip"))->text(); }

// What the user sees of the order, and what the documents are made of.
struct Seen {
    QStringList design, cost, module1, surface;
    QString designStrip, costStrip;
    bool press = false;
    bool modified = false;
};

Seen seen(DesignWindow& w) {
    Seen s{fieldsOf(w, w.sheet()),
           fieldsOf(w.costSheetWindow(), w.costSheetWindow().sheet()),
           {},
           w.surfaceLines(),
           stripOf(w),
           stripOf(w.costSheetWindow()),
           w.order().shownPress() != nullptr,
           w.order().isModified()};
    for (const Module1Entry& e : module1Entries(w.order().module1()))
        s.module1 << QString::fromUtf8(e.name.data(), static_cast<qsizetype>(e.name.size())) + QLatin1Char('=') +
                         QString::number(e.value, 'g', 9);
    return s;
}

void compareSeen(const Seen& actual, const Seen& expected) {
    QCOMPARE(actual.design, expected.design);
    QCOMPARE(actual.cost, expected.cost);
    QCOMPARE(actual.module1, expected.module1);
    QCOMPARE(actual.surface, expected.surface);
    QCOMPARE(actual.designStrip, expected.designStrip);
    QCOMPARE(actual.costStrip, expected.costStrip);
    QCOMPARE(actual.press, expected.press);
    QCOMPARE(actual.modified, expected.modified);
}

QAction* menuAction(DesignWindow& w, int row) { return w.menu().contextMenu(w)->actions().at(row); }

enum class Step { FieldEdit, Choice, Press, Clear };

// A pressed and priced order, saved; then S1's voltage typed (a step) for
// the press to find changed inputs.
struct Pressed {
    QTemporaryDir dir;
    RecordingDesktop desk;
    Desktop desktop = desk.desktop();
    Order order;
    DesignWindow w{order, desktop};

    Pressed() {
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        click(w, "cmdcaculate");
        w.costSheetWindow().compute();
        QVERIFY(w.files().saveTo(dir.filePath("a.eid")));
        QVERIFY(!w.order().isModified());
    }
    // The field typed and its edit finished, as when the focus leaves it.
    void typeVoltage(const QString& text) {
        type(w, "cboU2", text);
        w.unfocusFields();
    }
};

}  // namespace

class OrderUndoTest : public QObject {
    Q_OBJECT

private slots:
    void stepIsUndoneAndRedone_data();
    void stepIsUndoneAndRedone();
    void stepsAreNamed();
    void newOrderHasNoSteps();
    void undoKeysInATypedFieldAreTheFields();
};

void OrderUndoTest::stepIsUndoneAndRedone_data() {
    QTest::addColumn<Step>("step");
    QTest::newRow("a finished edit of a field") << Step::FieldEdit;
    QTest::newRow("a choice of an option") << Step::Choice;
    QTest::newRow("a press") << Step::Press;
    QTest::newRow("清零") << Step::Clear;
}

void OrderUndoTest::stepIsUndoneAndRedone() {
    QFETCH(Step, step);
    Pressed p;
    DesignWindow& w = p.w;
    const Seen saved = seen(w);
    Seen before = saved;
    if (step == Step::Press) {
        p.typeVoltage(QStringLiteral("12"));
        before = seen(w);
    }
    QUndoStack& stack = OrderUndo::of(w.order()).stack();
    const int steps = stack.index();
    switch (step) {
        case Step::FieldEdit:
            p.typeVoltage(QStringLiteral("12"));
            break;
        case Step::Choice:
            click(w, "opt16");
            break;
        case Step::Press:
            click(w, "cmdcaculate");
            break;
        case Step::Clear:
            click(w, "cmdclear");
            break;
    }
    const Seen after = seen(w);
    QCOMPARE(stack.index(), steps + 1);
    QVERIFY(after.design != before.design);
    QVERIFY(after.modified);
    if (step == Step::Press) QVERIFY(after.module1 != before.module1 && after.surface != before.surface);

    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    compareSeen(seen(w), before);
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    compareSeen(seen(w), after);
    // Back to the saved order: the mark goes; Ctrl+Y does again.
    while (!stack.isClean() && stack.canUndo()) QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
    compareSeen(seen(w), saved);
    QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(w.order().isModified());
}

void OrderUndoTest::stepsAreNamed() {
    Pressed p;
    DesignWindow& w = p.w;
    QCOMPARE(menuAction(w, 0)->text(), QStringLiteral("撤销 计算成本"));
    p.typeVoltage(QStringLiteral("12"));
    QCOMPARE(menuAction(w, 0)->text(), QStringLiteral("撤销 输入 S1 电压"));
    click(w, "cmdcaculate");
    QCOMPARE(menuAction(w, 0)->text(), QStringLiteral("撤销 计算"));
    click(w, "cmdclear");
    QCOMPARE(menuAction(w, 0)->text(), QStringLiteral("撤销 清零"));
    click(w, "opt16");
    QCOMPARE(menuAction(w, 0)->text(), QStringLiteral("撤销 选择 铝"));
    menuAction(w, 0)->trigger();
    menuAction(w, 0)->trigger();
    QCOMPARE(menuAction(w, 0)->text(), QStringLiteral("撤销 计算"));
    QCOMPARE(menuAction(w, 1)->text(), QStringLiteral("重做 清零"));
    // The cost sheet's menu undoes the same steps.
    QAction* costUndo = w.menu().contextMenu(w.costSheetWindow())->actions().at(0);
    QCOMPARE(costUndo->text(), QStringLiteral("撤销 计算"));
}

void OrderUndoTest::newOrderHasNoSteps() {
    Pressed p;
    DesignWindow& w = p.w;
    p.typeVoltage(QStringLiteral("12"));
    QVERIFY(menuAction(w, 0)->isEnabled());
    QVERIFY(w.files().saveTo(p.dir.filePath("b.eid")));
    QVERIFY(w.files().newOrder());
    QVERIFY(!menuAction(w, 0)->isEnabled());
    QVERIFY(!menuAction(w, 1)->isEnabled());
    QCOMPARE(OrderUndo::of(w.order()).stack().count(), 0);
    QVERIFY(w.files().load(p.dir.filePath("b.eid")));
    QCOMPARE(OrderUndo::of(w.order()).stack().count(), 0);
    QCOMPARE(shownText(w, "cboU2"), QStringLiteral("12"));
}

void OrderUndoTest::undoKeysInATypedFieldAreTheFields() {
    Pressed p;
    DesignWindow& w = p.w;
    QUndoStack& stack = OrderUndo::of(w.order()).stack();
    const int steps = stack.index(), count = stack.count();
    const QString voltage = shownText(w, "cboU2");
    const Seen pressed = seen(w);
    type(w, "cboU2", QStringLiteral("12"));
    QWidget* field = qobject_cast<QComboBox*>(child(w, "cboU2"))->lineEdit();
    for (int i = 0; i < 5 && shownText(w, "cboU2") != voltage; ++i) {
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(stack.index(), steps);
        QCOMPARE(stack.count(), count);  // the typing is no step of the order
        QCOMPARE(seen(w).module1, pressed.module1);
    }
    QCOMPARE(shownText(w, "cboU2"), voltage);
    // The field as it took the focus: the order's undo (the price).
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(stack.index(), steps - 1);
    QCOMPARE(shownText(w, "cboU2"), voltage);
}

QTEST_MAIN(OrderUndoTest)
#include "order_undo_tests.moc"
