// Why the database driver failed, in Chinese, with the driver's own words in
// brackets after it: "服务器没有在这个地址和端口上接受连接（Connection refused …）".
#pragma once

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QString>

#include "archive/archive_location.h"

namespace ei::archive {

// SQLite's result code without its extended part, 0 when there is none.
int sqliteCode(const QSqlError& error);
bool isSqliteDamage(const QSqlError& error);

QString driverReason(const QSqlError& error, ArchiveLocation::Engine engine);
// The same for the engine of `driver` (a query's or a connection's).
QString driverReason(const QSqlError& error, const QSqlDriver* driver);

// Keeps the drivers' own warnings ("QSqlQuery::exec: database not open",
// "Unable to free statement: …") off standard error: every failure they
// stand for comes back as a message of the archive. Other messages go on to
// the handler before.
void quietDriverWarnings();

// Around the opening of a server connection, which is all the driver's
// doing: while it lasts, this thread's warnings go unsaid (the driver prints
// libpq's lines, "no connection to the server"), and so does standard error,
// where libpq itself prints the FATAL line of a session ended before the
// notices below can be kept off. The open's result says what failed.
class DriverHush {
public:
    DriverHush();
    ~DriverHush();
    DriverHush(const DriverHush&) = delete;
    DriverHush& operator=(const DriverHush&) = delete;

private:
    int savedError_ = -1;  // standard error while it points elsewhere
};

// Keeps the server's notices ("WARNING: there is no transaction in
// progress", the FATAL line of a session that the server ended) off
// standard error, where libpq prints them itself: every failure they go
// with comes back as the statement's error.
void quietServerNotices(const QSqlDatabase& db);

}  // namespace ei::archive
