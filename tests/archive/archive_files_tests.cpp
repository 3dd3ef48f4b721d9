// The archive against odd paths, damaged and half-written files, read-only
// folders, foreign order ids and hostile texts; and the PostgreSQL schema.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include "archive/archive_csv.h"
#include "archive/archive_schema.h"
#include "archive/desk_data_sets.h"
#include "archive/driver_reason.h"
#include "archive/order_archive.h"
#include "archive/store_order.h"
#include "archive_test_support.h"

namespace ei::archive {
namespace {

bool nothingBeside(const QString& path) {
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        if (QFileInfo::exists(path + QLatin1String(side))) return false;
    }
    return true;
}

qint64 valueOn(const QString& path, const QString& sql) {
    qint64 value = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("value"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        if (db.open() && query.exec(sql) && query.next()) value = query.value(0).toLongLong();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("value"));
    return value;
}

// Anything but a regular file is refused before it is opened: a FIFO would
// hang the program, a device would get a journal beside it.
TEST(SqliteFile, WhatIsNotARegularFileIsRefusedBeforeOpening) {
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("fifo.sqlite"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString device = folder.filePath(QStringLiteral("device.sqlite"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), device));
    const QString directory = folder.filePath(QStringLiteral("folder.sqlite"));
    ASSERT_TRUE(QDir().mkdir(directory));
    const QString sheet = folder.filePath(QStringLiteral("plain.sheet"));
    writeBytes(sheet, {});
    const struct {
        const char* name;
        QString path;
        const char* kind;
    } cases[] = {{"fifo", fifo, "FIFO"}, {"device", device, "设备"}, {"folder", directory, "文件夹"}};
    for (const auto& c : cases) {
        for (const QStringList& args : {QStringList{QStringLiteral("--archive"), c.path, QStringLiteral("--list")},
                                        QStringList{QStringLiteral("--archive"), c.path, sheet}}) {
            const RunResult run = runEicalc(args, 10000);
            ASSERT_TRUE(run.finished) << c.name;
            EXPECT_EQ(run.exitCode, 1) << c.name;
            const QString said = QString::fromUtf8(run.err);
            EXPECT_TRUE(said.contains(QStringLiteral("不是普通文件")) && said.contains(QString::fromUtf8(c.kind)))
                << c.name << ": " << said.toStdString();
        }
        EXPECT_TRUE(nothingBeside(c.path)) << c.name;
    }
}

TEST(SqliteFile, ReadingNeverCreatesAnArchive) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("typo/orders.sqlite"));
    const RunResult run = runEicalc({QStringLiteral("--archive"), path, QStringLiteral("--list")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(QStringLiteral("还没有存档"))) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("typo"))));
    storeOrders(path, 1);  // the first store creates it
    EXPECT_EQ(runEicalc({QStringLiteral("--archive"), path, QStringLiteral("--list")}).exitCode, 0);
}

