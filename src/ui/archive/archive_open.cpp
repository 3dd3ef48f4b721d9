// Opening the archive. An SQLite file is looked at read-only first (its
// header, PRAGMA quick_check, the schema version); only a sound file of a
// schema this program knows is opened for writing, and only then are WAL
// mode and the busy timeout set.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <QVariant>

#include "archive/archive_schema.h"
#include "archive/order_archive.h"

namespace ei::archive {

namespace {

constexpr int kBusyTimeoutMs = 10000;
constexpr char kSqliteMagic[] = "SQLite format 3";  // and its terminating zero: 16 bytes

QString damaged(const ArchiveLocation& where, const QString& why) {
    return QStringLiteral("档案文件 %1 已损坏或不是订单档案（%2）；文件未作任何改动").arg(where.display(), why);
}

// Qt keeps connections in one table by name, and adding a name twice replaces the first, so each
// connection gets a fresh UUID.
QString uniqueConnection() {
    return QStringLiteral("ei-archive-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Every check that does not write: the file is opened read-only.
Failure checkSqliteFile(const ArchiveLocation& where) {
    QFile file(where.path);
    if (!file.exists()) return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("档案文件 %1 读不了：%2").arg(where.display(), file.errorString());
    if (file.size() == 0) return std::nullopt;  // a new database, not yet written
    // An SQLite header is 100 bytes long, so a shorter file cannot be a written database. The
    // magic is compared over 16 bytes, with the zero that sizeof counts.
    const QByteArray head = file.read(100);
    if (head.size() < 100 || !head.startsWith(QByteArray(kSqliteMagic, sizeof kSqliteMagic)))
        return damaged(where, QStringLiteral("文件头不是 SQLite 数据库"));
    file.close();

    const QString name = uniqueConnection();
    Failure failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(where.path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
        if (!db.open()) {
            failure = QStringLiteral("档案文件 %1 打不开：%2").arg(where.display(), db.lastError().text());
        } else {
            QSqlQuery check(db);
            QStringList problems;
            if (!check.exec(QStringLiteral("PRAGMA quick_check"))) problems << check.lastError().text();
            // A sound file gives the single row "ok"; other rows name problems, of which the first
            // is reported. If exec failed, next() returns false at once and the driver's message
            // is the only entry.
            while (check.next()) {
                if (check.value(0).toString() != QLatin1String("ok")) problems << check.value(0).toString();
            }
            check.finish();
            if (!problems.isEmpty()) {
                failure = damaged(where, problems.first());
            } else {
                const SchemaVersion found = readSchemaVersion(db, Engine::Sqlite);
                // The order of the tests matters: a file with only foreign tables reads as version
                // 0, which refuseSchema would accept.
                if (!found.version) failure = damaged(where, found.error);
                else if (found.foreignTables) failure = damaged(where, QStringLiteral("其中是别的表"));
                else if (auto refused = refuseSchema(*found.version)) failure = *refused;
            }
            db.close();
        }
    }
    // The block above has destroyed db and check, as Qt requires: a connection must not be removed
    // while a handle or a query still uses it.
    QSqlDatabase::removeDatabase(name);
    return failure;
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
        // No error but no WAL either: the switch was declined, so the loop ends without a retry.
        if (!mode.lastError().isValid()) return QStringLiteral("文件只能读，不能用 WAL 方式");
        const QString code = mode.lastError().nativeErrorCode();
        const bool busy = code == QLatin1String("5") || code == QLatin1String("6");  // SQLITE_BUSY, SQLITE_LOCKED
        // Other errors end the loop at once; a busy file is tried again after 20 ms until more
        // than 10000 ms have passed, some 500 tries at most.
        if (!busy || waited.elapsed() > kBusyTimeoutMs) return mode.lastError().text();
        QThread::msleep(20);
    }
}

// The check uses a connection of its own, closed before this one opens. A path with no file passes
// it; the folder is then made and SQLite creates the file.
Failure openSqlite(QSqlDatabase& db, const ArchiveLocation& where) {
    if (auto refused = checkSqliteFile(where)) return refused;
    const QString folder = QFileInfo(where.path).absolutePath();
    if (!QDir().mkpath(folder)) return QStringLiteral("档案的文件夹 %1 建不了").arg(QDir::toNativeSeparators(folder));
    db.setDatabaseName(where.path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!db.open()) return QStringLiteral("档案文件 %1 打不开：%2").arg(where.display(), db.lastError().text());
    if (auto failed = useWriteAheadLog(db))
        return QStringLiteral("档案文件 %1 写不了：%2").arg(where.display(), *failed);
    return std::nullopt;
}

Failure openPostgres(QSqlDatabase& db, const ArchiveLocation& where) {
    db.setDatabaseName(where.database);
    if (!where.host.isEmpty()) db.setHostName(where.host);
    if (!where.user.isEmpty()) db.setUserName(where.user);
    db.setPort(where.port);
    db.setConnectOptions(QStringLiteral("connect_timeout=10"));
    if (!db.open())
        return QStringLiteral("档案服务器 %1 不接受连接：%2").arg(where.display(), db.lastError().text().simplified());
    return std::nullopt;
}

const char* driverOf(Engine engine) { return engine == Engine::Sqlite ? "QSQLITE" : "QPSQL"; }

}  // namespace

OrderArchive::OrderArchive(ArchiveLocation where, QString connection)
    : where_(std::move(where)), connection_(std::move(connection)) {}

OrderArchive::~OrderArchive() {
    // The false keeps database() from opening the connection again, and the temporary handle dies
    // at the end of its statement, so removeDatabase meets no handle from here.
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

// On failure the result is null and error is set; on success error is left as it was. A new file
// reads as version 0 and is taken to kSchemaVersion before it is returned.
std::unique_ptr<OrderArchive> OrderArchive::open(const ArchiveLocation& where, QString& error) {
    const QString driver = QString::fromLatin1(driverOf(where.engine));
    if (!QSqlDatabase::isDriverAvailable(driver)) {
        error = QStringLiteral("缺少 Qt 的数据库驱动 %1（软件包 %2）")
                    .arg(driver, where.engine == Engine::Sqlite ? QStringLiteral("libqt6sql6-sqlite")
                                                                : QStringLiteral("libqt6sql6-psql"));
        return nullptr;
    }
    // The constructor only stores its arguments. With the object held from here on, each later
    // return, failed or not, leaves closing the connection to a destructor.
    std::unique_ptr<OrderArchive> archive(new OrderArchive(where, uniqueConnection()));
    // Declared after archive and so destroyed before it, which lets the destructor remove the
    // connection with no handle left.
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, archive->connection_);
    Failure failure = where.engine == Engine::Sqlite ? openSqlite(db, where) : openPostgres(db, where);
    if (!failure) {
        const SchemaVersion found = readSchemaVersion(db, where.engine);
        if (!found.version) failure = QStringLiteral("档案 %1 读不了：%2").arg(where.display(), found.error);
        else if (auto refused = refuseSchema(*found.version)) failure = *refused;
        else if (*found.version < kSchemaVersion) {
            if (auto failed = upgradeSchema(db, where.engine))
                failure = QStringLiteral("档案 %1 建立或升级失败：%2").arg(where.display(), *failed);
        }
    }
    // SQLite keeps this setting per connection and ignores it inside a transaction, so it is set
    // at each opening and after upgradeSchema has ended its own.
    if (where.engine == Engine::Sqlite && !failure) execute(db, QStringLiteral("PRAGMA foreign_keys = ON"));
    if (failure) {
        error = *failure;
        return nullptr;
    }
    return archive;
}

}  // namespace ei::archive
