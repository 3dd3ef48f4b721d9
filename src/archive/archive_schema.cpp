#include "archive/archive_schema.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "archive/archive_shape.h"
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

// Who stored each version and why, its status and the steps taken on it.
// Versions stored before are drafts of an unrecorded author. An order has at
// most one released version and each revision letter once.
const char* const kVersion3[] = {
    "ALTER TABLE versions ADD COLUMN author TEXT NOT NULL DEFAULT '未记录'",
    "ALTER TABLE versions ADD COLUMN reason TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE versions ADD COLUMN status TEXT NOT NULL DEFAULT 'draft'",
    "ALTER TABLE versions ADD COLUMN revision TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE versions ADD COLUMN base_id {ref}",
    "CREATE UNIQUE INDEX versions_one_release ON versions (order_id) WHERE status = 'released'",
    "CREATE UNIQUE INDEX versions_revisions ON versions (order_id, revision) WHERE revision <> ''",
    "CREATE TABLE version_steps ("
    " version_id {ref} NOT NULL REFERENCES versions (id),"
    " step TEXT NOT NULL, done_by TEXT NOT NULL, done_at TEXT NOT NULL, comment TEXT NOT NULL)",
    "CREATE INDEX version_steps_by_version ON version_steps (version_id)",
};

// SQLite keeps the stored design and every version but a draft as the
// server does (archive_server_rules.cpp): nothing changes them.
const char* const kVersion3Sqlite[] = {
    "CREATE TRIGGER versions_frozen BEFORE UPDATE OF id, order_id, stored_at, file_path, customer, contact,"
    " order_date, delivery_date, quantity, u1, windings, p2, core, verdict, rise, quote, u1_value, p2_value,"
    " search_text, design_file, author, reason, base_id ON versions"
    " BEGIN SELECT RAISE(ABORT, '存档的版本不能修改'); END",
    "CREATE TRIGGER versions_kept BEFORE DELETE ON versions WHEN OLD.status <> 'draft'"
    " BEGIN SELECT RAISE(ABORT, '只有草稿可以删除，其他版本只能作废'); END",
    "CREATE TRIGGER steps_kept BEFORE UPDATE ON version_steps"
    " BEGIN SELECT RAISE(ABORT, '状态的记录不能修改'); END",
};

struct Migration {
    const char* const* begin;
    const char* const* end;
};
const Migration kMigrations[] = {
    {std::begin(kVersion1), std::end(kVersion1)},
    {std::begin(kVersion2), std::end(kVersion2)},
    {std::begin(kVersion3), std::end(kVersion3)},
};
static_assert(std::size(kMigrations) == kSchemaVersion);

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

// The highest version in `table` and how many rows it has; a null value
// when it holds none.
std::optional<QVariant> versionIn(QSqlDatabase& db, Engine engine, const QString& table, QString& error,
                                  qint64* rows = nullptr) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT max(version), count(*) FROM ") + table) || !query.next()) {
        error = failed(query, db, engine);
        return std::nullopt;
    }
    if (rows) *rows = query.value(1).toLongLong();
    return query.value(0);
}

// The user and database of the session, for the grants a message names.
struct Who {
    QString user = QStringLiteral("（当前用户）"), database = QStringLiteral("（这个数据库）");
};

Who whoIsAsking(QSqlDatabase& db) {
    Who who;
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("SELECT current_user, current_database()")) && query.next()) {
        who.user = query.value(0).toString();
        who.database = query.value(1).toString();
    }
    return who;
}

// A schema eicalc that the role may not use: its tables cannot even be seen.
std::optional<QString> refuseWithoutUsage(QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT has_schema_privilege(oid, 'USAGE') FROM pg_catalog.pg_namespace"
                                   " WHERE nspname = '%1'")
                        .arg(QLatin1String(kPostgresSchema))))
        return failed(query, db, Engine::Postgres);
    if (!query.next() || query.value(0).toBool()) return std::nullopt;
    const Who who = whoIsAsking(db);
    return QStringLiteral(
               "用户 %1 没有使用数据库 %2 里存放档案的模式 %3 的权限：请管理员执行 "
               "GRANT eicalc_engineer TO %1（审核人再加 GRANT eicalc_approver TO %1）")
        .arg(who.user, who.database, QLatin1String(kPostgresSchema));
}

// An archive of version 1 left in the schema public by an earlier program:
// only its whole shape and its one version row, nothing else by those names.
SchemaVersion firstArchiveInPublic(QSqlDatabase& db) {
    TableColumns tables;
    if (auto failed = readTables(db, Engine::Postgres, QStringLiteral("public"), tables))
        return {std::nullopt, {}, false, connectionLost(db) ? lostConnection() : *failed};
    if (!holdsFirstArchive(tables)) return {0, {}, false, {}};
    QString error;
    qint64 rows = 0;
    const auto found = versionIn(db, Engine::Postgres, QStringLiteral("public.schema_version"), error, &rows);
    if (!found) return {std::nullopt, {}, false, error};
    if (rows != 1 || found->toInt() != 1) return {0, {}, false, {}};
    return {1, {}, true, {}};
}

