// The order's archive commands: 存档 stores the order of both sheets as a
// new version (保存 stores one too), 档案… shows the archive window, whose
// versions open into the sheets. The order's id is the one of its design
// file.
#pragma once

#include <QObject>
#include <QWidget>
#include <memory>

#include "archive/order_entry.h"
#include "archive/store_order.h"
#include "order/order.h"

namespace ei::gui {

class ArchiveWindow;
class FileCommands;

class ArchiveCommands : public QObject {
    Q_OBJECT

public:
    // The archive window and the warnings open over `window`.
    ArchiveCommands(Order& order, FileCommands& files, QWidget& window);
    ~ArchiveCommands() override;

    ArchiveWindow* archiveWindow() const { return archiveWindow_.get(); }

    // Stores both sheets as a version of the order, with the order's file
    // (if any); an order without an id gets one. Once the order was released
    // the draft needs a reason (变更说明): asked at its first store, kept for
    // the later ones. Cancelled, nothing is stored and the outcome says so.
    archive::StoreOutcome store();
    // 存档: store, and tell the user when the archive did not take it; a
    // reason kept is offered for editing first.
    void storeCurrent();
    void showArchive();
    // Takes a version into both sheets after the unsaved-change question;
    // as a new order: a new id, the order dates emptied, and unsaved. The
    // order has no file either way. False when it did not replace the sheets.
    // A text that breaks the text rules opens, with a message naming the
    // field and `version`; an order id that is no UUID is left out, so that
    // the next store gives a new one.
    bool openVersion(const QString& designFile, bool asNewOrder, qint64 version = 0);

signals:
    // A version was taken into the sheets.
    void versionOpened();

private:
    // The draft's reason settled: kept, asked for (offering the kept one when
    // `offerKept`) or not needed. False when the user cancelled.
    bool settleReason(const QString& location, bool offerKept);
    // Whether the order was released before, so that a store needs a reason;
    // an archive that cannot be read leaves that to the store to say.
    bool reasonNeeded(const QString& location) const;
    // A step taken in 档案 on the version the order is.
    void followStep(qint64 version);

    Order& order_;
    FileCommands& files_;
    QWidget& window_;
    std::unique_ptr<ArchiveWindow> archiveWindow_;
};

}  // namespace ei::gui