// A kill during a write leaves a hot journal: the next program rolls it back
// and goes on, as SQLite does on a read-write open.
TEST(SqliteFile, HotJournalOfACrashIsRolledBack) {
    QTemporaryDir folder;
    const QString live = folder.filePath(QStringLiteral("live.sqlite"));
    storeOrders(live, 3);
    const QString crashed = folder.filePath(QStringLiteral("crashed.sqlite"));
    {
        // A copy of the file and its journal in the middle of a transaction is
        // what a kill leaves.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        db.setDatabaseName(live);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA journal_mode = DELETE")));
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA cache_size = 1")));
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN")));
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE versions SET revision = hex(randomblob(20000))")));
        ASSERT_TRUE(QFile::copy(live + QStringLiteral("-journal"), crashed + QStringLiteral("-journal")));
        ASSERT_TRUE(QFile::copy(live, crashed));
        q.exec(QStringLiteral("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
    ASSERT_NE(bytesOf(crashed), bytesOf(live));

    const RunResult run = runEicalc({QStringLiteral("--archive"), crashed, QStringLiteral("--list")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.count("\r\n"), 4);
    EXPECT_FALSE(QFileInfo::exists(crashed + QStringLiteral("-journal")));
    storeOrders(crashed, 1);
    EXPECT_EQ(valueOn(crashed, QStringLiteral("SELECT count(*) FROM versions")), 4);
}

// In a folder nobody may write (chattr +i) a sound archive is listed, and a
// store or a needed recovery is refused as such, not called damage.
TEST(SqliteFile, ReadOnlyFolderIsListedAndSaidSo) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("orders.sqlite"));
    storeOrders(path, 2);
    const QString sheet = QDir(QDir::tempPath()).filePath(QStringLiteral("ei-read-only-folder.sheet"));
    writeBytes(sheet, {});
    const QString chattr = QStringLiteral("chattr %1 '%2' 2>/dev/null").arg("%1", folder.path());
    if (std::system(chattr.arg(QStringLiteral("+i")).toLocal8Bit().constData()) != 0)
        GTEST_SKIP() << "chattr +i needs root and a file system that has it";
    const RunResult list = runEicalc({QStringLiteral("--archive"), path, QStringLiteral("--list")});
    const RunResult store = runEicalc({QStringLiteral("--archive"), path, sheet});
    std::system(chattr.arg(QStringLiteral("-i")).toLocal8Bit().constData());
    QFile::remove(sheet);
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    EXPECT_EQ(list.out.count("\r\n"), 3);
    EXPECT_EQ(store.exitCode, 1);
    const QString said = QString::fromUtf8(store.err);
    EXPECT_TRUE(said.contains(QStringLiteral("只能读")) && !said.contains(QStringLiteral("损坏")))
        << said.toStdString();
}

// An archive of schema 1 (orders only), as the first programs wrote it.
void makeSchemaOne(const QString& path, int orders) {
    storeOrders(path, orders);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("downgrade"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString& sql : schemaThreeUndone(false)) ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
        for (const char* table : {"data_set_files", "data_set_versions", "data_sets"})
            ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE %1").arg(QLatin1String(table))));
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE schema_version SET version = 1")));
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA journal_mode = DELETE")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("downgrade"));
}

// An archive of schema 1 that cannot be upgraded where it lies is still
// listed: its orders are in the same tables.
TEST(SqliteFile, ReadOnlyArchiveOfSchemaOneIsListed) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("orders.sqlite"));
    makeSchemaOne(path, 2);
    const QString chattr = QStringLiteral("chattr %1 '%2' '%3' 2>/dev/null").arg("%1", folder.path(), path);
    if (std::system(chattr.arg(QStringLiteral("+i")).toLocal8Bit().constData()) != 0)
        GTEST_SKIP() << "chattr +i needs root and a file system that has it";
    const RunResult list = runEicalc({QStringLiteral("--archive"), path, QStringLiteral("--list")});
    std::system(chattr.arg(QStringLiteral("-i")).toLocal8Bit().constData());
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    EXPECT_EQ(list.out.count("\r\n"), 3);
    EXPECT_EQ(valueOn(path, QStringLiteral("SELECT version FROM schema_version")), 1);
}

// Reading never upgrades, even where the file could be written: --list and
// the data sets read schema 1 as it is, the first store upgrades it.
TEST(SqliteFile, SchemaOneIsReadInPlaceAndUpgradedAtTheFirstStore) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("orders.sqlite"));
    makeSchemaOne(path, 2);
    const QByteArray before = bytesOf(path);
    const RunResult list = runEicalc({QStringLiteral("--archive"), path, QStringLiteral("--list")});
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    EXPECT_EQ(list.out.count("\r\n"), 3);
    const RunResult dataSet = runEicalc(
        {QStringLiteral("--archive"), path, QStringLiteral("--data-set"), QStringLiteral("厂甲"), QStringLiteral("-")});
    EXPECT_EQ(dataSet.exitCode, 2) << dataSet.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(dataSet.err).contains(QStringLiteral("没有资料“厂甲”"))) << dataSet.err.toStdString();
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(valueOn(path, QStringLiteral("SELECT version FROM schema_version")), 1);
    storeOrders(path, 1);
    EXPECT_EQ(valueOn(path, QStringLiteral("SELECT version FROM schema_version")), kSchemaVersion);
    EXPECT_EQ(valueOn(path, QStringLiteral("SELECT count(*) FROM versions")), 3);
}

