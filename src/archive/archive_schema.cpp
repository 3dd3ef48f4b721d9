#include "archive/archive_schema.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "archive/driver_reason.h"

namespace ei::archive {

namespace {

// The statements that take the schema from version i to i + 1. "{id}",
// "{ref}" (a column naming an id) and "{real}" stand for the engine's own
// column types.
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
// The team's data sets: every version a whole snapshot of its CSV files, so
// that what is loaded passes the same checks as an import, and a file added
// later needs no new column.
const char* const kVersion2[] = {
    "CREATE TABLE data_sets (name TEXT PRIMARY KEY, first_saved TEXT NOT NULL)",
    "CREATE TABLE data_set_versions ("
    " id {id},"
    " name TEXT NOT NULL REFERENCES data_sets (name),"
    " version INTEGER NOT NULL, saved_at TEXT NOT NULL, note TEXT NOT NULL,"
    " valid_from TEXT NOT NULL, based_on INTEGER NOT NULL,"
    " UNIQUE (name, version))",
    "CREATE TABLE data_set_files ("
    " version_id {ref} NOT NULL REFERENCES data_set_versions (id),"
    " file_name TEXT NOT NULL, text TEXT NOT NULL,"
    " PRIMARY KEY (version_id, file_name))",
};

struct Migration {
    const char* const* begin;
    const char* const* end;
};
const Migration kMigrations[] = {
    {std::begin(kVersion1), std::end(kVersion1)},
    {std::begin(kVersion2), std::end(kVersion2)},
};
static_assert(std::size(kMigrations) == kSchemaVersion);

// The tables of an archive, moved together; those of a later version may
// be missing.
const char* const kArchiveTables[] = {"schema_version",    "orders",        "versions", "data_sets",
                                      "data_set_versions", "data_set_files"};

constexpr char kInsufficientPrivilege[] = "42501";

QString forEngine(QString sql, Engine engine) {
    const bool pg = engine == Engine::Postgres;
    sql.replace(QLatin1String("{id}"), pg ? QLatin1String("BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY")
                                          : QLatin1String("INTEGER PRIMARY KEY AUTOINCREMENT"));
    sql.replace(QLatin1String("{ref}"), pg ? QLatin1String("BIGINT") : QLatin1String("INTEGER"));
    sql.replace(QLatin1String("{real}"), pg ? QLatin1String("DOUBLE PRECISION") : QLatin1String("REAL"));
    return sql;
}

QString failed(const QSqlQuery& query, const QSqlDatabase& db, Engine engine) {
    if (connectionLost(db)) return lostConnection();
    return driverReason(query.lastError(), engine);
}

// The highest version in `table`, or a null value when it holds none.
std::optional<QVariant> versionIn(QSqlDatabase& db, Engine engine, const QString& table, QString& error) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT max(version) FROM ") + table) || !query.next()) {
        error = failed(query, db, engine);
        return std::nullopt;
    }
    return query.value(0);
}

bool postgresHasTable(QSqlDatabase& db, const char* schema, const char* table) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT 1 FROM information_schema.tables WHERE table_schema = ? AND table_name = ?"));
    query.addBindValue(QLatin1String(schema));
    query.addBindValue(QLatin1String(table));
    return query.exec() && query.next();
}

// Creates the schema `eicalc` unless it is there: CREATE SCHEMA IF NOT
// EXISTS would ask for the grant even then.
std::optional<QString> createPostgresSchema(QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = '%1'").arg(kPostgresSchema)))
        return failed(query, db, Engine::Postgres);
    if (query.next()) return std::nullopt;
    if (query.exec(QStringLiteral("CREATE SCHEMA %1").arg(kPostgresSchema))) return std::nullopt;
    if (query.lastError().nativeErrorCode() != QLatin1String(kInsufficientPrivilege))
        return failed(query, db, Engine::Postgres);
    QSqlQuery who(db);
    QString user = QStringLiteral("（当前用户）"), database = QStringLiteral("（这个数据库）");
    rollback(db);  // the failed statement ended the transaction's use
    if (who.exec(QStringLiteral("SELECT current_user, current_database()")) && who.next()) {
        user = who.value(0).toString();
        database = who.value(1).toString();
    }
    return QStringLiteral(
               "用户 %1 不能在数据库 %2 里建立存放档案的模式 %3：请数据库的主人执行 "
               "GRANT CREATE ON DATABASE %2 TO %1（或替它建好：CREATE SCHEMA %3 AUTHORIZATION %1）")
        .arg(user, database, QLatin1String(kPostgresSchema));
}

