#include "archive/sqlite_open.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <cerrno>

#include "archive/driver_reason.h"
#include "files/system_reason.h"

namespace ei::archive {

namespace {

using Engine = ArchiveLocation::Engine;

constexpr int kBusyTimeoutMs = 10000;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteCantOpen = 14;

QMutex soundFilesLock;
QSet<QString> soundFiles;  // canonical paths found sound by this process

QString canonical(const QString& path) {
    const QString found = QFileInfo(path).canonicalFilePath();
    return found.isEmpty() ? path : found;
}

bool knownSound(const QString& path) {
    QMutexLocker locker(&soundFilesLock);
    return soundFiles.contains(canonical(path));
}

// By stat alone: opening a FIFO would wait for a writer, and a device is no file.
Failure refuseOddFile(const ArchiveLocation& where) {
    struct stat st {};
    if (::stat(where.path.toLocal8Bit().constData(), &st) != 0) {
        if (errno == ENOENT) return std::nullopt;
        return QStringLiteral("档案文件 %1 读不了：%2")
            .arg(where.display(), QString::fromStdString(systemReason(errno)));
    }
    if (S_ISREG(st.st_mode)) return std::nullopt;
    const QString kind = S_ISDIR(st.st_mode)    ? QStringLiteral("文件夹")
                         : S_ISFIFO(st.st_mode) ? QStringLiteral("FIFO（命名管道）")
                         : S_ISSOCK(st.st_mode) ? QStringLiteral("套接字")
                                                : QStringLiteral("设备");
    return QStringLiteral("档案 %1 是一个%2，不是普通文件：档案只能是一个普通的 SQLite 文件，没有打开它")
        .arg(where.display(), kind);
}

SideFiles sideFilesOf(const QString& path) {
    return {QFileInfo::exists(path + QStringLiteral("-wal")), QFileInfo::exists(path + QStringLiteral("-shm")),
            QFileInfo::exists(path + QStringLiteral("-journal"))};
}

QString damaged(const ArchiveLocation& where, const QString& why) {
    return QStringLiteral("档案文件 %1 已损坏或不是订单档案（%2）；文件未作任何改动").arg(where.display(), why);
}

// The first read lets SQLite recover a hot journal or WAL; then every page
// and index is checked.
struct Check {
    Failure failure;
    int code = 0;  // SQLite's, when the check itself failed
};

Check checkIntegrity(QSqlDatabase& db, const ArchiveLocation& where) {
    QSqlQuery check(db);
    check.setForwardOnly(true);
    if (!check.exec(QStringLiteral("PRAGMA integrity_check"))) {
        const QSqlError error = check.lastError();
        if (isSqliteDamage(error)) return {damaged(where, driverReason(error, Engine::Sqlite)), 0};
        return {QStringLiteral("档案文件 %1 读不了：%2").arg(where.display(), driverReason(error, Engine::Sqlite)),
                sqliteCode(error)};
    }
    QStringList problems;
    while (check.next()) {
        if (check.value(0).toString() != QLatin1String("ok")) problems << check.value(0).toString();
    }
    if (check.lastError().isValid() && isSqliteDamage(check.lastError()))
        problems << driverReason(check.lastError(), Engine::Sqlite);
    if (!problems.isEmpty()) return {damaged(where, problems.first()), 0};
    return {};
}

enum class Mode { ReadWrite, ReadOnly, Immutable };

void connectTo(QSqlDatabase& db, const QString& path, Mode mode) {
    db.close();
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
    if (mode != Mode::ReadWrite) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    if (mode == Mode::Immutable) {
        // No log can be made beside it, and none is there to read.
        QUrl url = QUrl::fromLocalFile(path);
        url.setQuery(QStringLiteral("immutable=1"));
        db.setDatabaseName(url.toString(QUrl::FullyEncoded));
        options += QStringLiteral(";QSQLITE_OPEN_URI");
    } else {
        db.setDatabaseName(path);
    }
    db.setConnectOptions(options);
}

Check checkReadOnly(QSqlDatabase& db, const ArchiveLocation& where, Mode mode) {
    connectTo(db, where.path, mode);
    if (!db.open()) return {driverReason(db.lastError(), Engine::Sqlite), sqliteCode(db.lastError())};
    return checkIntegrity(db, where);
}

// The file or its folder cannot be written: the file is read as it stands.
Check checkUnwritable(QSqlDatabase& db, const ArchiveLocation& where, Access access) {
    Check check = checkReadOnly(db, where, Mode::ReadOnly);
    const QFileInfo wal(where.path + QStringLiteral("-wal"));
    if (check.code == kSqliteCantOpen && (!wal.exists() || wal.size() == 0))
        check = checkReadOnly(db, where, Mode::Immutable);
    if (check.code == kSqliteReadOnly)
        return {QStringLiteral("档案文件 %1 上次没有写完（程序被中断），要先恢复才能用；"
                               "但它或它所在的文件夹只能读，恢复不了：没有写入任何东西")
                    .arg(where.display()),
                check.code};
    if (check.code == kSqliteCantOpen)
        return {QStringLiteral("档案文件 %1 所在的文件夹只能读，它的日志 %2-wal 旁边又缺少 -shm：读不了，"
                               "没有写入任何东西")
                    .arg(where.display(), QFileInfo(where.path).fileName()),
                check.code};
    if (!check.failure && access != Access::Read)
        return {QStringLiteral("档案文件 %1 只能读：它或它所在的文件夹不让写，没有写入任何东西").arg(where.display()),
                0};
    return check;
}

}  // namespace

void markSound(const QString& path) {
    QMutexLocker locker(&soundFilesLock);
    soundFiles.insert(canonical(path));
}

void removeCreatedSideFiles(const QString& path, const SideFiles& before) {
    const QString wal = path + QStringLiteral("-wal");
    if (!before.wal && QFileInfo::exists(wal) && QFileInfo(wal).size() == 0) QFile::remove(wal);
    if (!before.shm && !QFileInfo::exists(wal)) QFile::remove(path + QStringLiteral("-shm"));
    const QString journal = path + QStringLiteral("-journal");
    if (!before.journal && QFileInfo::exists(journal) && QFileInfo(journal).size() == 0) QFile::remove(journal);
}

SqliteOpen openSqlite(QSqlDatabase& db, const ArchiveLocation& where, Access access) {
    SqliteOpen opened;
    if ((opened.failure = refuseOddFile(where))) return opened;
    const QFileInfo file(where.path);
    const bool fresh = !file.exists() || file.size() == 0;
    if (fresh && access == Access::Read) {
        opened.missing = true;
        opened.failure = QStringLiteral("档案文件 %1 还不存在：还没有存档").arg(where.display());
        return opened;
    }
    if (!file.exists() && !QDir().mkpath(file.absolutePath())) {
        opened.failure = QStringLiteral("档案的文件夹 %1 建不了").arg(QDir::toNativeSeparators(file.absolutePath()));
        return opened;
    }
    opened.before = sideFilesOf(where.path);
    connectTo(db, where.path, Mode::ReadWrite);
    if (!db.open()) {
        opened.failure =
            QStringLiteral("档案文件 %1 打不开：%2").arg(where.display(), driverReason(db.lastError(), Engine::Sqlite));
        return opened;
    }
    if (fresh || knownSound(where.path)) return opened;

    Check check = checkIntegrity(db, where);
    if (check.code == kSqliteReadOnly || check.code == kSqliteCantOpen) {
        opened.readOnly = true;
        check = checkUnwritable(db, where, access);
    }
    opened.failure = check.failure;
    return opened;
}

}  // namespace ei::archive
