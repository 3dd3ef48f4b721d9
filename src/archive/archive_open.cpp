// Opening the archive. An SQLite file is checked before anything is written
// (sqlite_open.cpp); on both engines the schema version is read first, a
// newer or foreign schema is refused, an older one upgraded in one
// transaction when it is first written. Reading never creates or upgrades.
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <QVariant>

#include "archive/archive_schema.h"
#include "archive/archive_server_rules.h"
#include "archive/driver_reason.h"
#include "archive/order_archive.h"
#include "archive/server_fault.h"
#include "archive/sqlite_open.h"

namespace ei::archive {

namespace {

constexpr int kBusyTimeoutMs = 10000;

QString uniqueConnection() {
    return QStringLiteral("ei-archive-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// WAL mode stays with the file, so only its first user switches it. The
// switch needs the file to itself and SQLite does not wait for that, so a
// program that meets another one doing the same tries again a little later.
Failure useWriteAheadLog(QSqlDatabase& db) {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QSqlQuery mode(db);
        if (mode.exec(QStringLiteral("PRAGMA journal_mode = WAL")) && mode.next() &&
            mode.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0)
            return std::nullopt;
        if (!mode.lastError().isValid()) return QStringLiteral("文件只能读，不能用 WAL 方式");
        const int code = sqliteCode(mode.lastError());
        const bool busy = code == 5 || code == 6;  // SQLITE_BUSY, SQLITE_LOCKED
        if (!busy || waited.elapsed() > kBusyTimeoutMs) return driverReason(mode.lastError(), Engine::Sqlite);
        QThread::msleep(20);
    }
}

std::optional<QString> usePostgresSchema(QSqlDatabase& db, const char* schema) {
    return execute(db, QStringLiteral("SET search_path TO %1").arg(QLatin1String(schema)));
}

Failure openPostgres(QSqlDatabase& db, const ArchiveLocation& where) {
    db.setDatabaseName(where.database);
    if (!where.host.isEmpty()) db.setHostName(where.host);
    if (!where.user.isEmpty()) db.setUserName(where.user);
    db.setPort(where.port);
    db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    bool opened = false;
    {
        const DriverHush hush;
        opened = db.open();
    }
    if (!opened)
        return QStringLiteral("档案服务器 %1 不接受连接：%2")
            .arg(where.display(), driverReason(db.lastError(), where.engine));
    quietServerNotices(db);
    if (faultPoint() == QLatin1String("open")) endServerSession(db);
    if (auto failed = usePostgresSchema(db, kPostgresSchema))
        return QStringLiteral("档案服务器 %1 读不了：%2").arg(where.display(), *failed);
    return std::nullopt;
}

const char* driverOf(Engine engine) { return engine == Engine::Sqlite ? "QSQLITE" : "QPSQL"; }

QString notOurArchive(const ArchiveLocation& where, const QString& why) {
    return QStringLiteral("档案 %1 已损坏或不是订单档案（%2）；未作任何改动").arg(where.display(), why);
}

// The schema as this program needs it: read, refused, or for writing brought
// up to date. Reading never upgrades: an older archive is read where it is
// (its orders are in the same tables, it only lacks the data sets), and
// `upgradeDue` is set for the first write.
Failure settleSchema(QSqlDatabase& db, const ArchiveLocation& where, Access access, bool& missing, bool& upgradeDue,
                     int& schema) {
    const SchemaVersion found = readSchemaVersion(db, where.engine);
    schema = found.version.value_or(0);
    if (!found.notOurs.isEmpty()) return notOurArchive(where, found.notOurs);
    if (!found.version) return QStringLiteral("档案 %1 读不了：%2").arg(where.display(), found.error);
    if (auto refused = refuseSchema(*found.version)) return refused;
    if (*found.version == 0 && access == Access::Read) {
        missing = true;
        return QStringLiteral("档案 %1 里还没有存档").arg(where.display());
    }
    const bool server = where.engine == Engine::Postgres;
    if (*found.version == kSchemaVersion && !found.inPublic && !(server && access == Access::Upgrade))
        return std::nullopt;
    if (server && access == Access::Write && *found.version > 0) return olderOnServer(where, *found.version);
    if (access == Access::Read) {
        upgradeDue = true;
        if (found.inPublic) {
            if (auto failed = usePostgresSchema(db, "public"))
                return QStringLiteral("档案服务器 %1 读不了：%2").arg(where.display(), *failed);
        }
        return std::nullopt;
    }
    if (auto failed = upgradeSchema(db, where, access == Access::Upgrade, setUpServerRules))
        return QStringLiteral("档案 %1 建立或升级失败：%2").arg(where.display(), *failed);
    schema = kSchemaVersion;
    return std::nullopt;
}

}  // namespace

QString olderOnServer(const ArchiveLocation& where, int version) {
    return QStringLiteral(
               "档案服务器 %1 上的档案是旧的格式（版本 %2，本程序用版本 %3）：请管理员先执行 "
               "eicalc --archive %4 --upgrade，再存档")
        .arg(where.display())
        .arg(version)
        .arg(kSchemaVersion)
        .arg(where.display());
}

OrderArchive::OrderArchive(ArchiveLocation where, QString connection)
    : where_(std::move(where)), connection_(std::move(connection)) {}

OrderArchive::~OrderArchive() {
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

std::unique_ptr<OrderArchive> OrderArchive::open(const ArchiveLocation& where, QString& error, Access access,
                                                 bool* missing) {
    const QString driver = QString::fromLatin1(driverOf(where.engine));
    if (!QSqlDatabase::isDriverAvailable(driver)) {
        error = QStringLiteral("缺少 Qt 的数据库驱动 %1（软件包 %2）")
                    .arg(driver, where.engine == Engine::Sqlite ? QStringLiteral("libqt6sql6-sqlite")
                                                                : QStringLiteral("libqt6sql6-psql"));
        return nullptr;
    }
    quietDriverWarnings();
    std::unique_ptr<OrderArchive> archive(new OrderArchive(where, uniqueConnection()));
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, archive->connection_);
    bool none = false;
    Failure failure;
    SqliteOpen file;
    if (where.engine == Engine::Sqlite) {
        file = openSqlite(db, where, access);
        failure = file.failure;
        none = file.missing;
    } else {
        failure = openPostgres(db, where);
    }
    if (!failure) failure = settleSchema(db, where, access, none, archive->upgradeDue_, archive->schemaVersion_);
    if (where.engine == Engine::Sqlite && !failure && access != Access::Read && !file.readOnly) {
        if (auto failed = useWriteAheadLog(db))
            failure = QStringLiteral("档案文件 %1 写不了：%2").arg(where.display(), *failed);
    }
    if (missing) *missing = none;
    if (failure) {
        error = *failure;
        db.close();
        if (where.engine == Engine::Sqlite) removeCreatedSideFiles(where.path, file.before);
        return nullptr;
    }
    if (where.engine == Engine::Sqlite) {
        if (!file.readOnly) markSound(where.path);  // else checked again: it may become writable
        execute(db, QStringLiteral("PRAGMA foreign_keys = ON"));
    }
    archive->actAs({});
    return archive;
}

Failure OrderArchive::upToDateForWriting() {
    if (!upgradeDue_) return std::nullopt;
    QSqlDatabase db = database();
    const bool server = where_.engine == Engine::Postgres;
    if (server) return olderOnServer(where_, schemaVersion_);
    // The upgrade makes its tables in, and moves an old archive into, eicalc.
    Failure failed = server ? usePostgresSchema(db, kPostgresSchema) : std::nullopt;
    if (!failed) failed = upgradeSchema(db, where_);
    if (failed) {
        if (server && db.isOpen()) usePostgresSchema(db, "public");
        return QStringLiteral("档案 %1 建立或升级失败：%2").arg(where_.display(), *failed);
    }
    upgradeDue_ = false;
    schemaVersion_ = kSchemaVersion;
    actAs(author_);
    return std::nullopt;
}

}  // namespace ei::archive
