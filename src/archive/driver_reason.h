// Why the database driver failed, in Chinese, with the driver's own words in
// brackets after it: "服务器没有在这个地址和端口上接受连接（Connection refused …）".
#pragma once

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

}  // namespace ei::archive
