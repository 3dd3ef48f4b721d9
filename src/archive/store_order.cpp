#include "archive/store_order.h"

#include "archive/archive_location.h"
#include "archive/order_archive.h"

namespace ei::archive {

StoreOutcome storeOrder(const QString& locationText, const DesignSheet& design, const CostSheet& cost,
                        DesignFileInfo& info, const QString& filePath, const OrderState& state,
                        const VersionNote& note) {
    const LocationParse where = parseArchiveLocation(locationText);
    if (!where.location) return {false, where.error, 0, {}, {}};
    const QString notice = settleOrderId(info);
    ensureOrderId(info);
    EntryResult entry = orderEntry(design, cost, info, filePath, state);
    if (!entry.entry) return {false, entry.error, 0, {}, {}};
    entry.entry->reason = note.reason;
    entry.entry->base = note.base;
    QString error;
    const auto archive = OrderArchive::open(*where.location, error);
    if (!archive) return {false, error, 0, {}, {}};
    archive->actAs(note.author);
    StoreOutcome outcome;
    if (auto failed = archive->store(*entry.entry, &outcome.versionId)) return {false, *failed, 0, {}, {}};
    // The version is stored even if its record cannot be read back at once.
    if (archive->record(outcome.versionId, outcome.record)) outcome.record.id = outcome.versionId;
    outcome.ok = true;
    outcome.notice = notice;
    return outcome;
}

std::optional<QString> versionRecordAt(const QString& locationText, qint64 versionId, VersionRecord& record) {
    const LocationParse where = parseArchiveLocation(locationText);
    if (!where.location) return where.error;
    QString error;
    const auto archive = OrderArchive::open(*where.location, error, Access::Read);
    if (!archive) return error;
    return archive->record(versionId, record);
}

}  // namespace ei::archive