// Creates the schema `eicalc` unless it is there: CREATE SCHEMA IF NOT
// EXISTS would ask for the grant even then.
std::optional<QString> createPostgresSchema(QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = '%1'").arg(kPostgresSchema)))
        return failed(query, db, Engine::Postgres);
    if (query.next()) return std::nullopt;
    const Who who = whoIsAsking(db);
    if (query.exec(QStringLiteral("CREATE SCHEMA %1").arg(kPostgresSchema))) return std::nullopt;
    if (query.lastError().nativeErrorCode() != QLatin1String(kInsufficientPrivilege))
        return failed(query, db, Engine::Postgres);
    // The failed statement ended the transaction's use: nothing more is asked.
    return QStringLiteral(
               "用户 %1 不能在数据库 %2 里建立存放档案的模式 %3：请数据库的主人执行 "
               "GRANT CREATE ON DATABASE %2 TO %1（或替它建好：CREATE SCHEMA %3 AUTHORIZATION %1）")
        .arg(who.user, who.database, QLatin1String(kPostgresSchema));
}

std::optional<QString> moveOutOfPublic(QSqlDatabase& db) {
    for (const QString& table : firstArchiveTables()) {
        if (auto failed = execute(
                db, QStringLiteral("ALTER TABLE public.%1 SET SCHEMA %2").arg(table, QLatin1String(kPostgresSchema))))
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
    const bool server = engine == Engine::Postgres;
    if (server) {
        if (auto refused = refuseWithoutUsage(db)) return {std::nullopt, {}, false, *refused};
    }
    TableColumns tables;
    if (auto failed = readTables(db, engine, QLatin1String(kPostgresSchema), tables))
        return {std::nullopt, {}, false, connectionLost(db) ? lostConnection() : *failed};
    if (tables.empty()) return server ? firstArchiveInPublic(db) : SchemaVersion{0, {}, false, {}};
    if (!tables.count(QStringLiteral("schema_version")))
        return {std::nullopt, QStringLiteral("其中是别的表"), false, {}};
    QString error;
    const QString versionTable = server ? QStringLiteral("%1.schema_version").arg(QLatin1String(kPostgresSchema))
                                        : QStringLiteral("schema_version");
    const auto found = versionIn(db, engine, versionTable, error);
    if (!found) return {std::nullopt, {}, false, error};
    if (found->isNull()) return {std::nullopt, QStringLiteral("表 schema_version 是空的"), false, {}};
    const int version = found->toInt();
    if (version < 1)
        return {std::nullopt, QStringLiteral("表 schema_version 的版本 %1 不是本程序写的").arg(version), false, {}};
    if (version > kSchemaVersion) return {version, {}, false, {}};  // refused as newer
    if (auto why = misfit(tables, version)) return {std::nullopt, *why, false, {}};
    return {version, {}, false, {}};
}

std::optional<QString> refuseSchema(int version) {
    if (version <= kSchemaVersion) return std::nullopt;
    return QStringLiteral("档案的格式版本为 %1，比本程序所用的版本 %2 新：请用新版的程序打开它")
        .arg(version)
        .arg(kSchemaVersion);
}

// The tables and their schema_version row are made in one transaction, so
// no crash leaves one without the other.
std::optional<QString> upgradeSchema(QSqlDatabase& db, const ArchiveLocation& where, bool rulesAgain,
                                     const ServerRulesStep& serverRules) {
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
    } else if (*found.version == kSchemaVersion && !rulesAgain) {  // another program was first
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
            if (auto failed = execute(db, forEngine(QString::fromUtf8(*sql), engine))) return fail(*failed);
        }
        if (v + 1 == 3 && engine == Engine::Sqlite) {
            for (const char* sql : kVersion3Sqlite) {
                if (auto failed = execute(db, QString::fromUtf8(sql))) return fail(*failed);
            }
        }
    }
    if (auto failed = execute(db, QStringLiteral("UPDATE schema_version SET version = %1").arg(kSchemaVersion)))
        return fail(*failed);
    if (engine == Engine::Postgres && serverRules) {
        if (auto failed = serverRules(db, rulesAgain)) return fail(*failed);
    }
    if (auto failed = execute(db, QStringLiteral("COMMIT"))) return fail(*failed);
    return std::nullopt;
}

}  // namespace ei::archive
