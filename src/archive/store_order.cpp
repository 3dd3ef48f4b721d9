#include "archive/store_order.h"

#include "archive/archive_location.h"
#include "archive/order_archive.h"

namespace ei::archive {

StoreOutcome storeOrder(const QString& locationText, const DesignSheet& design, const CostSheet& cost,
                        DesignFileInfo& info, const QString& filePath, const OrderState& state) {
    const LocationParse where = parseArchiveLocation(locationText);
    if (!where.location) return {false, where.error, 0, {}};
    const QString notice = settleOrderId(info);
    ensureOrderId(info);
    const EntryResult entry = orderEntry(design, cost, info, filePath, state);
    if (!entry.entry) return {false, entry.error, 0, {}};
    QString error;
    const auto archive = OrderArchive::open(*where.location, error);
    if (!archive) return {false, error, 0, {}};
    StoreOutcome outcome;
    if (auto failed = archive->store(*entry.entry, &outcome.versionId)) return {false, *failed, 0, {}};
    outcome.ok = true;
    outcome.notice = notice;
    return outcome;
}

}  // namespace ei::archive
