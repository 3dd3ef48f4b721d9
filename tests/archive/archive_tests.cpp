// The order archive against real engines: SQLite files in a temporary folder
// and a private PostgreSQL server (private-postgres.sh, its folder in
// EI_TEST_PG_DIR). Without the server those cases say why and skip.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <cctype>
#include <set>

#include "archive/archive_csv.h"
#include "archive/order_archive.h"
#include "archive/store_order.h"
#include "archive_test_support.h"

namespace ei::archive {
namespace {

using Engine = ArchiveLocation::Engine;

// An empty archive of either engine: a new file, or a new database.
class ArchiveTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override {
        if (GetParam() == Engine::Sqlite) {
            location = folder.filePath(QStringLiteral("orders.sqlite"));
            return;
        }
        if (const QString missing = serverMissing(); !missing.isEmpty())
            GTEST_SKIP() << "no PostgreSQL server: " << missing.toStdString();
        database = QStringLiteral("t") + QUuid::createUuid().toString(QUuid::Id128);
        onServer(QStringLiteral("CREATE DATABASE ") + database);
        location = serverFile("url").replace(QLatin1String("/postgres"), QLatin1Char('/') + database);
    }

    std::unique_ptr<OrderArchive> open() {
        QString error;
        auto archive = OrderArchive::open(*parseArchiveLocation(location).location, error);
        EXPECT_TRUE(archive) << error.toStdString();
        return archive;
    }

    qint64 count(const QString& table) {
        if (GetParam() == Engine::Postgres)
            return [&] {
                auto q = onServer("SELECT count(*) FROM eicalc." + table, database);
                q.next();
                return q.value(0).toLongLong();
            }();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count"));
        db.setDatabaseName(location);
        db.open();
        qint64 n = -1;
        {
            QSqlQuery q(db);
            if (q.exec("SELECT count(*) FROM " + table) && q.next()) n = q.value(0).toLongLong();
        }
        db.close();
        db = {};
        QSqlDatabase::removeDatabase(QStringLiteral("count"));
        return n;
    }

    StoreOutcome store(const std::vector<std::pair<std::string_view, std::string>>& fields, DesignFileInfo& info,
                       const OrderState& state = {QStringLiteral("能绕下"), QStringLiteral("40"), {}}) {
        DesignSheet design;
        CostSheet cost;
        for (const auto& [name, text] : fields) design.setText(*design.find(name), text);
        const StoreOutcome stored =
            storeOrder(location, design, cost, info, QStringLiteral("/orders/x.eitrafo"), state);
        EXPECT_TRUE(stored.ok || qEnvironmentVariableIsSet("EI_ARCHIVE_FAULT")) << stored.message.toStdString();
        return stored;
    }

    // A sheet file with no fields for the runner.
    QString emptySheet() {
        QFile sheet(folder.filePath(QStringLiteral("plain.sheet")));
        EXPECT_TRUE(sheet.open(QIODevice::WriteOnly));
        return sheet.fileName();
    }

