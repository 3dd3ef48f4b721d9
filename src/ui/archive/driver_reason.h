// Why the database driver failed, in Chinese, with the driver's own words in
// brackets after it: "服务器没有在这个地址和端口上接受连接（Connection refused …）".
#pragma once

#include <QSqlError>
#include <QString>

#include "archive/archive_location.h"

namespace ei::archive {

// SQLite's result code without its extended part, 0 when there is none.
int sqliteCode(const QSqlError& error);
bool isSqliteDamage(const QSqlError& error);

QString driverReason(const QSqlError& error, ArchiveLocation::Engine engine);

}  // namespace ei::archive
