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

namespace ei::archive {

// One version as listed.
struct ArchiveRow {
    qint64 id = 0;
    QString storedAt;  // UTC, ISO 8601 with milliseconds
    QString orderId, filePath, customer, contact, orderDate, deliveryDate, quantity;
    QString u1, windings, p2, core, verdict, rise, quote;
    std::optional<double> u1Value, p2Value;
};

struct ArchiveQuery {
    QString text;                              // matched literally in the orders' field texts, ignoring case
    std::optional<double> powerMin, powerMax;  // P2 in W
    std::optional<double> primaryVoltage;      // U1 in V
    bool allVersions = true;                   // false: the latest version of each order
};

using Failure = std::optional<QString>;

// Reading never creates an archive; writing creates it on first use.
enum class Access { Write, Read };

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

    Failure store(const OrderEntry& entry, qint64* versionId = nullptr);
    // Newest first.
    Failure list(const ArchiveQuery& query, std::vector<ArchiveRow>& rows);
    Failure designFile(qint64 versionId, QString& text);
    Failure removeOrder(const QString& orderId);
    Failure removeVersion(qint64 versionId);
    // An archive opened for reading in an older schema is upgraded before
    // its first write; every write calls this first.
    Failure upToDateForWriting();

private:
    OrderArchive(ArchiveLocation where, QString connection);
    Failure writeInOneTransaction(const std::function<Failure()>& work);

    ArchiveLocation where_;
    QString connection_;
    bool upgradeDue_ = false;
};

}  // namespace ei::archive
