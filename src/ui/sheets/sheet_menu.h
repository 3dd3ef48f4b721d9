// The background menu of both sheets and the keys of its commands, from one
// table: the order's file, its PDF, the archive, then the design sheet's own
// windows (选型, 绕线窗口), which the cost sheet reaches too. Each window gets
// one action per command, so that every key has one meaning in it.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <QMenu>
#include <QObject>

class QAction;

namespace ei::gui {

class DesignWindow;
class SheetForm;

class SheetMenu : public QObject {
    Q_OBJECT

public:
    explicit SheetMenu(DesignWindow& design);

    // Gives `window` the commands with their keys and the menu on a right
    // click on its background.
    void attach(SheetForm& window);
    // The menu as that right click shows it.
    std::unique_ptr<QMenu> contextMenu(SheetForm& window);

private:
    struct Attached {
        SheetForm* window;
        std::vector<QAction*> actions;  // one per row with a command, in the table's order
    };
    void addRecentFiles(QMenu& recent);

    DesignWindow& design_;
    std::vector<Attached> attached_;
};

}  // namespace ei::gui
