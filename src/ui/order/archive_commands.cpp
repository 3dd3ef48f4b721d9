#include "ui/order/archive_commands.h"

#include "archive/archive_location.h"
#include "archive/order_archive.h"
#include "archive/store_order.h"
#include "ui/archive_window/archive_window.h"
#include "ui/desktop/warning.h"
#include "ui/order/file_commands.h"
#include "ui/order/version_caption.h"

namespace ei::gui {

ArchiveCommands::ArchiveCommands(Order& order, FileCommands& files, QWidget& window)
    : QObject(&window), order_(order), files_(files), window_(window) {}

ArchiveCommands::~ArchiveCommands() = default;

namespace {

const QString kNoReason = QStringLiteral("没有填写变更说明，这一版没有存档");

}  // namespace

archive::StoreOutcome ArchiveCommands::store() {
    const QString location = archive::archiveLocationText();
    if (!settleReason(location, false)) {
        archive::StoreOutcome cancelled;
        cancelled.message = kNoReason;
        return cancelled;
    }
    return order_.store(location);
}

void ArchiveCommands::storeCurrent() {
    const QString location = archive::archiveLocationText();
    if (!settleReason(location, true)) {
        order_.tell(kNoReason);  // the user's own choice: no warning
        return;
    }
    const archive::StoreOutcome stored = order_.store(location);
    order_.tell(stored.ok ? QStringLiteral("已存档") : QStringLiteral("存档失败：") + stored.message);
    if (!stored.ok) warn(&window_, QStringLiteral("存档"), stored.message);
}

bool ArchiveCommands::settleReason(const QString& location, bool offerKept) {
    const QString kept = order_.draftReason();
    if (kept.isEmpty() ? !reasonNeeded(location) : !offerKept) return true;
    const QString label = kept.isEmpty() ? QStringLiteral("这个订单已发布过，存档须写明这次的变更说明：")
                                         : QStringLiteral("这一草稿的变更说明（之后的存档沿用，可在这里修改）：");
    const std::optional<QString> given =
        files_.desktop().askNote(files_.front(), QStringLiteral("变更说明"), label, kept);
    if (!given) return false;
    order_.setDraftReason(*given);
    return true;
}

void ArchiveCommands::followStep(qint64 version) {
    // The open order's documents and titles show the version as it now is.
    if (order_.archiveVersion() != version) return;
    archive::VersionRecord record;
    if (archive::versionRecordAt(archive::archiveLocationText(), version, record)) return;
    DocumentRevision revision = archive::documentRevision(record);
    revision.editedSinceOpen = order_.revision().editedSinceOpen;
    order_.setRevision(std::move(revision));
    files_.updateTitles();
}

bool ArchiveCommands::reasonNeeded(const QString& location) const {
    const QString orderId = QString::fromStdString(order_.info().orderId);
    if (orderId.isEmpty()) return false;  // a new order was never released
    const archive::LocationParse where = archive::parseArchiveLocation(location);
    if (!where.location) return false;
    QString error;
    bool missing = false;
    const auto opened = archive::OrderArchive::open(*where.location, error, archive::Access::Read, &missing);
    bool released = false;
    return opened && !opened->releasedBefore(orderId, released) && released;
}

void ArchiveCommands::showArchive() {
    if (!archiveWindow_) {
        archiveWindow_ = std::make_unique<ArchiveWindow>(
            [this](const QString& text, bool asNewOrder, qint64 version) { openVersion(text, asNewOrder, version); },
            &window_, &order_);
        archiveWindow_->askWith(files_.desktop().askNote);
        connect(archiveWindow_.get(), &ArchiveWindow::stepTaken, this, &ArchiveCommands::followStep);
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
        files_.updateTitles();
        const QString caption = versionCaption(order_.revision());
        order_.tell(QStringLiteral("已打开版本 %1（%2）")
                        .arg(version)
                        .arg(caption.isEmpty() ? archive::statusName(order_.revision().status) : caption));
    }
    emit versionOpened();
    return true;
}

}  // namespace ei::gui
