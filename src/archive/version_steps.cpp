// Who stored a version and what became of it: the desk's permissions, a
// version's record, the status steps and the removal of drafts. On
// PostgreSQL the server's functions take the steps and check them again
// (archive_server_rules.cpp); on SQLite they are taken here.
#include <pwd.h>
#include <unistd.h>

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "archive/archive_schema.h"
#include "archive/driver_reason.h"
#include "archive/order_archive.h"

namespace ei::archive {

// Tries the environment first, then the password entry of the real user id, and at last the word
// for an unrecorded author, so that a desk without any login name can still be recorded.
QString loginName() {
    for (const char* name : {"USER", "LOGNAME"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) return value;
    }
    // getpwuid gives null when the id has no entry, and its result lies in storage that a later
    // call may overwrite, so the name is copied at once.
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_name)
        return QString::fromLocal8Bit(user->pw_name);
    return unrecordedAuthor();
}

namespace {

QString readFailed(const ArchiveLocation& where, const QString& error) {
    return QStringLiteral("档案 %1 读不了：%2").arg(where.display(), error);
}

}  // namespace

// simplified() trims the ends and turns inner runs of blanks into one space, so "  desk   one " is
// recorded as "desk one". A name of blanks alone counts as none and falls back to the login name.
void OrderArchive::actAs(const QString& author) {
    const QString name = author.simplified();
    author_ = name.isEmpty() ? loginName() : name;
}

Failure OrderArchive::permissions(Permissions& who) {
    if (!server()) {
        // The author is settled on first need. stepOnDesk writes author_ into the step's row and
        // relies on this having run before it, which step() ensures through its refusal check.
        if (author_.isEmpty()) actAs({});
        who = {author_, true, true, false};
        return std::nullopt;
    }
    // The owner of the archive's schema may do everything: it could anyway.
    QSqlQuery query(database());
    QString error;
    // Roles are looked up in pg_roles first because pg_has_role raises an error for a role name
    // that does not exist; this way a missing role simply reads as false. session_user stays the
    // user who logged in, even after SET ROLE.
    const QString sql = QStringLiteral(
        "SELECT session_user,"
        " EXISTS (SELECT 1 FROM pg_roles r WHERE r.rolname = 'eicalc_engineer'"
        "  AND pg_has_role(session_user, r.oid, 'MEMBER')),"
        " EXISTS (SELECT 1 FROM pg_roles r WHERE r.rolname = 'eicalc_approver'"
        "  AND pg_has_role(session_user, r.oid, 'MEMBER')),"
        " EXISTS (SELECT 1 FROM pg_namespace n WHERE n.nspname = 'eicalc'"
        "  AND pg_has_role(session_user, n.nspowner, 'MEMBER'))");
    // When the query itself ran but gave no row, `error` is still empty and the reason is taken
    // from the driver.
    if (!runBound(query, sql, {}, error) || !query.next()) {
        if (error.isEmpty()) error = driverReason(query.lastError(), query.driver());
        return readFailed(where_, error);
    }
    const bool owner = query.value(3).toBool();
    // Approver membership implies engineer, and ownership of the schema implies both, so later
    // checks need not look at the owner separately.
    who = {query.value(0).toString(), owner || query.value(1).toBool() || query.value(2).toBool(),
           owner || query.value(2).toBool(), true};
    return std::nullopt;
}

