// What the archive tests share: the private PostgreSQL server's files, a
// session on it, the runner, and files by their bytes.
#pragma once

#include <QByteArray>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <string>

#include "dataset/data_set.h"

namespace ei::archive {

QString serverFile(const char* name);
// Why the private server is not there, or empty when it is.
QString serverMissing();
// Runs statements on the server's maintenance database or on `database`.
QSqlQuery onServer(const QString& sql, const QString& database = QStringLiteral("postgres"));
// The address of a new, empty database on the private server.
QString newServerDatabase(QString* name = nullptr);

QByteArray bytesOf(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);

struct RunResult {
    bool finished = false;
    int exitCode = -1;
    QByteArray out, err;
};
RunResult runEicalc(const QStringList& arguments, int timeoutMs = 30000);

// The statements that take an archive of today's schema back to schema 2
// (before the versions kept their author, reason and status), for the
// tests that make an older archive from a new one; `server`: on PostgreSQL,
// where the tables are in eicalc.
QStringList schemaThreeUndone(bool server);

// An SQLite archive of `orders` orders, written through the program.
void storeOrders(const QString& location, int orders);

// 出厂资料 with an EI-30 core added, under a name of the factory's own.
DataSet factorySetWithEi30(const std::string& name);

}  // namespace ei::archive
