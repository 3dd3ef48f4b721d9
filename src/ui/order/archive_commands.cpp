#include "ui/order/archive_commands.h"

#include "archive/archive_location.h"
#include "archive/store_order.h"
#include "ui/archive_window/archive_window.h"
#include "ui/desktop/warning.h"
#include "ui/order/file_commands.h"

namespace ei::gui {

ArchiveCommands::ArchiveCommands(Order& order, FileCommands& files, QWidget& window)
    : QObject(&window), order_(order), files_(files), window_(window) {}

ArchiveCommands::~ArchiveCommands() = default;

archive::StoreOutcome ArchiveCommands::store() { return order_.store(archive::archiveLocationText()); }

void ArchiveCommands::storeCurrent() {
    const archive::StoreOutcome stored = store();
    order_.tell(stored.ok ? QStringLiteral("已存档") : QStringLiteral("存档失败：") + stored.message);
    if (!stored.ok) warn(&window_, QStringLiteral("存档"), stored.message);
}

void ArchiveCommands::showArchive() {
    if (!archiveWindow_) {
        archiveWindow_ = std::make_unique<ArchiveWindow>(
            [this](const QString& text, bool asNewOrder, qint64 version) { openVersion(text, asNewOrder, version); },
            &window_, &order_);
    }
    archiveWindow_->show();
    archiveWindow_->raise();
    archiveWindow_->activateWindow();
    archiveWindow_->reopen();
}

bool ArchiveCommands::openVersion(const QString& designFile, bool asNewOrder, qint64 version) {
    if (!files_.settleChanges()) return false;
    DesignSheet design;
    CostSheet cost;
    DesignFileInfo info;
    std::vector<DesignFileError> faults;  // an archived version opens even so, and says what to mend
    if (const auto error = readDesignFile(designFile.toStdString(), design, cost, info, &faults)) {
        warn(&window_, QStringLiteral("打开"), QString::fromStdString(error->message));
        return false;
    }
    if (!faults.empty()) {
        QString message = version > 0 ? QStringLiteral("版本 %1 ").arg(version) : QStringLiteral("这个版本");
        message += QStringLiteral("有不合规则的内容：");
        for (const DesignFileError& fault : faults)
            message += QLatin1Char('\n') + QString::fromStdString(fault.message);
        message += QStringLiteral("\n请改正这些栏目后再存档或保存；不是 UUID 的订单号已去掉，存档时给新的订单号。");
        warn(&window_, QStringLiteral("打开"), message);
    }
    if (asNewOrder) {
        info.orderId = archive::newOrderId().toStdString();
        design.setText(kOrderDate, "");
        design.setText(kDeliveryDate, "");
    }
    files_.takeOrder(design, cost, std::move(info), {}, asNewOrder);
    if (!asNewOrder && version > 0) {
        // Unread, the version counts as a draft: its documents say so.
        archive::VersionRecord record;
        record.id = version;
        archive::versionRecordAt(archive::archiveLocationText(), version, record);
        order_.openedFromArchive(version, archive::documentRevision(record));
    }
    emit versionOpened();
    return true;
}

}  // namespace ei::gui
