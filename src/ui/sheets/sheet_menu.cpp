#include "ui/sheets/sheet_menu.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QUndoStack>

#include "order/order.h"
#include "ui/forms/sheet_form.h"
#include "ui/order/archive_commands.h"
#include "ui/order/file_commands.h"
#include "ui/order/order_undo.h"
#include "ui/setup/settings_dialog.h"

namespace ei::gui {

namespace {

// A row without a text is a line between groups; a row without a command is
// the submenu of recent files.
struct MenuRow {
    const char* text;
    const char* keys;
    void (*run)(MenuTargets&);
};

// clang-format off
constexpr MenuRow kMenu[] = {
    {"新建",           "Ctrl+N",       [](MenuTargets& w) { w.files.newOrder(); }},
    {"打开…",          "Ctrl+O",       [](MenuTargets& w) { w.files.open(); }},
    {"保存",           "Ctrl+S",       [](MenuTargets& w) { w.files.save(); }},
    {"另存为…",        "Ctrl+Shift+S", [](MenuTargets& w) { w.files.saveAs(); }},
    {"另存为新订单…",  "",             [](MenuTargets& w) { if (w.files.saveAsNewOrder()) w.undo.forget(); }},
    {"最近打开的文件", "",             nullptr},
    {nullptr,          "",             nullptr},
    {"导出 PDF…",      "Ctrl+E",       [](MenuTargets& w) { w.exportPdf(); }},
    {"打印文档…",      "Ctrl+Shift+P", [](MenuTargets& w) { w.printDocuments(); }},
    {nullptr,          "",             nullptr},
    {"存档",           "",             [](MenuTargets& w) { w.archive.storeCurrent(); }},
    {"档案…",          "Ctrl+Shift+A", [](MenuTargets& w) { w.archive.showArchive(); }},
    {"设置…",          "",             [](MenuTargets& w) { editSettings(w.files.front()); }},
    {nullptr,          "",             nullptr},
    {"选型…",          "Ctrl+F",       [](MenuTargets& w) { w.showExplorer(); }},
    {"优化…",          "Ctrl+Shift+O", [](MenuTargets& w) { w.showOptimiser(); }},
    {"绕线窗口…",      "Ctrl+I",       [](MenuTargets& w) { w.showWindingWindow(); }},
    {"绕线工艺单…",    "Ctrl+Shift+W", [](MenuTargets& w) { w.showWindingCard(); }},
    {"重新选择",       kReselectKeys,  [](MenuTargets& w) { w.reselect(); }},
    {nullptr,          "",             nullptr},
    {"重新计价",       "Ctrl+R",       [](MenuTargets& w) { w.reprice(); }},
    {"工厂资料…",      "Ctrl+Shift+D", [](MenuTargets& w) { w.showFactoryData(); }},
};
// clang-format on

}  // namespace

SheetMenu::SheetMenu(MenuTargets targets, QObject* parent) : QObject(parent), targets_(std::move(targets)) {}

void SheetMenu::attach(SheetForm& window) {
    const auto [undo, redo] = addUndo(window);
    Attached a{&window, {}, undo, redo};
    for (const MenuRow& row : kMenu) {
        if (!row.text || !row.run) continue;
        auto* action = new QAction(QString::fromUtf8(row.text), &window);
        action->setShortcut(QKeySequence(QString::fromLatin1(row.keys)));
        action->setShortcutContext(Qt::WindowShortcut);
        // A field's edit in progress is a step before the command acts.
        connect(action, &QAction::triggered, this, [this, run = row.run] {
            targets_.undo.finishEdits();
            run(targets_);
        });
        window.addAction(action);
        a.actions.push_back(action);
    }
    attached_.push_back(std::move(a));
    window.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&window, &QWidget::customContextMenuRequested, this,
            [this, &window](const QPoint& at) { contextMenu(window)->exec(window.mapToGlobal(at)); });
    // From the keyboard, wherever the cursor is: below the field that has it.
    auto* keys = new QAction(&window);
    keys->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    keys->setShortcutContext(Qt::WindowShortcut);
    connect(keys, &QAction::triggered, this, [this, &window] {
        const QWidget* field = window.focusWidget();
        const QPoint at =
            field && field != &window ? field->mapTo(&window, QPoint(0, field->height())) : QPoint(40, 40);
        contextMenu(window)->exec(window.mapToGlobal(at));
    });
    window.addAction(keys);
}

std::unique_ptr<QMenu> SheetMenu::contextMenu(SheetForm& window) {
    auto menu = std::make_unique<QMenu>(&window);
    menu->setFont(QApplication::font());  // the sans face of the dialogs, not the sheet's kai face
    const auto attached =
        std::find_if(attached_.begin(), attached_.end(), [&](const Attached& a) { return a.window == &window; });
    if (attached == attached_.end()) return menu;
    menu->addAction(attached->undo);
    menu->addAction(attached->redo);
    menu->addSeparator();
    std::size_t next = 0;
    for (const MenuRow& row : kMenu) {
        if (!row.text) menu->addSeparator();
        else if (row.run) menu->addAction(attached->actions[next++]);
        else addRecentFiles(*menu->addMenu(QString::fromUtf8(row.text)));
    }
    return menu;
}

std::pair<QAction*, QAction*> SheetMenu::addUndo(SheetForm& window) {
    auto* undo = new QAction(&window);
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    auto* redo = new QAction(&window);
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    QUndoStack& stack = targets_.undo.stack();
    const auto show = [&stack, undo, redo] {
        undo->setText(stack.canUndo() ? QStringLiteral("撤销 ") + stack.undoText() : QStringLiteral("撤销"));
        undo->setEnabled(stack.canUndo());
        redo->setText(stack.canRedo() ? QStringLiteral("重做 ") + stack.redoText() : QStringLiteral("重做"));
        redo->setEnabled(stack.canRedo());
    };
    show();
    connect(&stack, &QUndoStack::indexChanged, undo, show);
    connect(&stack, &QUndoStack::undoTextChanged, undo, show);
    connect(&stack, &QUndoStack::redoTextChanged, undo, show);
    connect(&stack, &QUndoStack::cleanChanged, undo, show);
    connect(undo, &QAction::triggered, this, [this] { targets_.undo.undo(); });
    connect(redo, &QAction::triggered, this, [this] { targets_.undo.redo(); });
    for (QAction* action : {undo, redo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window.addAction(action);
    }
    return {undo, redo};
}

void SheetMenu::addRecentFiles(QMenu& recent) {
    const QStringList files = targets_.files.recentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        QAction* open = recent.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(files[i])));
        open->setData(files[i]);
        connect(open, &QAction::triggered, this, [this, path = files[i]] { targets_.files.openRecent(path); });
    }
    recent.setEnabled(!files.isEmpty());
}

}  // namespace ei::gui
