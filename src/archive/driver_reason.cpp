#include "archive/driver_reason.h"

#include <QRegularExpression>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include <QVariant>
#include <mutex>

namespace ei::archive {

namespace {

constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

struct CodeRow {
    int code;
    const char* words;
};

// SQLite's primary result codes that a user meets.
constexpr CodeRow kSqliteReasons[] = {
    {3, "没有权限"},
    {5, "档案正被别的程序占用，等了太久"},
    {6, "档案正被别的程序占用"},
    {8, "档案文件或它的文件夹只能读"},
    {10, "读写磁盘出错"},
    {kSqliteCorrupt, "文件已损坏"},
    {13, "磁盘已满"},
    {14, "打不开档案文件（文件夹不存在或不让写）"},
    {kSqliteNotADatabase, "不是 SQLite 数据库"},
};

struct TextRow {
    const char* driverText;  // a part of libpq's message, or the SQLSTATE
    const char* words;
};

// The server's SQLSTATE codes that a user meets, each with what to do.
constexpr TextRow kPostgresCodes[] = {
    {"42P01", "档案里缺少一张表（可能被人删除了）：请从备份恢复它"},
    {"3F000",
     "这个用户不能使用存放档案的模式 eicalc：请数据库的主人执行 GRANT USAGE, CREATE ON SCHEMA eicalc TO 这个用户"},
    {"57P01", "服务器结束了这次连接：请再试一次"},
    {"57P03", "服务器还没有准备好接受连接（正在启动或恢复）：请稍后再试"},
};

// The usual libpq and server messages, the more particular first.
constexpr TextRow kPostgresReasons[] = {
    {"Connection refused", "服务器没有在这个地址和端口上接受连接"},
    {"could not translate host name", "找不到这个主机名"},
    {"Name or service not known", "找不到这个主机名"},
    {"No route to host", "网络上到不了这台主机"},
    {"Network is unreachable", "网络不通"},
    {"timeout expired", "连接超时"},
    {"password authentication failed", "服务器不认这个用户和口令"},
    {"no password supplied", "没有口令：请放在 ~/.pgpass 或 PGPASSWORD 中"},
    {"database \"", "服务器上没有这个数据库：请检查档案地址里的数据库名"},
    {"role \"", "服务器上没有这个用户：请检查档案地址里的用户名"},
    {"relation \"", "档案里缺少一张表（可能被人删除了）：请从备份恢复它"},
    {"does not exist", "服务器上没有这个数据库或用户"},
    {"too many connections", "服务器的连接已满"},
    {"remaining connection slots are reserved", "服务器的连接已满"},
    {"not yet accepting connections", "服务器还没有准备好接受连接（正在启动或恢复）：请稍后再试"},
    {"the database system is starting up", "服务器正在启动：请稍后再试"},
    {"the database system is in recovery mode", "服务器正在恢复：请稍后再试"},
    {"the database system is shutting down", "服务器正在关闭"},
    {"server closed the connection unexpectedly", "与服务器的连接断了"},
    {"terminating connection", "服务器结束了这次连接：请再试一次"},
    {"no connection to the server", "与服务器的连接断了"},
    {"no schema has been selected to create in",
     "这个用户不能使用存放档案的模式 eicalc：请数据库的主人执行 GRANT USAGE, CREATE ON SCHEMA eicalc TO 这个用户"},
    {"permission denied for schema",
     "这个用户没有使用模式 eicalc 的权限：请管理员执行 GRANT eicalc_engineer TO 这个用户"},
    {"permission denied for table", "这个用户没有读写档案各表的权限：请管理员执行 GRANT eicalc_engineer TO 这个用户"},
    {"permission denied for database", "这个用户不能连接这个数据库：请数据库的主人给它 CONNECT 权限"},
    {"permission denied", "没有权限"},
    {"SSL", "加密连接出了问题"},
};

// How the Qt SQL drivers' warnings begin.
constexpr const char* kDriverWarnings[] = {"QSqlQuery::",
                                           "QSqlDatabase",
                                           "QSqlDatabasePrivate::",
                                           "QPSQL",
                                           "QSQLITE",
                                           "Unable to free statement",
                                           "Unable to subscribe",
                                           "Unable to unsubscribe"};

QtMessageHandler handlerBefore = nullptr;
thread_local int hushed = 0;

void filterDriverWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg) {
        if (hushed > 0) return;
        for (const char* start : kDriverWarnings) {
            if (message.startsWith(QLatin1String(start))) return;
        }
    }
    if (handlerBefore) handlerBefore(type, context, message);
}

