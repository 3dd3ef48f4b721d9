// The background menu of both sheets and the keys of its commands, from one
// table, below 撤销 and 重做 of the order's undo: the order's file, its PDF and printed documents, the archive, then
// the design sheet's own windows (选型, 优化, 绕线窗口, 绕线工艺单), which the cost
// sheet reaches too, 重新选择 of the design sheet's chosen fields, and the
// cost sheet's 重新计价 and 工厂资料, which the
// design sheet reaches too. Each window gets one action per command, so that every key
// has one meaning in it.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QMenu>
#include <QObject>

class QAction;

namespace ei::gui {

class ArchiveCommands;
class FileCommands;
class OrderUndo;
class SheetForm;

// What the menu's commands act on: the order's file and archive commands,
// and the windows of the order.
struct MenuTargets {
    FileCommands& files;
    ArchiveCommands& archive;
    std::function<void()> exportPdf;
    std::function<void()> printDocuments;
    std::function<void()> showExplorer;
    std::function<void()> showWindingWindow;
    std::function<void()> showWindingCard;
    std::function<void()> reprice;
    std::function<void()> showFactoryData;
    std::function<void()> reselect;  // 重新选择: the program's choices back to 0
    OrderUndo& undo;
    std::function<void()> showOptimiser;  // 优化: the cheapest designs within the limits
};

class SheetMenu : public QObject {
    Q_OBJECT

public:
    SheetMenu(MenuTargets targets, QObject* parent);

    // Gives `window` the commands with their keys and the menu on a right
    // click on its background.
    void attach(SheetForm& window);
    // The menu as that right click shows it.
    std::unique_ptr<QMenu> contextMenu(SheetForm& window);

private:
    struct Attached {
        SheetForm* window;
        std::vector<QAction*> actions;  // one per row with a command, in the table's order
        QAction* undo;
        QAction* redo;
    };
    void addRecentFiles(QMenu& recent);
    // 撤销 and 重做 with the names of their steps ("撤销 计算").
    std::pair<QAction*, QAction*> addUndo(SheetForm& window);

    MenuTargets targets_;
    std::vector<Attached> attached_;
};

}  // namespace ei::gui