std::optional<QString> moveOutOfPublic(QSqlDatabase& db) {
    for (const char* table : kArchiveTables) {
        if (!postgresHasTable(db, "public", table)) continue;
        if (auto failed = execute(db, QStringLiteral("ALTER TABLE public.%1 SET SCHEMA %2")
                                          .arg(QLatin1String(table), QLatin1String(kPostgresSchema))))
            return failed;
    }
    return std::nullopt;
}

}  // namespace

bool connectionLost(const QSqlDatabase& db) { return !db.isOpen(); }

QString lostConnection() { return QStringLiteral("与档案服务器的连接断了"); }

std::optional<QString> execute(QSqlDatabase& db, const QString& sql) {
    if (connectionLost(db)) return lostConnection();
    QSqlQuery query(db);
    if (query.exec(sql)) return std::nullopt;
    if (connectionLost(db)) return lostConnection();
    return driverReason(query.lastError(), db.driver());
}

bool runBound(QSqlQuery& query, const QString& sql, const QVariantList& values, QString& error) {
    if (!query.driver() || !query.driver()->isOpen()) {
        error = lostConnection();
        return false;
    }
    if (!query.prepare(sql)) {
        error = driverReason(query.lastError(), query.driver());
        return false;
    }
    for (const QVariant& v : values) {
        const bool nullText = v.typeId() == QMetaType::QString && v.toString().isNull();
        query.addBindValue(nullText ? QVariant(QStringLiteral("")) : v);
    }
    if (query.exec()) return true;
    error = driverReason(query.lastError(), query.driver());
    return false;
}

std::optional<QString> beginWrite(QSqlDatabase& db, Engine engine) {
    return execute(db, engine == Engine::Sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
}

bool rollback(QSqlDatabase& db) { return !execute(db, QStringLiteral("ROLLBACK")); }

SchemaVersion readSchemaVersion(QSqlDatabase& db, Engine engine) {
    if (connectionLost(db)) return {std::nullopt, {}, false, lostConnection()};
    QSqlQuery query(db);
    const QString tables =
        engine == Engine::Sqlite
            ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")
            : QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = '%1'")
                  .arg(kPostgresSchema);
    if (!query.exec(tables)) return {std::nullopt, {}, false, failed(query, db, engine)};
    bool any = false, versioned = false;
    while (query.next()) {
        any = true;
        versioned = versioned || query.value(0).toString() == QLatin1String("schema_version");
    }
    QString error;
    if (!versioned) {
        if (any) return {std::nullopt, QStringLiteral("其中是别的表"), false, {}};
        // An archive of an earlier program, in the schema public.
        if (engine == Engine::Postgres && postgresHasTable(db, "public", "schema_version")) {
            const auto found = versionIn(db, engine, QStringLiteral("public.schema_version"), error);
            if (!found) return {std::nullopt, {}, false, error};
            if (!found->isNull()) return {found->toInt(), {}, true, {}};
        }
        return {0, {}, false, {}};
    }
    const auto found = versionIn(db, engine, QStringLiteral("schema_version"), error);
    if (!found) return {std::nullopt, {}, false, error};
    if (found->isNull()) return {std::nullopt, QStringLiteral("表 schema_version 是空的"), false, {}};
    return {found->toInt(), {}, false, {}};
}

std::optional<QString> refuseSchema(int version) {
    if (version <= kSchemaVersion) return std::nullopt;
    return QStringLiteral("档案的格式版本为 %1，比本程序所用的版本 %2 新：请用新版的程序打开它")
        .arg(version)
        .arg(kSchemaVersion);
}

// The tables and their schema_version row are made in one transaction, so
// no crash leaves one without the other.
std::optional<QString> upgradeSchema(QSqlDatabase& db, const ArchiveLocation& where) {
    const Engine engine = where.engine;
    if (auto failed = beginWrite(db, engine)) return failed;
    auto fail = [&](QString message) -> std::optional<QString> {
        rollback(db);
        return message;
    };
    if (engine == Engine::Postgres) {
        // Serialises the first use by several desktops at once.
        if (auto failed = execute(db, QStringLiteral("SELECT pg_advisory_xact_lock(2043117001)"))) return fail(*failed);
        if (auto failed = createPostgresSchema(db)) return fail(*failed);
    }
    const SchemaVersion found = readSchemaVersion(db, engine);
    if (!found.version) return fail(found.notOurs.isEmpty() ? found.error : found.notOurs);
    if (auto refused = refuseSchema(*found.version)) return fail(*refused);
    if (found.inPublic) {
        if (auto failed = moveOutOfPublic(db)) return fail(*failed);
    } else if (*found.version == kSchemaVersion) {  // another program was first
        rollback(db);
        return std::nullopt;
    }
    if (*found.version == 0) {
        if (auto failed = execute(db, QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)")))
            return fail(*failed);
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
    if (auto failed = execute(db, QStringLiteral("COMMIT"))) return fail(*failed);
    return std::nullopt;
}

}  // namespace ei::archive