// The windows' data sets: none before the first store, and asking for them
// creates no archive; a save creates it and the version reads back.
TEST(SqliteFile, DeskDataSetsCreateTheArchiveOnlyWhenSaving) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("desk/orders.sqlite"));
    const QByteArray before = qgetenv("EI_ARCHIVE");
    qputenv("EI_ARCHIVE", path.toUtf8());
    DeskDataSets desk;
    const auto none = desk.listDataSets();
    ASSERT_TRUE(std::holds_alternative<std::vector<DataSetVersionInfo>>(none));
    EXPECT_TRUE(std::get<std::vector<DataSetVersionInfo>>(none).empty());
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("desk"))));
    EXPECT_TRUE(std::holds_alternative<QString>(desk.loadDataSet(QStringLiteral("工厂甲"), std::nullopt)));
    const SaveDataSetResult saved =
        desk.saveDataSet(factorySetWithEi30("工厂甲"), QStringLiteral("加 EI-30"), 0, false);
    EXPECT_EQ(saved.stored, std::optional<int>(1)) << saved.error.toStdString();
    const auto loaded = desk.loadDataSet(QStringLiteral("工厂甲"), std::nullopt);
    if (before.isEmpty()) qunsetenv("EI_ARCHIVE");
    else qputenv("EI_ARCHIVE", before);
    ASSERT_TRUE(std::holds_alternative<StoredDataSet>(loaded)) << std::get<QString>(loaded).toStdString();
    EXPECT_EQ(std::get<StoredDataSet>(loaded).dataSet.cores, factorySetWithEi30("工厂甲").cores);
}

// An order id that is not a UUID, as an earlier program may have stored it.
TEST(OrderIds, ForeignIdsOpenWithoutIdAndGetANewOneWhenStored) {
    const struct {
        const char* id;
        const char* stored;  // empty: a new id
    } cases[] = {
        {"3f2a9c1e-0b7d-4e21-9a55-17c3d2e4f6a8", "3f2a9c1e-0b7d-4e21-9a55-17c3d2e4f6a8"},
        {"3F2A9C1E-0B7D-4E21-9A55-17C3D2E4F6A8", "3f2a9c1e-0b7d-4e21-9a55-17c3d2e4f6a8"},
        {"old-1", ""},
        {" ", ""},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("orders.sqlite"));
    for (const auto& c : cases) {
        DesignSheet design;
        CostSheet cost;
        DesignFileInfo info;
        info.orderId = c.id;
        const StoreOutcome stored = storeOrder(path, design, cost, info, {}, {});
        ASSERT_TRUE(stored.ok) << stored.message.toStdString();
        const bool fresh = std::string(c.stored).empty();
        EXPECT_EQ(info.orderId, fresh ? info.orderId : std::string(c.stored)) << c.id;
        EXPECT_TRUE(isOrderId(QString::fromStdString(info.orderId))) << c.id;
        EXPECT_EQ(stored.notice.contains(QString::fromUtf8(c.id)), fresh) << c.id;

        QString oldId;
        const QString text = QStringLiteral("Text15=a\n# order: %1\nTxtEI=57").arg(QString::fromUtf8(c.id));
        const QString opened = withoutForeignOrderId(text, oldId);
        EXPECT_EQ(opened.contains(QStringLiteral("# order:")), !fresh) << c.id;
        EXPECT_EQ(oldId, fresh ? QString::fromUtf8(c.id) : QString()) << c.id;
    }
}

TEST(ArchiveLocation, HomeFolderAndOtherSchemes) {
    const struct {
        const char* text;
        const char* path;   // the file, when taken
        const char* error;  // a part of the message, when refused
    } cases[] = {
        {"~/orders.sqlite", "/orders.sqlite", nullptr},
        {"~other/orders.sqlite", nullptr, "~用户名/"},
        {"mysql://root@localhost/x", nullptr, "mysql://"},
        {"HTTP://server/x.sqlite", nullptr, "postgresql://"},
    };
    for (const auto& c : cases) {
        const LocationParse parsed = parseArchiveLocation(QString::fromUtf8(c.text));
        if (c.path) {
            ASSERT_TRUE(parsed.location) << c.text;
            EXPECT_EQ(parsed.location->path, QDir::homePath() + QString::fromUtf8(c.path));
        } else {
            EXPECT_FALSE(parsed.location) << c.text;
            EXPECT_TRUE(parsed.error.contains(QString::fromUtf8(c.error))) << parsed.error.toStdString();
        }
    }
}

