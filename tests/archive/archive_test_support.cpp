#include "archive_test_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>

#include "archive/archive_location.h"
#include "archive/store_order.h"
#include "dataset/data_set_columns.h"
#include "dataset/data_set_csv.h"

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

QStringList schemaThreeUndone(bool server) {
    const QString in = server ? QStringLiteral("eicalc.") : QString();
    QStringList sql;
    if (server)
        sql << QStringLiteral(
            "DO $$ DECLARE f regprocedure; BEGIN FOR f IN SELECT p.oid FROM pg_proc p JOIN pg_namespace n"
            " ON n.oid = p.pronamespace WHERE n.nspname = 'eicalc' LOOP EXECUTE 'DROP FUNCTION ' || f || ' CASCADE';"
            " END LOOP; END $$");
    else
        for (const char* trigger : {"versions_frozen", "versions_kept", "steps_kept"})
            sql << QStringLiteral("DROP TRIGGER %1").arg(QLatin1String(trigger));
    sql << QStringLiteral("DROP TABLE %1version_steps").arg(in);
    for (const char* index : {"versions_one_release", "versions_revisions"})
        sql << QStringLiteral("DROP INDEX %1%2").arg(in, QLatin1String(index));
    for (const char* column : {"author", "reason", "status", "revision", "base_id"})
        sql << QStringLiteral("ALTER TABLE %1versions DROP COLUMN %2").arg(in, QLatin1String(column));
    sql << QStringLiteral("UPDATE %1schema_version SET version = 2").arg(in);
    return sql;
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

DataSet factorySetWithEi30(const std::string& name) {
    // 30 × 20 mm, tongue 10, windows 5 × 15 mm, path 5.7 cm.
    const char* const ei30 = "30,20,10,5,15,5.7,10;12;15,,1.8,28,1.65,12.2,10.2,10.2,6.4,4.2,13.2,4.3,6.8,3.8,5.6\r\n";
    DataSetFiles files = dataSetFiles(factoryDataSet());
    files[std::string(kCoresFile)] += ei30;
    auto parsed = parseDataSet(files);
    EXPECT_TRUE(std::holds_alternative<DataSet>(parsed)) << "EI-30 was refused";
    DataSet dataSet = std::get<DataSet>(parsed);
    dataSet.name = name;
    return dataSet;
}

}  // namespace ei::archive
