#include "archive_test_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>

#include "archive/archive_location.h"
#include "archive/store_order.h"

namespace ei::archive {

QString serverFile(const char* name) {
    QFile file(qEnvironmentVariable("EI_TEST_PG_DIR") + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

QString serverMissing() {
    if (qEnvironmentVariable("EI_TEST_PG_DIR").isEmpty()) return QStringLiteral("EI_TEST_PG_DIR not set");
    if (const QString skip = serverFile("skip"); !skip.isEmpty()) return skip;
    if (serverFile("url").isEmpty()) return QStringLiteral("the private server wrote no address");
    return {};
}

QSqlQuery onServer(const QString& sql, const QString& database) {
    const ArchiveLocation server = *parseArchiveLocation(serverFile("url")).location;
    const QString name = QStringLiteral("admin-") + database;
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(server.host);
    db.setPort(server.port);
    db.setUserName(server.user);
    db.setDatabaseName(database);
    EXPECT_TRUE(db.isOpen() || db.open()) << db.lastError().text().toStdString();
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
    return query;
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString newServerDatabase(QString* name) {
    const QString database = QStringLiteral("t") + QUuid::createUuid().toString(QUuid::Id128);
    onServer(QStringLiteral("CREATE DATABASE ") + database);
    if (name) *name = database;
    return serverFile("url").replace(QLatin1String("/postgres"), QLatin1Char('/') + database);
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

RunResult runEicalc(const QStringList& arguments, int timeoutMs) {
    QProcess runner;
    runner.start(QStringLiteral(EICALC_PATH), arguments);
    RunResult result;
    result.finished = runner.waitForFinished(timeoutMs);
    if (!result.finished) runner.kill(), runner.waitForFinished();
    result.exitCode = runner.exitCode();
    result.out = runner.readAllStandardOutput();
    result.err = runner.readAllStandardError();
    return result;
}

void storeOrders(const QString& location, int orders) {
    DesignSheet design;
    CostSheet cost;
    for (int i = 0; i < orders; ++i) {
        DesignFileInfo info;
        const StoreOutcome stored = storeOrder(location, design, cost, info, {}, {});
        ASSERT_TRUE(stored.ok) << stored.message.toStdString();
    }
}

}  // namespace ei::archive
