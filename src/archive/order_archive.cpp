#include "archive/order_archive.h"

#include <QDateTime>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "archive/archive_schema.h"
#include "archive/driver_reason.h"
#include "archive/server_fault.h"

namespace ei::archive {

namespace {

QVariant nullable(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}

std::optional<double> optionalNumber(const QVariant& value) {
    if (value.isNull()) return std::nullopt;
    return value.toDouble();
}

const char* const kColumns =
    "id, stored_at, order_id, file_path, customer, contact, order_date, delivery_date, quantity,"
    " u1, windings, p2, core, verdict, rise, quote, u1_value, p2_value";
// What versions of an older schema, read where they are, hold in their place.
const char* const kRecordColumns = ", status, revision, author, reason, base_id";
const char* const kRecordColumnsBefore = ", 'draft', '', '未记录', '', NULL";

QString notEngineer(const QString& user) {
    return QStringLiteral("用户 %1 不能存档：请管理员执行 GRANT eicalc_engineer TO %1").arg(user);
}

QString reasonNeeded() { return QStringLiteral("这份订单已经发布过：再存档须写明变更说明"); }

}  // namespace

QSqlDatabase OrderArchive::database() const { return QSqlDatabase::database(connection_, false); }

Failure OrderArchive::writeInOneTransaction(const std::function<Failure()>& work) {
    if (auto failed = upToDateForWriting()) return failed;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (auto failed = beginWrite(db, where_.engine))
        return QStringLiteral("档案 %1 现在写不了：%2").arg(where_.display(), *failed);
    Failure failure = work();
    bool atCommit = false;
    if (!failure) {
        atCommit = true;
        if (auto failed = execute(db, QStringLiteral("COMMIT"))) failure = *failed;
    }
    if (failure) {
        // A server session that the driver has closed, or that cannot even roll
        // back, is gone, and the server drops its open transaction with it;
        // unless it went while COMMIT was on its way, when nobody can tell.
        const bool rolledBack = db.isOpen() && rollback(db);
        if (!rolledBack && where_.engine == Engine::Postgres) {
            const QString lost =
                atCommit ? QStringLiteral(
                               "与档案服务器 %1 的连接在提交时断了，无法确定这次是否已写入档案，"
                               "请在“档案”中查看这份订单")
                               .arg(where_.display())
                         : QStringLiteral("与档案服务器 %1 的连接断了，这次什么也没有写入档案").arg(where_.display());
            // The driver's reason, unless it only says that the session is closed.
            const QString detail = *failure == lostConnection() ? QString() : failure->simplified();
            return detail.isEmpty() ? lost : lost + QStringLiteral("：") + detail;
        }
        return QStringLiteral("档案 %1 没有收下，已全部撤销：%2").arg(where_.display(), *failure);
    }
    return std::nullopt;
}

Failure OrderArchive::store(const OrderEntry& e, qint64* versionId) {
    if (e.orderId.isEmpty()) return QStringLiteral("订单没有编号，不能存档");
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    if (server() && !upgradeDue_) {
        // Said as it is; the server's function refuses it all the same.
        Permissions who;
        if (auto failed = permissions(who)) return failed;
        if (!who.engineer) return notEngineer(who.user);
    }
    return writeInOneTransaction([&]() -> Failure {
        if (auto failed = storeOnDesk(e, now, versionId)) return failed;
        const QString fault = faultPoint();
        if (fault == QLatin1String("store")) return QStringLiteral("测试故障点");
        if (fault == QLatin1String("disconnect") && server()) endServerSession(database());
        return std::nullopt;
    });
}

// On PostgreSQL the server's function stores it, as the connection's user at
// the server's time; on SQLite the same checks are made here.
Failure OrderArchive::storeOnDesk(const OrderEntry& e, const QString& now, qint64* versionId) {
    QSqlDatabase db = database();
    QString error;
    const QVariant base = e.base ? QVariant(*e.base) : QVariant(QMetaType(QMetaType::LongLong));
    const QVariantList fields = {e.orderId,
                                 e.filePath,
                                 e.customer,
                                 e.contact,
                                 e.orderDate,
                                 e.deliveryDate,
                                 e.quantity,
                                 e.u1,
                                 e.windings,
                                 e.p2,
                                 e.core,
                                 e.verdict,
                                 e.rise,
                                 e.quote,
                                 nullable(e.u1Value),
                                 nullable(e.p2Value),
                                 e.searchText,
                                 e.designFile,
                                 e.reason,
                                 base};
    QSqlQuery version(db);
    if (server()) {
        const QString sql =
            QStringLiteral("SELECT eicalc.store_version(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        if (!runBound(version, sql, fields, error)) return error;
    } else {
        bool released = false;
        if (auto failed = releasedBefore(e.orderId, released)) return failed;
        if (released && e.reason.trimmed().isEmpty()) return reasonNeeded();
        QSqlQuery order(db);
        if (!runBound(order,
                      QStringLiteral("INSERT INTO orders (order_id, first_stored) VALUES (?, ?)"
                                     " ON CONFLICT (order_id) DO NOTHING"),
                      {e.orderId, now}, error))
            return error;
        const QString sql = QStringLiteral(
            "INSERT INTO versions (order_id, file_path, customer, contact, order_date,"
            " delivery_date, quantity, u1, windings, p2, core, verdict, rise, quote, u1_value, p2_value,"
            " search_text, design_file, reason, base_id, stored_at, author, status, revision)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'draft', '')"
            " RETURNING id");
        if (!runBound(version, sql, fields + QVariantList{now, author_}, error)) return error;
    }
    if (!version.next()) return driverReason(version.lastError(), version.driver());
    if (versionId) *versionId = version.value(0).toLongLong();
    version.finish();
    return std::nullopt;
}

Failure OrderArchive::releasedBefore(const QString& orderId, bool& released) {
    released = false;
    if (schemaVersion_ < 3) return std::nullopt;
    QSqlQuery query(database());
    QString error;
    if (!runBound(query, QStringLiteral("SELECT count(*) FROM versions WHERE order_id = ? AND revision <> ''"),
                  {orderId}, error))
        return error;
    released = query.next() && query.value(0).toLongLong() > 0;
    return std::nullopt;
}

Failure OrderArchive::list(const ArchiveQuery& q, std::vector<ArchiveRow>& rows) {
    QString sql = QStringLiteral("SELECT %1%2 FROM versions WHERE 1 = 1")
                      .arg(QLatin1String(kColumns),
                           QString::fromUtf8(schemaVersion_ >= 3 ? kRecordColumns : kRecordColumnsBefore));
    QVariantList values;
    const QString needle = foldForSearch(q.text);
    if (!needle.isEmpty()) {
        // A plain substring test: no character of the needle is special.
        sql += where_.engine == Engine::Sqlite ? QStringLiteral(" AND instr(search_text, ?) > 0")
                                               : QStringLiteral(" AND strpos(search_text, ?) > 0");
        values << needle;
    }
    if (q.powerMin) {
        sql += QStringLiteral(" AND p2_value >= ?");
        values << *q.powerMin;
    }
    if (q.powerMax) {
        sql += QStringLiteral(" AND p2_value <= ?");
        values << *q.powerMax;
    }
    if (q.primaryVoltage) {
        sql += QStringLiteral(" AND u1_value = ?");
        values << *q.primaryVoltage;
    }
    if (!q.allVersions) sql += QStringLiteral(" AND id IN (SELECT max(id) FROM versions GROUP BY order_id)");
    sql += QStringLiteral(" ORDER BY id DESC");

    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    QString error;
    if (!runBound(query, sql, values, error)) return QStringLiteral("档案 %1 读不了：%2").arg(where_.display(), error);
    rows.clear();
    while (query.next()) {
        ArchiveRow r;
        r.id = query.value(0).toLongLong();
        QString* texts[] = {&r.storedAt,  &r.orderId,      &r.filePath, &r.customer, &r.contact,
                            &r.orderDate, &r.deliveryDate, &r.quantity, &r.u1,       &r.windings,
                            &r.p2,        &r.core,         &r.verdict,  &r.rise,     &r.quote};
        for (int i = 0; i < int(std::size(texts)); ++i) *texts[i] = query.value(i + 1).toString();
        r.u1Value = optionalNumber(query.value(16));
        r.p2Value = optionalNumber(query.value(17));
        r.status = statusOfCode(query.value(18).toString()).value_or(VersionStatus::Draft);
        r.revision = query.value(19).toString();
        r.author = query.value(20).toString();
        r.reason = query.value(21).toString();
        if (!query.value(22).isNull()) r.base = query.value(22).toLongLong();
        rows.push_back(std::move(r));
    }
    if (query.lastError().isValid())
        return QStringLiteral("档案 %1 读不了：%2")
            .arg(where_.display(), driverReason(query.lastError(), query.driver()));
    return std::nullopt;
}

Failure OrderArchive::designFile(qint64 versionId, QString& text) {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    QString error;
    if (!runBound(query, QStringLiteral("SELECT design_file FROM versions WHERE id = ?"), {versionId}, error))
        return QStringLiteral("档案 %1 读不了：%2").arg(where_.display(), error);
    if (!query.next()) return QStringLiteral("档案里没有这个版本了（可能已被删除）");
    text = query.value(0).toString();
    return std::nullopt;
}

}  // namespace ei::archive
