#include "archive/driver_reason.h"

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
    const char* driverText;  // a part of libpq's message
    const char* words;
};

// The usual libpq and server messages.
constexpr TextRow kPostgresReasons[] = {
    {"Connection refused", "服务器没有在这个地址和端口上接受连接"},
    {"could not translate host name", "找不到这个主机名"},
    {"Name or service not known", "找不到这个主机名"},
    {"No route to host", "网络上到不了这台主机"},
    {"Network is unreachable", "网络不通"},
    {"timeout expired", "连接超时"},
    {"password authentication failed", "服务器不认这个用户和口令"},
    {"no password supplied", "没有口令：请放在 ~/.pgpass 或 PGPASSWORD 中"},
    {"does not exist", "服务器上没有这个数据库或用户"},
    {"too many connections", "服务器的连接已满"},
    {"remaining connection slots are reserved", "服务器的连接已满"},
    {"the database system is starting up", "服务器正在启动"},
    {"the database system is shutting down", "服务器正在关闭"},
    {"server closed the connection unexpectedly", "与服务器的连接断了"},
    {"terminating connection", "服务器结束了这次连接"},
    {"no connection to the server", "与服务器的连接断了"},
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

void filterDriverWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg) {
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

}  // namespace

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
        for (const TextRow& row : kPostgresReasons) {
            if (system.contains(QLatin1String(row.driverText), Qt::CaseInsensitive))
                return withWords(row.words, system);
        }
    }
    return system.isEmpty() ? QStringLiteral("没有说明原因") : system;
}

}  // namespace ei::archive
