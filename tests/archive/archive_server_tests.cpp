// The archive on a database it shares: another program's tables left as they
// are, an old archive read where it is and upgraded at the first store, and
// the server's failures said in one Chinese line each.
#include <gtest/gtest.h>

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>

#include "archive/archive_location.h"
#include "archive/archive_schema.h"
#include "archive/order_archive.h"
#include "archive/store_order.h"
#include "archive_test_support.h"

namespace ei::archive {
namespace {

class PostgresShared : public ::testing::Test {
protected:
    void SetUp() override {
        if (const QString missing = serverMissing(); !missing.isEmpty())
            GTEST_SKIP() << "no PostgreSQL server: " << missing.toStdString();
        location = newServerDatabase(&database);
        writeBytes(sheet(), {});
    }

    QString sheet() const { return folder.filePath(QStringLiteral("plain.sheet")); }

    QStringList values(const QString& sql) {
        QStringList found;
        auto q = onServer(sql, database);
        while (q.next()) found << q.value(0).toString();
        return found;
    }

    // Every table of `schema` with its columns and rows, as text.
    QStringList contents(const char* schema) {
        QStringList all;
        for (const QString& table :
             values(QStringLiteral("SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
                                   " WHERE n.nspname = '%1' AND c.relkind = 'r' ORDER BY 1")
                        .arg(schema))) {
            const QString name = QStringLiteral("%1.%2").arg(schema, table);
            all << name + QStringLiteral(": ") +
                       values(QStringLiteral("SELECT attname FROM pg_attribute WHERE attrelid = '%1'::regclass"
                                             " AND attnum > 0 ORDER BY attnum")
                                  .arg(name))
                           .join(QLatin1Char(','));
            all << values(QStringLiteral("SELECT row_to_json(t)::text FROM %1 t ORDER BY 1").arg(name));
        }
        return all;
    }

    qint64 listed(const RunResult& run) const { return run.out.count("\r\n") - 1; }  // without the header

    RunResult list() { return runEicalc({QStringLiteral("--archive"), location, QStringLiteral("--list")}); }
    RunResult store() { return runEicalc({QStringLiteral("--archive"), location, sheet()}); }

    QTemporaryDir folder;
    QString location, database;
};

// Tables of the names an old archive had, but of another program.
struct ForeignTables {
    const char* name;
    const char* sql;
};

void PrintTo(const ForeignTables& c, std::ostream* os) { *os << c.name; }

class ForeignTablesLeftAlone : public PostgresShared, public ::testing::WithParamInterface<ForeignTables> {};

TEST_P(ForeignTablesLeftAlone, ByListingAndByStoring) {
    for (const QString& sql : QString::fromUtf8(GetParam().sql).split(QLatin1Char(';'))) onServer(sql, database);
    const QStringList before = contents("public");
    ASSERT_FALSE(before.isEmpty());

    const RunResult read = list();
    EXPECT_EQ(read.exitCode, 1);
    EXPECT_TRUE(QString::fromUtf8(read.err).contains(QStringLiteral("还没有存档"))) << read.err.toStdString();
    EXPECT_EQ(contents("public"), before);
    EXPECT_TRUE(contents("eicalc").isEmpty());

    const RunResult stored = store();
    EXPECT_EQ(stored.exitCode, 0) << stored.err.toStdString();
    EXPECT_EQ(contents("public"), before);
    EXPECT_EQ(values(QStringLiteral("SELECT count(*) FROM pg_tables WHERE schemaname = 'eicalc'")),
              QStringList{QStringLiteral("7")});
    EXPECT_EQ(listed(list()), 1);
}

// The first archive's three tables, all but the last column of versions.
#define EI_FIRST_ARCHIVE_TABLES                                                                                 \
    "CREATE TABLE schema_version (version INTEGER NOT NULL);"                                                   \
    "INSERT INTO schema_version VALUES (1);"                                                                    \
    "CREATE TABLE orders (order_id TEXT PRIMARY KEY, first_stored TEXT NOT NULL);"                              \
    "CREATE TABLE versions (id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, order_id TEXT NOT NULL,"        \
    " stored_at TEXT NOT NULL, file_path TEXT NOT NULL, customer TEXT NOT NULL, contact TEXT NOT NULL,"         \
    " order_date TEXT NOT NULL, delivery_date TEXT NOT NULL, quantity TEXT NOT NULL, u1 TEXT NOT NULL,"         \
    " windings TEXT NOT NULL, p2 TEXT NOT NULL, core TEXT NOT NULL, verdict TEXT NOT NULL, rise TEXT NOT NULL," \
    " quote TEXT NOT NULL, u1_value DOUBLE PRECISION, p2_value DOUBLE PRECISION, search_text TEXT NOT NULL"

const ForeignTables kForeignTables[] = {
    {"ShopOrders",
     "CREATE TABLE schema_version (version INT);"
     "INSERT INTO schema_version VALUES (1);"
     "CREATE TABLE orders (id SERIAL PRIMARY KEY, customer TEXT);"
     "INSERT INTO orders (customer) VALUES ('ACME')"},
    {"VersionsWithoutDesignFile", EI_FIRST_ARCHIVE_TABLES ")"},
    {"TwoVersionRows", EI_FIRST_ARCHIVE_TABLES ", design_file TEXT NOT NULL); INSERT INTO schema_version VALUES (1)"},
};

INSTANTIATE_TEST_SUITE_P(SameNames, ForeignTablesLeftAlone, ::testing::ValuesIn(kForeignTables),
                         [](const auto& info) { return std::string(info.param.name); });

// An archive of version 1 in public, as earlier programs left it, with one
// order "o1".
void makeFirstArchive(const QString& database) {
    for (const QString& sql : QStringLiteral(EI_FIRST_ARCHIVE_TABLES ", design_file TEXT NOT NULL)").split(';'))
        onServer(sql, database);
    onServer(QStringLiteral("INSERT INTO orders VALUES ('o1', '2020-01-01T00:00:00.000Z')"), database);
    onServer(QStringLiteral("INSERT INTO versions (order_id, stored_at, file_path, customer, contact, order_date,"
                            " delivery_date, quantity, u1, windings, p2, core, verdict, rise, quote, search_text,"
                            " design_file) VALUES ('o1', '2020-01-01T00:00:00.000Z', '', '老客户', '', '', '',"
                            " '5', '220', '', '10', '', '', '', '', '老客户', 'Text15=老客户')"),
             database);
}

// Listed where it is; a desk's store leaves it as it is and names the
// administrator's command, which moves and upgrades it.
TEST_F(PostgresShared, OldArchiveReadInPlaceAndUpgradedByTheAdministrator) {
    makeFirstArchive(database);
    const QStringList before = contents("public");

    const RunResult read = list();
    EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
    EXPECT_TRUE(read.err.isEmpty()) << read.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(read.out).contains(QStringLiteral("老客户,,,,5,220,10,,,,,草稿,,未记录,")))
        << read.out.toStdString();
    EXPECT_EQ(contents("public"), before);
    EXPECT_TRUE(values(QStringLiteral("SELECT nspname FROM pg_namespace WHERE nspname = 'eicalc'")).isEmpty());