// A spreadsheet runs a cell that begins like a formula, in any column; what
// is not text comes out as U+FFFD.
TEST(ArchiveCsv, FormulaCellsGuardedAndNonTextReplaced) {
    const struct {
        QString ArchiveRow::*column;
        QString text, written;
    } cases[] = {
        {&ArchiveRow::customer, QStringLiteral("=HYPERLINK(\"x\")"), QStringLiteral("\"'=HYPERLINK(\"\"x\"\")\"")},
        {&ArchiveRow::contact, QStringLiteral("+86 10"), QStringLiteral("'+86 10")},
        {&ArchiveRow::filePath, QStringLiteral("-x.eis"), QStringLiteral("'-x.eis")},
        {&ArchiveRow::orderDate, QStringLiteral("@SUM(1)"), QStringLiteral("'@SUM(1)")},
        {&ArchiveRow::deliveryDate, QStringLiteral("\t1"), QStringLiteral("'\t1")},
        {&ArchiveRow::customer, QStringLiteral("\r1"), QStringLiteral("\"'\r1\"")},
        {&ArchiveRow::quantity, QStringLiteral("-5"), QStringLiteral("'-5")},
        {&ArchiveRow::customer, QString::fromUtf8("a\0b", 3), QStringLiteral("a\uFFFDb")},
        {&ArchiveRow::contact, QStringLiteral("x") + QChar(0xD800), QStringLiteral("x\uFFFD")},
    };
    for (const auto& c : cases) {
        ArchiveRow r;
        r.*c.column = c.text;
        const QString csv = QString::fromUtf8(archiveCsv({r}));
        EXPECT_TRUE(csv.contains(QLatin1Char(',') + c.written + QLatin1Char(',')))
            << c.text.toStdString() << " gave " << csv.toStdString();
    }
}

// Every text column of --list, each with every start of a formula.
TEST(ArchiveCsv, EveryTextColumnGuarded) {
    const struct {
        const char* name;
        QString ArchiveRow::*column;
    } columns[] = {
        {"version time", &ArchiveRow::storedAt},
        {"order id", &ArchiveRow::orderId},
        {"file", &ArchiveRow::filePath},
        {"定货单位", &ArchiveRow::customer},
        {"联系人", &ArchiveRow::contact},
        {"定货日期", &ArchiveRow::orderDate},
        {"交货日期", &ArchiveRow::deliveryDate},
        {"数量", &ArchiveRow::quantity},
        {"U1", &ArchiveRow::u1},
        {"P2", &ArchiveRow::p2},
        {"core", &ArchiveRow::core},
        {"verdict", &ArchiveRow::verdict},
        {"rise", &ArchiveRow::rise},
        {"quote", &ArchiveRow::quote},
        {"revision", &ArchiveRow::revision},
        {"author", &ArchiveRow::author},
        {"reason", &ArchiveRow::reason},
    };
    for (const auto& c : columns) {
        for (const char* start : {"=", "+", "-", "@", "\t"}) {
            ArchiveRow r;
            r.*c.column = QString::fromLatin1(start) + QStringLiteral("1+1");
            const QByteArray csv = archiveCsv({r});
            const QList<QByteArray> cells = csv.split('\n').at(1).chopped(1).split(',');
            ASSERT_EQ(cells.size(), 19) << c.name;
            const int index = int(&c - columns);
            const int at = index + 1 + (index >= 14 ? 1 : 0);  // after id, and after status from revision on
            const std::string guarded = std::string("'").append(start).append("1+1");
            EXPECT_EQ(cells[at].toStdString(), guarded) << c.name << " " << start;
        }
    }
}

// The driver's reasons in Chinese, its own words in brackets.
TEST(ServerMessages, RefusedConnectionInChinese) {
    QTcpServer free;
    ASSERT_TRUE(free.listen(QHostAddress::LocalHost));
    const quint16 port = free.serverPort();
    free.close();
    QString error;
    const auto where = parseArchiveLocation(QStringLiteral("postgresql://x@127.0.0.1:%1/x").arg(port)).location;
    EXPECT_FALSE(OrderArchive::open(*where, error));
    EXPECT_TRUE(error.contains(QStringLiteral("服务器没有在这个地址和端口上接受连接（")) &&
                error.contains(QStringLiteral("Connection refused")))
        << error.toStdString();
}

// The server's own messages, each with a reason that says what to do.
TEST(ServerMessages, EachServerMessageHasItsReason) {
    const struct {
        const char* text;
        const char* code;
        const char* reason;
    } cases[] = {
        {"FATAL:  the database system is not yet accepting connections", "", "还没有准备好接受连接"},
        {"FATAL:  the database system is starting up", "57P03", "还没有准备好接受连接"},
        {"FATAL:  database \"shop\" does not exist", "", "服务器上没有这个数据库：请检查"},
        {"FATAL:  role \"clerk\" does not exist", "", "服务器上没有这个用户：请检查"},
        {"ERROR:  relation \"versions\" does not exist", "42P01", "缺少一张表（可能被人删除了）：请从备份恢复它"},
        {"ERROR:  no schema has been selected to create in", "3F000", "GRANT USAGE, CREATE ON SCHEMA eicalc"},
        {"ERROR:  permission denied for table orders", "42501", "GRANT eicalc_engineer TO 这个用户"},
        {"FATAL:  terminating connection due to administrator command", "57P01", "服务器结束了这次连接：请再试一次"},
    };
    for (const auto& c : cases) {
        const QSqlError error(QString(), QString::fromUtf8(c.text), QSqlError::StatementError,
                              QString::fromUtf8(c.code));
        const QString reason = driverReason(error, ArchiveLocation::Engine::Postgres);
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.reason))) << c.text << " gave " << reason.toStdString();
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.text).simplified())) << c.text;  // the server's words kept
    }
}