// Fills `r` from the row in versions and then its steps. `r` is left as it was when the version is
// not found; a failure while reading the steps leaves it partly filled.
Failure OrderArchive::record(qint64 versionId, VersionRecord& r) {
    const bool recorded = schemaVersion_ >= 3;
    QSqlQuery query(database());
    QString error;
    // The values are read by position, so both statements must give the same eight columns in the
    // same order. For a schema before 3 constants take the place of the author, reason, status,
    // revision and base.
    const QString sql = recorded ? QStringLiteral(
                                       "SELECT id, order_id, author, stored_at, reason, status, revision, base_id"
                                       " FROM versions WHERE id = ?")
                                 : QStringLiteral(
                                       "SELECT id, order_id, '未记录', stored_at, '', 'draft', '', NULL"
                                       " FROM versions WHERE id = ?");
    if (!runBound(query, sql, {versionId}, error)) return readFailed(where_, error);
    if (!query.next()) return QStringLiteral("档案里没有版本 %1（--list 的 id 列）").arg(versionId);
    // Clears what an earlier use left behind, above all the steps, which are appended below.
    r = {};
    r.id = query.value(0).toLongLong();
    r.orderId = query.value(1).toString();
    r.author = query.value(2).toString();
    r.storedAt = query.value(3).toString();
    r.reason = query.value(4).toString();
    r.status = statusOfCode(query.value(5).toString()).value_or(VersionStatus::Draft);
    r.revision = query.value(6).toString();
    // A null base must stay none: converted to a number it would become version 0.
    if (!query.value(7).isNull()) r.base = query.value(7).toLongLong();
    if (!recorded) return std::nullopt;
    query.finish();
    // lastStep depends on this order, oldest first. The times sort correctly as text because
    // stepOnDesk writes them in one fixed-width UTC format.
    if (!runBound(query,
                  QStringLiteral("SELECT step, done_by, done_at, comment FROM version_steps WHERE version_id = ?"
                                 " ORDER BY done_at"),
                  {versionId}, error))
        return readFailed(where_, error);
    while (query.next()) {
        const auto step = stepOfCode(query.value(0).toString());
        if (step)
            r.steps.push_back({*step, query.value(1).toString(), query.value(2).toString(), query.value(3).toString()});
    }
    return std::nullopt;
}

// Checks the step, then takes it within one transaction: on the server through a single call of
// take_step, on SQLite through stepOnDesk. The result is none when the step was taken.
Failure OrderArchive::step(qint64 versionId, Step step, const QString& comment) {
    // Only a return needs a comment, and blanks alone do not count as one. The comment is passed
    // on as typed, not trimmed.
    if (step == Step::Return && comment.trimmed().isEmpty()) return QStringLiteral("退回须写明意见");
    // Said as it is when refused; checked again inside the transaction,
    // where another desk's step may have come first.
    auto refusal = [&]() -> Failure {
        // Both are read anew at each call, so the second check judges the status as it stands
        // inside the transaction rather than what the first one saw.
        Permissions who;
        VersionRecord r;
        if (auto failed = permissions(who)) return failed;
        if (auto failed = record(versionId, r)) return failed;
        return stepRefused(r, step, who);
    };
    if (auto refused = refusal()) return refused;
    return writeInOneTransaction([&]() -> Failure {
        if (auto refused = refusal()) return refused;
        if (!server()) return stepOnDesk(versionId, step, comment);
        QSqlQuery query(database());
        QString error;
        if (!runBound(query, QStringLiteral("SELECT eicalc.take_step(?, ?, ?)"), {versionId, stepCode(step), comment},
                      error))
            return error;
        return std::nullopt;
    });
}

// Inside the writing transaction, which on SQLite holds the write lock: no
// other desk releases the same order meanwhile.
Failure OrderArchive::stepOnDesk(qint64 versionId, Step step, const QString& comment) {
    QSqlQuery query(database());
    QString error;
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    const StepRule* rule = nullptr;
    VersionRecord r;
    if (auto failed = record(versionId, r)) return failed;
    rule = stepRule(r.status, step);
    // Without a rule, stepRefused answers at its first test, before it looks at the person, so the
    // permissions made up here do not affect the message.
    if (!rule) return stepRefused(r, step, {author_, true, true, false});
    // Steps other than a release write the same letter back, so a released version that is voided
    // keeps its revision.
    QString revision = r.revision;
    if (step == Step::Release) {
        // Counts every version of the order that ever got a letter, superseded and voided ones
        // included, so no letter is given twice. With A superseded and B released the count is 2,
        // and revisionLetter(3) gives "C".
        if (!runBound(query, QStringLiteral("SELECT count(*) FROM versions WHERE order_id = ? AND revision <> ''"),
                      {r.orderId}, error) ||
            !query.next())
            return error.isEmpty() ? driverReason(query.lastError(), query.driver()) : error;
        revision = revisionLetter(query.value(0).toInt() + 1);
        query.finish();
        // This must come before the version's own update: run afterwards, it would match the
        // version just released and supersede that too.
        if (!runBound(
                query,
                QStringLiteral("UPDATE versions SET status = 'superseded' WHERE order_id = ? AND status = 'released'"),
                {r.orderId}, error))
            return error;
    }
    if (!runBound(query, QStringLiteral("UPDATE versions SET status = ?, revision = ? WHERE id = ?"),
                  {statusCode(rule->to), revision, versionId}, error))
        return error;
    if (!runBound(query,
                  QStringLiteral("INSERT INTO version_steps (version_id, step, done_by, done_at, comment)"
                                 " VALUES (?, ?, ?, ?, ?)"),
                  {versionId, stepCode(step), author_, now, comment}, error))
        return error;
    return std::nullopt;
}

