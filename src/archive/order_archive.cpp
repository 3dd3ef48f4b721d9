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
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    return writeInOneTransaction([&]() -> Failure {
        QString error;
        {
            QSqlQuery order(db);
            if (!runBound(order,
                          QStringLiteral("INSERT INTO orders (order_id, first_stored) VALUES (?, ?)"
                                         " ON CONFLICT (order_id) DO NOTHING"),
                          {e.orderId, now}, error))
                return error;
        }
        QSqlQuery version(db);
        const QString sql = QStringLiteral(
            "INSERT INTO versions (order_id, stored_at, file_path, customer, contact, order_date,"
            " delivery_date, quantity, u1, windings, p2, core, verdict, rise, quote, u1_value, p2_value,"
            " search_text, design_file) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
            " RETURNING id");
        if (!runBound(version, sql,
                      {e.orderId, now, e.filePath, e.customer, e.contact, e.orderDate, e.deliveryDate, e.quantity, e.u1,
                       e.windings, e.p2, e.core, e.verdict, e.rise, e.quote, nullable(e.u1Value), nullable(e.p2Value),
                       e.searchText, e.designFile},
                      error))
            return error;
        if (!version.next()) return driverReason(version.lastError(), version.driver());
        if (versionId) *versionId = version.value(0).toLongLong();
        version.finish();
        const QString fault = faultPoint();
        if (fault == QLatin1String("store")) return QStringLiteral("测试故障点");
        if (fault == QLatin1String("disconnect") && where_.engine == Engine::Postgres) endServerSession(db);
        return std::nullopt;
    });
}

Failure OrderArchive::list(const ArchiveQuery& q, std::vector<ArchiveRow>& rows) {
    QString sql = QStringLiteral("SELECT %1 FROM versions WHERE 1 = 1").arg(QLatin1String(kColumns));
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

Failure OrderArchive::removeOrder(const QString& orderId) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    return writeInOneTransaction([&]() -> Failure {
        QString error;
        QSqlQuery query(db);
        if (!runBound(query, QStringLiteral("DELETE FROM versions WHERE order_id = ?"), {orderId}, error)) return error;
        if (!runBound(query, QStringLiteral("DELETE FROM orders WHERE order_id = ?"), {orderId}, error)) return error;
        return std::nullopt;
    });
}

Failure OrderArchive::removeVersion(qint64 versionId) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    return writeInOneTransaction([&]() -> Failure {
        QString error;
        QSqlQuery query(db);
        if (!runBound(query, QStringLiteral("SELECT order_id FROM versions WHERE id = ?"), {versionId}, error))
            return error;
        if (!query.next()) return std::nullopt;
        const QString orderId = query.value(0).toString();
        query.finish();
        if (!runBound(query, QStringLiteral("DELETE FROM versions WHERE id = ?"), {versionId}, error)) return error;
        // The order goes with its last version.
        if (!runBound(query,
                      QStringLiteral("DELETE FROM orders WHERE order_id = ?"
                                     " AND NOT EXISTS (SELECT 1 FROM versions WHERE order_id = ?)"),
                      {orderId, orderId}, error))
            return error;
        return std::nullopt;
    });
}

}  // namespace ei::archive
