#include "ui/order/archive_commands.h"

#include "archive/archive_location.h"
#include "archive/store_order.h"
#include "report/verdict.h"
#include "ui/archive_window/archive_window.h"
#include "ui/desktop/warning.h"
#include "ui/order/file_commands.h"
#include "ui/order/order.h"

namespace ei::gui {

archive::OrderState orderState(const Order& order) {
    archive::OrderState state;
    state.verdict = QString::fromStdString(order.withOrderState({}).verdict);
    state.rise = QString::fromStdString(order.design().text(kTemperatureRise));
    if (order.shownPress()) state.press = &*order.lastPress();
    // A quote for an earlier design is no quote of this version.
    if (order.costComputed() && !order.quoteEarlier()) state.quote = QString::fromStdString(order.priced()->quote.text);
    return state;
}

ArchiveCommands::ArchiveCommands(Order& order, FileCommands& files, QWidget& window)
    : QObject(&window), order_(order), files_(files), window_(window) {}

ArchiveCommands::~ArchiveCommands() = default;

archive::StoreOutcome ArchiveCommands::store() {
    // The version's file carries the order's state; the order keeps the id
    // that storing gives it.
    DesignFileInfo info = order_.withOrderState(order_.info());
    const archive::StoreOutcome stored = archive::storeOrder(archive::archiveLocationText(), order_.design(),
                                                             order_.cost(), info, order_.path(), orderState(order_));
    order_.info().orderId = info.orderId;
    if (stored.ok && archiveWindow_ && archiveWindow_->isVisible()) archiveWindow_->reload();
    return stored;
}

void ArchiveCommands::storeCurrent() {
    const archive::StoreOutcome stored = store();
    order_.tell(stored.ok ? QStringLiteral("已存档") : QStringLiteral("存档失败：") + stored.message);
    if (!stored.ok) warn(&window_, QStringLiteral("存档"), stored.message);
}

void ArchiveCommands::showArchive() {
    if (!archiveWindow_) {
        archiveWindow_ = std::make_unique<ArchiveWindow>(
            [this](const QString& text, bool asNewOrder, qint64 version) { openVersion(text, asNewOrder, version); },
            &window_);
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
    emit versionOpened();
    return true;
}

}  // namespace ei::gui