// Removes an order with all its versions, or nothing: every version is checked before the first
// one is removed, so a single version past Draft refuses the whole order.
Failure OrderArchive::removeOrder(const QString& orderId) {
    return writeInOneTransaction([&]() -> Failure {
        QSqlQuery query(database());
        QString error;
        if (!runBound(query, QStringLiteral("SELECT id FROM versions WHERE order_id = ?"), {orderId}, error))
            return error;
        // The ids are gathered and the query finished first, so that no result stays open on
        // versions while its rows are being deleted.
        std::vector<qint64> ids;
        while (query.next()) ids.push_back(query.value(0).toLongLong());
        query.finish();
        Permissions who;
        if (auto failed = permissions(who)) return failed;
        for (const qint64 id : ids) {
            VersionRecord r;
            if (auto failed = record(id, r)) return failed;
            if (auto refused = deleteRefused(r, who)) return refused;
        }
        // Removing the last version already takes the order along; on SQLite the closing call then
        // matches no row and does no harm.
        for (const qint64 id : ids) {
            if (auto failed = removeOnDesk(QStringLiteral("id"), id)) return failed;
        }
        // An order without versions left (an old archive's) goes all the same.
        return removeOnDesk(QStringLiteral("order_id"), orderId);
    });
}

Failure OrderArchive::removeVersion(qint64 versionId) {
    return writeInOneTransaction([&]() -> Failure {
        Permissions who;
        VersionRecord r;
        if (auto failed = permissions(who)) return failed;
        // record() fails both when the version is missing and when it cannot be read. The second
        // query tells them apart: a missing version counts as removed, so repeating a removal
        // succeeds, while a row that is there passes the failure on.
        if (auto failed = record(versionId, r)) {
            QSqlQuery exists(database());
            QString error;
            if (!runBound(exists, QStringLiteral("SELECT 1 FROM versions WHERE id = ?"), {versionId}, error))
                return error;
            return exists.next() ? failed : std::nullopt;  // gone already
        }
        if (auto refused = deleteRefused(r, who)) return refused;
        return removeOnDesk(QStringLiteral("id"), versionId);
    });
}

// Removes the draft of id `key`, or (`column` order_id) an order left
// without versions; the order goes with its last version.
Failure OrderArchive::removeOnDesk(const QString& column, const QVariant& key) {
    QSqlQuery query(database());
    QString error;
    if (server()) {
        const QString sql = column == QLatin1String("id") ? QStringLiteral("SELECT eicalc.delete_version(?)")
                                                          : QStringLiteral("SELECT eicalc.delete_empty_order(?)");
        if (!runBound(query, sql, {key}, error)) return error;
        return std::nullopt;
    }
    QString orderId = key.toString();
    if (column == QLatin1String("id")) {
        // The order's id must be fetched before the deletion, since the version's row is what
        // leads to it.
        if (!runBound(query, QStringLiteral("SELECT order_id FROM versions WHERE id = ?"), {key}, error)) return error;
        if (!query.next()) return std::nullopt;
        orderId = query.value(0).toString();
        query.finish();
        // The status is tested again in the statement itself, so a row not stored as 'draft'
        // stays, and the NOT EXISTS below then keeps its order as well.
        if (!runBound(query, QStringLiteral("DELETE FROM versions WHERE id = ? AND status = 'draft'"), {key}, error))
            return error;
    }
    // The order goes only when no version refers to it any more. The id is bound twice, once for
    // each placeholder.
    if (!runBound(query,
                  QStringLiteral("DELETE FROM orders WHERE order_id = ?"
                                 " AND NOT EXISTS (SELECT 1 FROM versions WHERE order_id = ?)"),
                  {orderId, orderId}, error))
        return error;
    return std::nullopt;
}

}  // namespace ei::archive
