/*
 * Creates the archive's tables and moves them from one schema version to the next, on SQLite and
 * PostgreSQL alike. readSchemaVersion tells what a database holds, refuseSchema turns down a
 * version above kSchemaVersion, and upgradeSchema repeats both inside a write transaction before
 * it runs the steps in kMigrations. The new tables and the new version number become visible to
 * others together, at the COMMIT. Functions that return an optional text return nothing on
 * success.
 */
#include "archive/archive_schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace ei::archive {

namespace {

// The statements that take the schema from version i to i + 1. "{id}" and
// "{real}" stand for the engine's own column types.
const char* const kVersion1[] = {
    "CREATE TABLE orders (order_id TEXT PRIMARY KEY, first_stored TEXT NOT NULL)",
    "CREATE TABLE versions ("
    " id {id},"
    " order_id TEXT NOT NULL REFERENCES orders (order_id),"
    " stored_at TEXT NOT NULL, file_path TEXT NOT NULL,"
    " customer TEXT NOT NULL, contact TEXT NOT NULL, order_date TEXT NOT NULL,"
    " delivery_date TEXT NOT NULL, quantity TEXT NOT NULL,"
    " u1 TEXT NOT NULL, windings TEXT NOT NULL, p2 TEXT NOT NULL, core TEXT NOT NULL,"
    " verdict TEXT NOT NULL, rise TEXT NOT NULL, quote TEXT NOT NULL,"
    " u1_value {real}, p2_value {real},"
    " search_text TEXT NOT NULL, design_file TEXT NOT NULL)",
    "CREATE INDEX versions_by_order ON versions (order_id, id)",
};

struct Migration {
    const char* const* begin;
    const char* const* end;
};
// Entry v leads from version v to v + 1: a database at version 0 runs entry 0, the three
// statements of kVersion1.
const Migration kMigrations[] = {{std::begin(kVersion1), std::end(kVersion1)}};
// Raising kSchemaVersion without adding a step fails to compile, since upgradeSchema indexes
// kMigrations up to kSchemaVersion - 1.
static_assert(std::size(kMigrations) == kSchemaVersion);

QString forEngine(QString sql, Engine engine) {
    const bool pg = engine == Engine::Postgres;
    sql.replace(QLatin1String("{id}"), pg ? QLatin1String("BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY")
                                          : QLatin1String("INTEGER PRIMARY KEY AUTOINCREMENT"));
    sql.replace(QLatin1String("{real}"), pg ? QLatin1String("DOUBLE PRECISION") : QLatin1String("REAL"));
    return sql;
}

}  // namespace

std::optional<QString> execute(QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    if (query.exec(sql)) return std::nullopt;
    return query.lastError().text();
}

std::optional<QString> beginWrite(QSqlDatabase& db, Engine engine) {
    return execute(db, engine == Engine::Sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
}

bool rollback(QSqlDatabase& db) { return !execute(db, QStringLiteral("ROLLBACK")); }

SchemaVersion readSchemaVersion(QSqlDatabase& db, Engine engine) {
    QSqlQuery query(db);
    // AUTOINCREMENT makes SQLite keep a table sqlite_sequence; the filter leaves such internal
    // tables out, so they do not count as foreign.
    const QString tables =
        engine == Engine::Sqlite
            ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")
            : QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema()");
    if (!query.exec(tables)) return {std::nullopt, false, query.lastError().text()};
    bool any = false, versioned = false;
    while (query.next()) {
        any = true;
        versioned = versioned || query.value(0).toString() == QLatin1String("schema_version");
    }
    // No schema_version table means version 0; any then tells an empty database from one that
    // holds other tables.
    if (!versioned) return {0, any, {}};
    if (!query.exec(QStringLiteral("SELECT max(version) FROM schema_version")) || !query.next())
        return {std::nullopt, false, query.lastError().text()};
    return {query.value(0).isNull() ? 0 : query.value(0).toInt(), false, {}};
}

std::optional<QString> refuseSchema(int version) {
    if (version <= kSchemaVersion) return std::nullopt;
    return QStringLiteral("档案的格式版本为 %1，比本程序所用的版本 %2 新：请用新版的程序打开它")
        .arg(version)
        .arg(kSchemaVersion);
}

std::optional<QString> upgradeSchema(QSqlDatabase& db, Engine engine) {
    if (auto failed = beginWrite(db, engine)) return failed;
    // The result of the rollback is dropped on purpose: the caller gets the message of the first
    // failure, not of the cleanup.
    auto fail = [&](QString message) -> std::optional<QString> {
        rollback(db);
        return message;
    };
    if (engine == Engine::Postgres) {
        // Serialises the first use by several desktops at once.
        if (auto failed = execute(db, QStringLiteral("SELECT pg_advisory_xact_lock(2043117001)"))) return fail(*failed);
    }
    // Read under the lock: a program that had to wait now sees the tables the first one committed
    // and does not create them again.
    const SchemaVersion found = readSchemaVersion(db, engine);
    if (!found.version) return fail(found.error);
    if (auto refused = refuseSchema(*found.version)) return fail(*refused);
    if (*found.version == kSchemaVersion) {  // another program was first
        // Nothing has been written yet; the rollback just ends the transaction and frees the lock.
        rollback(db);
        return std::nullopt;
    }
    if (*found.version == 0) {
        if (auto failed = execute(db, QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)")))
            return fail(*failed);
        // The UPDATE below changes a row and would not add one, so the row must exist first.
        if (auto failed = execute(db, QStringLiteral("INSERT INTO schema_version (version) VALUES (0)")))
            return fail(*failed);
    }
    for (int v = *found.version; v < kSchemaVersion; ++v) {
        for (auto sql = kMigrations[v].begin; sql != kMigrations[v].end; ++sql) {
            if (auto failed = execute(db, forEngine(QString::fromLatin1(*sql), engine))) return fail(*failed);
        }
    }
    if (auto failed = execute(db, QStringLiteral("UPDATE schema_version SET version = %1").arg(kSchemaVersion)))
        return fail(*failed);
    // Both engines can roll back CREATE TABLE, so a statement that fails before this line leaves
    // the old schema whole.
    if (auto failed = execute(db, QStringLiteral("COMMIT"))) return fail(*failed);
    return std::nullopt;
}

}  // namespace ei::archive
