// The order archive: every stored version of every order, in SQLite or on a
// PostgreSQL server. Every store is one transaction and every query binds its
// values. Failures come back as messages in Chinese.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "archive/archive_location.h"
#include "archive/order_entry.h"
#include "archive/version_status.h"

namespace ei::archive {

// One version as listed.
struct ArchiveRow {
    qint64 id = 0;
    QString storedAt;  // UTC, ISO 8601 with milliseconds
    QString orderId, filePath, customer, contact, orderDate, deliveryDate, quantity;
    QString u1, windings, p2, core, verdict, rise, quote;
    std::optional<double> u1Value, p2Value;
    VersionStatus status = VersionStatus::Draft;
    QString revision, author, reason;
    std::optional<qint64> base;  // the version it was opened from
};

struct ArchiveQuery {
    QString text;                              // matched literally in the orders' field texts, ignoring case
    std::optional<double> powerMin, powerMax;  // P2 in W
    std::optional<double> primaryVoltage;      // U1 in V
    bool allVersions = true;                   // false: the latest version of each order
};

using Failure = std::optional<QString>;

// Reading never creates an archive; writing creates it on first use. On
// PostgreSQL only an administrator's Upgrade upgrades an older schema.
enum class Access { Write, Read, Upgrade };

class OrderArchive {
public:
    // Opens the archive; for writing it creates or upgrades it, for reading
    // an older one is read where it is and upgraded at the first write. A
    // damaged SQLite file, a newer schema or tables of another shape are
    // refused untouched. `missing` tells an archive that is not there yet
    // (for reading) from one that failed.
    static std::unique_ptr<OrderArchive> open(const ArchiveLocation& where, QString& error,
                                              Access access = Access::Write, bool* missing = nullptr);
    ~OrderArchive();
    OrderArchive(const OrderArchive&) = delete;
    OrderArchive& operator=(const OrderArchive&) = delete;

    const ArchiveLocation& location() const { return where_; }
    // The open connection, for the data sets kept beside the orders.
    QSqlDatabase database() const;

    // SQLite: the name the desk stores and takes steps as (the setting
    // `author`, eicalc's --author), else the login name. On PostgreSQL the
    // server records the connection's own user and this is ignored.
    void actAs(const QString& author);
    // What the connected desk may do, and who it is.
    Failure permissions(Permissions& who);

    // Stores a new draft of the entry's order, by the desk, with its reason
    // and base. After the order's first release a store needs a reason.
    Failure store(const OrderEntry& entry, qint64* versionId = nullptr);
    // Whether the order was released before, so that a store needs a reason.
    Failure releasedBefore(const QString& orderId, bool& released);
    // Newest first.
    Failure list(const ArchiveQuery& query, std::vector<ArchiveRow>& rows);
    Failure designFile(qint64 versionId, QString& text);
    // The status, revision, author, reason, base and steps of a version.
    Failure record(qint64 versionId, VersionRecord& record);
    // Takes a status step (stepRules()); `comment` is the reason of 退回 and
    // needed there. Refused, changing nothing, when the desk's role or the
    // version's status does not allow it.
    Failure step(qint64 versionId, Step step, const QString& comment = {});
    // Removes every version of an order: only when all are drafts the desk
    // may delete.
    Failure removeOrder(const QString& orderId);
    // Removes a draft (any other version can only be voided).
    Failure removeVersion(qint64 versionId);
    // An archive opened for reading in an older schema is upgraded before
    // its first write on SQLite; on PostgreSQL the administrator upgrades it
    // (Access::Upgrade, eicalc --upgrade). Every write calls this first.
    Failure upToDateForWriting();
    int schemaVersion() const { return schemaVersion_; }

private:
    OrderArchive(ArchiveLocation where, QString connection);
    Failure writeInOneTransaction(const std::function<Failure()>& work);
    bool server() const { return where_.engine == ArchiveLocation::Engine::Postgres; }
    Failure storeOnDesk(const OrderEntry& entry, const QString& now, qint64* versionId);
    Failure stepOnDesk(qint64 versionId, Step step, const QString& comment);
    Failure removeOnDesk(const QString& where, const QVariant& key);

    ArchiveLocation where_;
    QString connection_;
    bool upgradeDue_ = false;
    int schemaVersion_ = 0;  // as found when opened, or after the upgrade
    QString author_;         // SQLite
};

}  // namespace ei::archive
