// Storing the order of both sheets as a new version in the archive: what
// 保存 and 存档 call once the design file text is settled.
#pragma once

#include <QString>

#include "archive/order_entry.h"
#include "archive/version_status.h"

namespace ei::archive {

struct StoreOutcome {
    bool ok = false;
    QString message;  // why the archive did not take the order, in Chinese
    qint64 versionId = 0;
    QString notice;        // a new order id given in place of one that is not a UUID
    VersionRecord record;  // the version as stored: its author, time, reason and base
};

// What a store says of the new version beside the order.
struct VersionNote {
    QString reason;              // 变更说明; needed once the order was released
    QString author;              // SQLite: who stores it; empty: the login name
    std::optional<qint64> base;  // the stored version the order was opened from
};

// Gives `info` an order id if it has none (or a new one for an id that is
// not a UUID), opens the archive at
// `locationText` (a path or a postgresql:// URL) and stores one version.
StoreOutcome storeOrder(const QString& locationText, const DesignSheet& design, const CostSheet& cost,
                        DesignFileInfo& info, const QString& filePath, const OrderState& state,
                        const VersionNote& note = {});

// The record of the stored version `versionId` in the archive at
// `locationText`, as an order opened from it keeps it; why not, if not.
std::optional<QString> versionRecordAt(const QString& locationText, qint64 versionId, VersionRecord& record);

}  // namespace ei::archive