    const RunResult refused = store();
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(QString::fromUtf8(refused.err).contains(QStringLiteral("eicalc --archive %1 --upgrade").arg(location)))
        << refused.err.toStdString();
    EXPECT_EQ(contents("public"), before);

    const RunResult upgraded = runEicalc({QStringLiteral("--archive"), location, QStringLiteral("--upgrade")});
    EXPECT_EQ(upgraded.exitCode, 0) << upgraded.err.toStdString();
    EXPECT_TRUE(contents("public").isEmpty());
    EXPECT_EQ(values(QStringLiteral("SELECT version FROM eicalc.schema_version")),
              QStringList{QString::number(kSchemaVersion)});
    EXPECT_EQ(values(QStringLiteral("SELECT author || ' ' || status FROM eicalc.versions")),
              QStringList{QStringLiteral("未记录 draft")});
    const RunResult stored = store();
    EXPECT_EQ(stored.exitCode, 0) << stored.err.toStdString();
    EXPECT_EQ(listed(list()), 2);
}

// Opened for reading, as 档案 opens it: listed in place; a removal is a
// write, which a desk does not do on an older archive on the server.
TEST_F(PostgresShared, OldArchiveOpenForReadingIsNotWrittenByADesk) {
    makeFirstArchive(database);
    QString error;
    auto archive = OrderArchive::open(*parseArchiveLocation(location).location, error, Access::Read);
    ASSERT_TRUE(archive) << error.toStdString();
    std::vector<ArchiveRow> rows;
    ASSERT_FALSE(archive->list({}, rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].customer, QStringLiteral("老客户"));
    EXPECT_EQ(rows[0].author, QStringLiteral("未记录"));
    const QStringList before = contents("public");
    const Failure removed = archive->removeOrder(QStringLiteral("o1"));
    ASSERT_TRUE(removed);
    EXPECT_TRUE(removed->contains(QStringLiteral("--upgrade"))) << removed->toStdString();
    EXPECT_EQ(contents("public"), before);
}

// What a failure of the server says: one line in Chinese naming what to do,
// exit status 1, no line of the driver's or the server's own.
struct ServerFailure {
    const char* name;
    const char* setup;   // run as the owner on the archive's database; {role} is the account that runs
    bool listing;        // --list, else a store
    const char* fault;   // EI_ARCHIVE_FAULT, or empty
    const char* saying;  // a part of the line
};

void PrintTo(const ServerFailure& c, std::ostream* os) { *os << c.name; }

class PostgresMessages : public PostgresShared, public ::testing::WithParamInterface<ServerFailure> {};

TEST_P(PostgresMessages, OneChineseLineAndExitOne) {
    const ServerFailure& c = GetParam();
    storeOrders(location, 1);  // the archive holds an order
    const QString role = QStringLiteral("eir") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    onServer(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(role, serverFile("password")));
    onServer(QStringLiteral("GRANT CONNECT ON DATABASE %1 TO %2").arg(database, role));
    for (const QString& sql : QString::fromUtf8(c.setup).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        onServer(QString(sql).replace(QLatin1String("{role}"), role), database);
    const QString as = std::string_view(c.setup).find("{role}") != std::string_view::npos
                           ? QString(location).replace(QLatin1String("eitest@"), role + QLatin1Char('@'))
                           : location;
    if (*c.fault) qputenv("EI_ARCHIVE_FAULT", c.fault);
    const RunResult run = runEicalc(c.listing ? QStringList{QStringLiteral("--archive"), as, QStringLiteral("--list")}
                                              : QStringList{QStringLiteral("--archive"), as, sheet()});
    qunsetenv("EI_ARCHIVE_FAULT");
    EXPECT_EQ(run.exitCode, 1);
    const QString said = QString::fromUtf8(run.err);
    EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << said.toStdString();
    EXPECT_TRUE(said.startsWith(QStringLiteral("eicalc: "))) << said.toStdString();
    EXPECT_TRUE(said.contains(QString::fromUtf8(c.saying).replace(QLatin1String("{role}"), role)))
        << said.toStdString();
    EXPECT_TRUE(!c.listing || run.out.isEmpty());
}

const ServerFailure kServerFailures[] = {
    {"ListWithoutUsage", "GRANT USAGE ON SCHEMA public TO {role}", true, "", "GRANT eicalc_engineer TO {role}"},
    {"StoreWithoutUsage", "GRANT USAGE ON SCHEMA public TO {role}", false, "", "GRANT eicalc_engineer TO {role}"},
    {"ListWithoutTheTables", "GRANT USAGE ON SCHEMA eicalc TO {role}", true, "", "GRANT eicalc_engineer TO 这个用户"},
    {"StoreWithoutInsert",
     "GRANT USAGE ON SCHEMA eicalc TO {role}; GRANT SELECT ON ALL TABLES IN SCHEMA eicalc TO {role}", false, "",
     "GRANT eicalc_engineer TO {role}"},
    {"ListWithADroppedTable", "DROP TABLE eicalc.data_set_files", true, "", "缺少表 data_set_files，请从备份恢复它"},
    {"StoreWithADroppedTable", "DROP TABLE eicalc.versions CASCADE", false, "", "缺少表 versions，请从备份恢复它"},
    {"ListWithTheBackendKilled", "", true, "open", "与档案服务器的连接断了"},
    {"StoreWithTheBackendKilled", "", false, "disconnect", "连接在提交时断了"},
};

INSTANTIATE_TEST_SUITE_P(ServerFailures, PostgresMessages, ::testing::ValuesIn(kServerFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// A role that may not make the schema, on a database without one: the grant
// to ask for, and no warning of the server about a transaction.
TEST_F(PostgresShared, RoleWithoutCreateIsToldOnceAndNothingElse) {
    const QString role = QStringLiteral("eir") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    onServer(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(role, serverFile("password")));
    const RunResult run =
        runEicalc({QStringLiteral("--archive"),
                   QString(location).replace(QLatin1String("eitest@"), role + QLatin1Char('@')), sheet()});
    EXPECT_EQ(run.exitCode, 1);
    const QString said = QString::fromUtf8(run.err);
    EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("GRANT CREATE ON DATABASE %1 TO %2").arg(database, role)))
        << said.toStdString();
}

// Listings and stores while another session ends every server process of
// the database over and over: each run either succeeds and says nothing,
// or fails with exit status 1 and one line of its own.
TEST_F(PostgresShared, BackendsKilledMeanwhileGiveOneLineEach) {
    storeOrders(location, 3);
    QProcess killer;
    killer.start(QStringLiteral("sh"),
                 {QStringLiteral("-c"),
                  QStringLiteral("while :; do psql -h 127.0.0.1 -p \"$0\" -U eitest -d postgres -Atqc \"SELECT "
                                 "pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '$1'\" "
                                 ">/dev/null 2>&1; done"),
                  QString::number(parseArchiveLocation(location).location->port), database});
    ASSERT_TRUE(killer.waitForStarted());
    int failures = 0;
    for (int i = 0; i < 40; ++i) {
        const RunResult run = i % 2 ? store() : list();
        const QString said = QString::fromUtf8(run.err);
        if (run.exitCode == 0) {
            EXPECT_TRUE(said.isEmpty()) << said.toStdString();
            continue;
        }
        ++failures;
        EXPECT_EQ(run.exitCode, 1) << said.toStdString();
        EXPECT_EQ(said.count(QLatin1Char('\n')), 1) << said.toStdString();
        EXPECT_TRUE(said.startsWith(QStringLiteral("eicalc: "))) << said.toStdString();
    }
    killer.kill();
    killer.waitForFinished();
    RecordProperty("failures", failures);
}

}  // namespace
}  // namespace ei::archive
