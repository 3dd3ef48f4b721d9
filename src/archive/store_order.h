// Storing the order of both sheets as a new version in the archive: what
// 保存 and 存档 call once the design file text is settled.
#pragma once

#include <QString>

#include "archive/order_entry.h"

namespace ei::archive {

struct StoreOutcome {
    bool ok = false;
    QString message;  // why the archive did not take the order, in Chinese
    qint64 versionId = 0;
    QString notice;  // a new order id given in place of one that is not a UUID
};

// Gives `info` an order id if it has none (or a new one for an id that is
// not a UUID), opens the archive at
// `locationText` (a path or a postgresql:// URL) and stores one version.
StoreOutcome storeOrder(const QString& locationText, const DesignSheet& design, const CostSheet& cost,
                        DesignFileInfo& info, const QString& filePath, const OrderState& state);

}  // namespace ei::archive