class PostgresSchema : public ::testing::Test {
protected:
    void SetUp() override {
        if (const QString missing = serverMissing(); !missing.isEmpty())
            GTEST_SKIP() << "no PostgreSQL server: " << missing.toStdString();
        location = newServerDatabase(&database);
    }
    qint64 tablesIn(const char* schema) {
        auto q = onServer(
            QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE table_schema = '%1'").arg(schema),
            database);
        return q.next() ? q.value(0).toLongLong() : -1;
    }
    QString location, database;
};

// The archive keeps to the schema eicalc, beside the tables of others.
TEST_F(PostgresSchema, TablesLiveInASchemaOfTheirOwn) {
    onServer(QStringLiteral("CREATE TABLE customers (name TEXT)"), database);
    storeOrders(location, 2);
    EXPECT_EQ(tablesIn("eicalc"), 7);
    EXPECT_EQ(tablesIn("public"), 1);
}

// An archive of schema 1 in public: moved and upgraded in one go.
TEST_F(PostgresSchema, ArchiveInPublicIsMovedThere) {
    storeOrders(location, 2);
    for (const QString& sql : schemaThreeUndone(true)) onServer(sql, database);
    for (const char* table : {"data_set_files", "data_set_versions", "data_sets"})
        onServer(QStringLiteral("DROP TABLE eicalc.%1").arg(table), database);
    onServer(QStringLiteral("UPDATE eicalc.schema_version SET version = 1"), database);
    for (const char* table : {"schema_version", "orders", "versions"})
        onServer(QStringLiteral("ALTER TABLE eicalc.%1 SET SCHEMA public").arg(table), database);
    onServer(QStringLiteral("DROP SCHEMA eicalc"), database);
    QString error;
    EXPECT_TRUE(OrderArchive::open(*parseArchiveLocation(location).location, error, Access::Upgrade))
        << error.toStdString();
    storeOrders(location, 1);
    EXPECT_EQ(tablesIn("public"), 0);
    EXPECT_EQ(tablesIn("eicalc"), 7);
    auto q = onServer(QStringLiteral("SELECT count(*) FROM eicalc.versions"), database);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 3);
}

TEST_F(PostgresSchema, RoleThatMayNotCreateTheSchemaIsToldTheGrant) {
    onServer(QStringLiteral("DROP ROLE IF EXISTS eiclerk"));
    onServer(QStringLiteral("CREATE ROLE eiclerk LOGIN PASSWORD '%1'").arg(serverFile("password")));
    QString error;
    const auto where = parseArchiveLocation(QString(location).replace(QLatin1String("eitest@"), "eiclerk@"));
    EXPECT_FALSE(OrderArchive::open(*where.location, error));
    EXPECT_TRUE(error.contains(QStringLiteral("GRANT CREATE ON DATABASE %1 TO eiclerk").arg(database)))
        << error.toStdString();
    EXPECT_EQ(tablesIn("public"), 0);
}

// The server goes away while the archive is being opened: one message in
// Chinese that says what failed, and no lines of Qt's own.
TEST_F(PostgresSchema, ServerGoneWhileOpeningIsSaidOnce) {
    storeOrders(location, 1);
    qputenv("EI_ARCHIVE_FAULT", "open");
    const RunResult run = runEicalc({QStringLiteral("--archive"), location, QStringLiteral("--list")});
    qunsetenv("EI_ARCHIVE_FAULT");
    EXPECT_EQ(run.exitCode, 1);
    const QString said = QString::fromUtf8(run.err).trimmed();
    EXPECT_EQ(said.count(QLatin1Char('\n')), 0) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("连接断了")) && !said.endsWith(QStringLiteral("：")))
        << said.toStdString();
}

}  // namespace
}  // namespace ei::archive