    QTemporaryDir folder;
    QString location, database;
};

std::vector<QString> customers(const std::vector<ArchiveRow>& rows) {
    std::vector<QString> names;
    for (const ArchiveRow& r : rows) names.push_back(r.customer);
    return names;
}

TEST_P(ArchiveTest, StoresListsFiltersOpensAndRemoves) {
    DesignFileInfo first, second;
    ASSERT_TRUE(store({{"Text15", "Müller & Co"},
                       {"Text3", "Li"},
                       {"cboU1", "230"},
                       {"txtP2", "24"},
                       {"cboU2", "12"},
                       {"cboI2", "2"},
                       {"TxtEI", "57"},
                       {"txtH", "30"}},
                      first)
                    .ok);
    ASSERT_FALSE(first.orderId.empty());
    const StoreOutcome again =
        store({{"Text15", "Müller & Co"}, {"Text3", "Wang"}, {"cboU1", "230"}, {"txtP2", "24"}}, first);
    ASSERT_TRUE(again.ok) << again.message.toStdString();
    ASSERT_TRUE(
        store({{"Text15", "Acme"}, {"txtP2", "3.5"}}, second, {QStringLiteral("绕不下"), {}, QStringLiteral("6.075")})
            .ok);

    auto archive = open();
    ASSERT_TRUE(archive);
    std::vector<ArchiveRow> rows;
    ASSERT_FALSE(archive->list({}, rows));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(customers(rows), (std::vector<QString>{"Acme", "Müller & Co", "Müller & Co"}));  // newest first
    EXPECT_EQ(rows[0].quote, "6.075");
    EXPECT_EQ(rows[0].verdict, "绕不下");
    EXPECT_EQ(rows[1].contact, "Wang");
    EXPECT_EQ(rows[2].windings, "12V 2A");
    EXPECT_EQ(rows[2].core, "57×30");
    EXPECT_EQ(rows[2].u1Value, 230.0);
    EXPECT_EQ(rows[1].orderId, rows[2].orderId);
    EXPECT_EQ(rows[1].orderId.toStdString(), first.orderId);

    ArchiveQuery latest;
    latest.allVersions = false;
    ASSERT_FALSE(archive->list(latest, rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].contact, "Wang");

    ArchiveQuery filtered;
    filtered.powerMin = 3.5;
    filtered.powerMax = 10;
    ASSERT_FALSE(archive->list(filtered, rows));
    EXPECT_EQ(customers(rows), std::vector<QString>{"Acme"});
    filtered = {};
    filtered.primaryVoltage = 230;
    ASSERT_FALSE(archive->list(filtered, rows));
    EXPECT_EQ(rows.size(), 2u);
    filtered = {};
    filtered.text = QStringLiteral("MÜLLER");
    ASSERT_FALSE(archive->list(filtered, rows));
    EXPECT_EQ(rows.size(), 2u);

    // Opening a version gives back both sheets and the order id.
    QString text;
    ASSERT_FALSE(archive->designFile(again.versionId, text));
    DesignSheet design;
    CostSheet cost;
    DesignFileInfo info;
    ASSERT_FALSE(readDesignFile(text.toStdString(), design, cost, info));
    EXPECT_EQ(info.orderId, first.orderId);
    EXPECT_EQ(design.text(designField("Text3")), "Wang");
    EXPECT_EQ(design.text(designField("cboU1")), "230");

    ASSERT_FALSE(archive->removeVersion(again.versionId));
    ASSERT_FALSE(archive->list({}, rows));
    EXPECT_EQ(rows.size(), 2u);
    ASSERT_FALSE(archive->removeOrder(QString::fromStdString(first.orderId)));
    ASSERT_FALSE(archive->list({}, rows));
    EXPECT_EQ(customers(rows), std::vector<QString>{"Acme"});
    ASSERT_FALSE(archive->removeVersion(rows[0].id));
    EXPECT_EQ(count("orders"), 0);
}

TEST_P(ArchiveTest, SearchTextsAreMatchedLiterally) {
    const std::vector<std::string> names = {"O'Brien", "50%", "a_b", "back\\slash", "x'); DROP TABLE versions; --",
                                            "ABCdef",  "aXb"};
    for (const std::string& name : names) {
        DesignFileInfo info;
        ASSERT_TRUE(store({{"Text15", name}}, info).ok) << name;
    }
    const struct {
        const char* needle;
        std::set<QString> found;
    } cases[] = {
        {"'", {"O'Brien", "x'); DROP TABLE versions; --"}},
        {"%", {"50%"}},
        {"_", {"a_b"}},
        {"\\", {"back\\slash"}},
        {"\\s", {"back\\slash"}},
        {"'); drop table", {"x'); DROP TABLE versions; --"}},
        {"abcDEF", {"ABCdef"}},
        {"%' OR '1'='1", {}},
    };
    auto archive = open();
    ASSERT_TRUE(archive);
    for (const auto& c : cases) {
        ArchiveQuery query;
        query.text = QString::fromUtf8(c.needle);
        std::vector<ArchiveRow> rows;
        ASSERT_FALSE(archive->list(query, rows)) << c.needle;
        const std::vector<QString> got = customers(rows);
        EXPECT_EQ(std::set<QString>(got.begin(), got.end()), c.found) << c.needle;
    }
    EXPECT_EQ(count("versions"), qint64(names.size()));
}

// A store that fails between its rows and COMMIT, by the fault point or by the
// server going away, leaves nothing behind, in the library and in the runner;
// the next store, on a new connection, works.
TEST_P(ArchiveTest, StoreFailingBeforeCommitLeavesNothing) {
    DesignFileInfo info;
    ASSERT_TRUE(store({{"Text15", "before"}}, info).ok);  // the tables exist
    const QString sheet = emptySheet();
    const QString password = serverFile("password");
    const struct {
        const char* fault;
        const char* message;
        bool serverOnly;
    } faults[] = {
        {"store", "已全部撤销", false},
        // The server goes before COMMIT, but the program learns it at COMMIT,
        // when it cannot tell: the message says so, the archive holds nothing.
        {"disconnect", "的连接在提交时断了，无法确定这次是否已写入档案", true},
    };
    qint64 orders = 1;
    for (const auto& f : faults) {
        if (f.serverOnly && GetParam() != Engine::Postgres) continue;
        qputenv("EI_ARCHIVE_FAULT", f.fault);
        DesignFileInfo fresh;
        const StoreOutcome failed = store({{"Text15", "half"}}, fresh);
        QProcess runner;
        runner.start(QStringLiteral(EICALC_PATH), {QStringLiteral("--archive"), location, sheet});
        const bool finished = runner.waitForFinished(60000);
        qunsetenv("EI_ARCHIVE_FAULT");
        EXPECT_FALSE(failed.ok) << f.fault;
        EXPECT_TRUE(failed.message.contains(QString::fromUtf8(f.message))) << failed.message.toStdString();
        if (!password.isEmpty()) {
            EXPECT_FALSE(failed.message.contains(password)) << f.fault;
        }
        ASSERT_TRUE(finished) << f.fault;
        EXPECT_EQ(runner.exitCode(), 1) << f.fault;
        const QString said = QString::fromUtf8(runner.readAllStandardError());
        EXPECT_TRUE(said.contains(QString::fromUtf8(f.message))) << said.toStdString();
        EXPECT_TRUE(bytesOf(sheet).isEmpty()) << f.fault;
        EXPECT_EQ(count("orders"), orders) << f.fault;
        EXPECT_EQ(count("versions"), orders) << f.fault;
        EXPECT_TRUE(store({{"Text15", "after"}}, fresh).ok) << f.fault;
        EXPECT_EQ(count("orders"), ++orders) << f.fault;
    }
}

// Eight runners at once, each storing 50 new orders through eicalc.
TEST_P(ArchiveTest, EightProgramsStoreAtOnce) {
    const QString sheet = emptySheet();
    std::vector<std::unique_ptr<QProcess>> runners;
    for (int i = 0; i < 8; ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral("sh"),
                 {QStringLiteral("-c"),
                  QStringLiteral("for i in $(seq 50); do \"$0\" --archive \"$1\" \"$2\" >/dev/null || exit 1; done"),
                  QStringLiteral(EICALC_PATH), location, sheet});
        runners.push_back(std::move(p));
    }
    for (auto& p : runners) {
        ASSERT_TRUE(p->waitForFinished(240000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    auto archive = open();
    ASSERT_TRUE(archive);
    std::vector<ArchiveRow> rows;
    ASSERT_FALSE(archive->list({}, rows));
    std::set<QString> orders;
    std::set<qint64> ids;
    for (const ArchiveRow& r : rows) {
        orders.insert(r.orderId);
        ids.insert(r.id);
    }
    EXPECT_EQ(rows.size(), 400u);
    EXPECT_EQ(orders.size(), 400u);
    EXPECT_EQ(ids.size(), 400u);
}

// A program that keeps the archive open, as 档案 does, stores versions while
// another program lists the archive in between: nothing is lost, and both
// see every version.
TEST_P(ArchiveTest, ListingFromAnotherProgramBetweenStoresLosesNothing) {
    DesignFileInfo info;
    ASSERT_TRUE(store({{"Text15", "v1"}}, info).ok);
    auto kept = open();
    ASSERT_TRUE(kept);
    for (std::size_t v = 2; v <= 4; ++v) {
        ASSERT_TRUE(store({{"Text15", std::string("v").append(std::to_string(v))}}, info).ok) << v;
        QProcess list;
        list.start(QStringLiteral(EICALC_PATH), {QStringLiteral("--archive"), location, QStringLiteral("--list")});
        ASSERT_TRUE(list.waitForFinished(30000));
        EXPECT_EQ(list.exitCode(), 0) << list.readAllStandardError().toStdString();
        EXPECT_EQ(list.readAllStandardOutput().count("\r\n"), qsizetype(v + 1)) << v;  // and the header
        std::vector<ArchiveRow> rows;
        ASSERT_FALSE(kept->list({}, rows));
        EXPECT_EQ(rows.size(), v);
    }
    kept.reset();
    EXPECT_EQ(count("versions"), 4);
}

INSTANTIATE_TEST_SUITE_P(Engines, ArchiveTest, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         [](const auto& info) { return info.param == Engine::Sqlite ? "Sqlite" : "Postgres"; });

// A file that is not a sound archive of a known schema is refused with its
// bytes as they were.
TEST(SqliteFile, DamagedOrNewerFilesAreRefusedUntouched) {
    QTemporaryDir folder;
    const QString good = folder.filePath(QStringLiteral("good.sqlite"));
    {
        DesignSheet design;
        CostSheet cost;
        for (int i = 0; i < 40; ++i) {
            DesignFileInfo info;
            ASSERT_TRUE(storeOrder(good, design, cost, info, {}, {}).ok);
        }
    }
    const QByteArray sound = bytesOf(good);
    ASSERT_GT(sound.size(), 4 * 4096);

    QByteArray pageDamaged = sound;
    for (int i = 2 * 4096 + 8; i < 4 * 4096; ++i) pageDamaged[i] = char(i * 7);
    QByteArray newer;
    {
        const QString copy = folder.filePath(QStringLiteral("newer.sqlite"));
        QFile::copy(good, copy);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(copy);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("UPDATE schema_version SET version = 99"));
        db.close();
        db = {};
        QSqlDatabase::removeDatabase(QStringLiteral("newer"));
        newer = bytesOf(copy);
    }
    // One changed key of the orders' primary-key index, which only the
    // whole check finds; and a schema_version that is there but empty.
    QByteArray indexDamaged = sound;
    QByteArray emptyVersion, otherProgram;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(good);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(
            q.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_orders_1'")));
        ASSERT_TRUE(q.next());
        const qsizetype pageEnd = q.value(0).toLongLong() * 4096;
        q.finish();
        db.close();
        qsizetype at = pageEnd - 1;
        while (!std::isxdigit(static_cast<unsigned char>(indexDamaged[at]))) --at;
        indexDamaged[at] = indexDamaged[at] == '0' ? '1' : '0';

        const QString empty = folder.filePath(QStringLiteral("empty.sqlite"));
        db.setDatabaseName(empty);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)")));
        db.close();
        // Another program's tables of the names of schema 1.
        const QString other = folder.filePath(QStringLiteral("other.sqlite"));
        db.setDatabaseName(other);
        ASSERT_TRUE(db.open());
        for (const char* sql :
             {"CREATE TABLE schema_version (version INTEGER)", "INSERT INTO schema_version VALUES (1)",
              "CREATE TABLE orders (id INTEGER PRIMARY KEY, customer TEXT)",
              "INSERT INTO orders (customer) VALUES ('ACME')"})
            ASSERT_TRUE(q.exec(QLatin1String(sql)));
        db.close();
        db = {};
        QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
        emptyVersion = bytesOf(empty);
        otherProgram = bytesOf(other);
    }
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"text", "name=not a database\n", "已损坏"},
        {"short", sound.left(60), "已损坏"},
        {"page", pageDamaged, "已损坏"},
        {"index", indexDamaged, "missing from index"},
        {"empty schema_version", emptyVersion, "不是订单档案"},
        {"another program's", otherProgram, "表 orders 的列与本程序的不同"},
        {"newer", newer, "版本为 99"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("archive.sqlite"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        QString error;
        EXPECT_FALSE(OrderArchive::open(*parseArchiveLocation(path).location, error)) << c.name;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << c.name << ": " << error.toStdString();
        DesignSheet design;
        CostSheet cost;
        DesignFileInfo info;
        EXPECT_FALSE(storeOrder(path, design, cost, info, {}, {}).ok) << c.name;
        EXPECT_EQ(bytesOf(path), c.bytes) << c.name;
        // Nothing is left beside it: a write to a WAL database would go to its log.
        EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-wal"))) << c.name;
        EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-shm"))) << c.name;

        QProcess list;  // the runner says so on standard error, exit status 1
        list.start(QStringLiteral(EICALC_PATH), {QStringLiteral("--archive"), path, QStringLiteral("--list")});
        ASSERT_TRUE(list.waitForFinished(30000));
        EXPECT_EQ(list.exitCode(), 1) << c.name;
        EXPECT_TRUE(list.readAllStandardOutput().isEmpty()) << c.name;
        EXPECT_FALSE(list.readAllStandardError().isEmpty()) << c.name;
    }
}

TEST(PostgresServer, NewerSchemaAndRefusedLoginAreReported) {
    if (const QString missing = serverMissing(); !missing.isEmpty())
        GTEST_SKIP() << "no PostgreSQL server: " << missing.toStdString();
    const QString url = serverFile("url");
    const QString db = QStringLiteral("t") + QUuid::createUuid().toString(QUuid::Id128);
    onServer(QStringLiteral("CREATE DATABASE ") + db);
    onServer(QStringLiteral("CREATE SCHEMA eicalc"), db);
    onServer(QStringLiteral("CREATE TABLE eicalc.schema_version (version INTEGER NOT NULL)"), db);
    onServer(QStringLiteral("INSERT INTO eicalc.schema_version VALUES (7)"), db);
    QString error;
    const ArchiveLocation newer = *parseArchiveLocation(QString(url).replace("/postgres", "/" + db)).location;
    EXPECT_FALSE(OrderArchive::open(newer, error));
    EXPECT_TRUE(error.contains(QStringLiteral("版本为 7"))) << error.toStdString();
    auto tables =
        onServer(QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE table_schema = 'eicalc'"), db);
    ASSERT_TRUE(tables.next());
    EXPECT_EQ(tables.value(0).toInt(), 1);

    const QByteArray password = qgetenv("PGPASSWORD");
    qputenv("PGPASSWORD", "not-the-password");
    EXPECT_FALSE(OrderArchive::open(*parseArchiveLocation(url).location, error));
    qputenv("PGPASSWORD", password);
    EXPECT_TRUE(error.contains(QStringLiteral("不接受连接"))) << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("not-the-password")));
}

