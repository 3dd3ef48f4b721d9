// The design window's archive commands: 存档 stores the order of both sheets
// as a new version, 档案… (Ctrl+Shift+A) shows the archive window, whose
// versions open into the sheets.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "archive/order_entry.h"
#include "sheets/design_file.h"

class QAction;

namespace ei::gui {

class ArchiveWindow;
class DesignWindow;

// What the archive takes from the program when storing: the last verdict,
// the temperature rise and the quote if the cost sheet was computed.
archive::OrderState orderState(DesignWindow& window);

class ArchiveCommands : public QObject {
    Q_OBJECT

public:
    explicit ArchiveCommands(DesignWindow& window);
    ~ArchiveCommands() override;

    QAction* storeAction() const { return store_; }
    QAction* archiveAction() const { return show_; }
    ArchiveWindow* archiveWindow() const { return archiveWindow_.get(); }

    // The order's id and what else the design file carries.
    DesignFileInfo& info() { return info_; }

    // Asked before a version replaces the sheets; true to go on.
    std::function<bool()> confirmDiscard = [] { return true; };

    void storeCurrent();
    void showArchive();
    // Takes a version into both sheets; as a new order: a new id and the
    // order dates emptied. False when the text could not be read.
    bool openVersion(const QString& designFile, bool asNewOrder);

private:
    DesignWindow& window_;
    DesignFileInfo info_;
    QAction* store_;
    QAction* show_;
    std::unique_ptr<ArchiveWindow> archiveWindow_;
};

}  // namespace ei::gui