QString withWords(const char* words, const QString& system) {
    const QString chinese = QString::fromUtf8(words);
    return system.isEmpty() ? chinese : chinese + QStringLiteral("（") + system + QStringLiteral("）");
}

// libpq's notice processor: void (*)(void* arg, const char* message).
using NoticeProcessor = void (*)(void*, const char*);
using SetNoticeProcessor = NoticeProcessor (*)(void*, NoticeProcessor, void*);

void dropNotice(void*, const char*) {}

// From the libpq that the driver has loaded; the program itself is not
// linked with it.
SetNoticeProcessor noticeSetter() {
    static const SetNoticeProcessor setter = [] {
        void* libpq = dlopen("libpq.so.5", RTLD_NOW | RTLD_NOLOAD);
        return libpq ? reinterpret_cast<SetNoticeProcessor>(dlsym(libpq, "PQsetNoticeProcessor")) : nullptr;
    }();
    return setter;
}

// The archive's own refusal, raised by its functions on the server: only
// its words, without "ERROR:", the function's context or the code.
QString refusalOf(QString system) {
    system.remove(QRegularExpression(QStringLiteral("^(ERROR|错误):\\s*")));
    for (const char* cut : {"CONTEXT:", "(EI001)"}) {
        const qsizetype at = system.indexOf(QLatin1String(cut));
        if (at >= 0) system.truncate(at);
    }
    return system.trimmed();
}

}  // namespace

namespace {

// Standard error is one for the process: connects on other threads wait,
// so that each puts back what it found.
std::recursive_mutex& hushLock() {
    static std::recursive_mutex lock;
    return lock;
}

}  // namespace

DriverHush::DriverHush() {
    hushLock().lock();
    ++hushed;
    std::fflush(stderr);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    savedError_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (savedError_ >= 0) ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
}

DriverHush::~DriverHush() {
    --hushed;
    if (savedError_ >= 0) {
        std::fflush(stderr);
        ::dup2(savedError_, STDERR_FILENO);
        ::close(savedError_);
    }
    hushLock().unlock();
}

void quietServerNotices(const QSqlDatabase& db) {
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    const bool libpq =
        handle.isValid() && (qstrcmp(handle.typeName(), "PGconn*") == 0 || qstrcmp(handle.typeName(), "pg_conn*") == 0);
    if (!libpq) return;
    void* connection = *static_cast<void* const*>(handle.constData());
    if (const SetNoticeProcessor set = noticeSetter(); set && connection) set(connection, dropNotice, nullptr);
}

QString driverReason(const QSqlError& error, const QSqlDriver* driver) {
    const bool server = driver && driver->dbmsType() == QSqlDriver::PostgreSQL;
    return driverReason(error, server ? ArchiveLocation::Engine::Postgres : ArchiveLocation::Engine::Sqlite);
}

void quietDriverWarnings() {
    static std::once_flag once;
    std::call_once(once, [] { handlerBefore = qInstallMessageHandler(filterDriverWarnings); });
}

int sqliteCode(const QSqlError& error) { return error.nativeErrorCode().toInt() & 0xff; }

bool isSqliteDamage(const QSqlError& error) {
    const int code = sqliteCode(error);
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

QString driverReason(const QSqlError& error, ArchiveLocation::Engine engine) {
    const QString system =
        error.databaseText().simplified().isEmpty() ? error.text().simplified() : error.databaseText().simplified();
    if (engine == ArchiveLocation::Engine::Sqlite) {
        const int code = sqliteCode(error);
        for (const CodeRow& row : kSqliteReasons) {
            if (row.code == code) return withWords(row.words, system);
        }
    } else {
        if (system.isEmpty() || system == QLatin1String("database not open"))
            return withWords("与服务器的连接断了", system);
        const QString code = error.nativeErrorCode();
        if (code == QLatin1String("EI001")) return refusalOf(system);
        for (const TextRow& row : kPostgresCodes) {
            if (code == QLatin1String(row.driverText)) return withWords(row.words, system);
        }
        for (const TextRow& row : kPostgresReasons) {
            if (system.contains(QLatin1String(row.driverText), Qt::CaseInsensitive))
                return withWords(row.words, system);
        }
    }
    return system.isEmpty() ? QStringLiteral("没有说明原因") : system;
}

}  // namespace ei::archive