TEST(ArchiveLocation, PathsAndServerAddresses) {
    const auto server = parseArchiveLocation(QStringLiteral("postgresql://eng@db.example:6543/orders")).location;
    ASSERT_TRUE(server);
    EXPECT_EQ(server->engine, Engine::Postgres);
    EXPECT_EQ(server->user, "eng");
    EXPECT_EQ(server->host, "db.example");
    EXPECT_EQ(server->port, 6543);
    EXPECT_EQ(server->database, "orders");
    const auto file = parseArchiveLocation(QStringLiteral("/tmp/a/../b.sqlite")).location;
    ASSERT_TRUE(file);
    EXPECT_EQ(file->engine, Engine::Sqlite);
    EXPECT_EQ(file->path, "/tmp/b.sqlite");
    for (const char* bad : {"postgresql://eng:s3cret@db/orders", "postgresql://db", "postgresql://db/a/b",
                            "postgresql://db:port/orders", "postgres://db/orders?sslmode=disable", ""}) {
        const LocationParse parsed = parseArchiveLocation(QString::fromUtf8(bad));
        EXPECT_FALSE(parsed.location) << bad;
        EXPECT_FALSE(parsed.error.contains(QStringLiteral("s3cret"))) << bad;
    }
}

// The windows' archive: EI_ARCHIVE over the setting `archive` over the file
// in the user's data folder.
TEST(ArchiveLocation, EnvironmentOverSettingOverDataFolder) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("share")).toUtf8());
    qunsetenv("EI_ARCHIVE");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.filePath(QStringLiteral("config")));
    QCoreApplication::setOrganizationName(QStringLiteral("eicalc"));
    QCoreApplication::setApplicationName(QStringLiteral("eisheet"));

    EXPECT_EQ(archiveLocationText(), home.filePath(QStringLiteral("share/eicalc/eisheet/archive.sqlite")));
    QSettings(QStringLiteral("eicalc"), QStringLiteral("eisheet"))
        .setValue(QStringLiteral("archive"), QStringLiteral("postgresql://eng@db/orders"));
    EXPECT_EQ(archiveLocationText(), "postgresql://eng@db/orders");
    qputenv("EI_ARCHIVE", "/srv/orders.sqlite");
    EXPECT_EQ(archiveLocationText(), "/srv/orders.sqlite");

    qunsetenv("EI_ARCHIVE");
    if (dataHome.isNull()) qunsetenv("XDG_DATA_HOME");
    else qputenv("XDG_DATA_HOME", dataHome);
}

TEST(ArchiveCsv, QuotesOnlyWhereNeeded) {
    ArchiveRow r;
    r.id = 7;
    r.storedAt = QStringLiteral("2025-03-01T08:00:00.000Z");
    r.customer = QStringLiteral("Li, \"Wang\"");
    r.contact = QStringLiteral("two\nlines");
    r.u1 = QStringLiteral("220");
    const QByteArray csv = archiveCsv({r});
    const QByteArray expected =
        "id,version time,order id,file,定货单位,联系人,定货日期,交货日期,数量,U1,P2,core,verdict,rise,quote,status,"
        "revision,author,reason\r\n"
        "7,2025-03-01T08:00:00.000Z,,,\"Li, \"\"Wang\"\"\",\"two\nlines\",,,,220,,,,,,草稿,,,\r\n";
    EXPECT_EQ(csv.toStdString(), expected.toStdString());
}

}  // namespace
}  // namespace ei::archive

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Only the private server's password, never the user's ~/.pgpass.
    qputenv("PGPASSFILE", "/nonexistent");
    if (const QString password = ei::archive::serverFile("password"); !password.isEmpty())
        qputenv("PGPASSWORD", password.toUtf8());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
