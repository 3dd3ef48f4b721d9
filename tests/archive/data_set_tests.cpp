// The team's data sets in the archive, on both engines: versions numbered
// per data set by the archive, a stale save stores nothing unless asked to,
// a bad set is refused whole, an archive of schema 1 keeps its orders, and
// two programs saving at once lose nothing.
#include <gtest/gtest.h>

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <set>

#include "archive/archive_data_sets.h"
#include "archive/archive_schema.h"
#include "archive/order_archive.h"
#include "archive_test_support.h"
#include "dataset/data_set_csv.h"
#include "files/data_set_folder.h"

namespace ei::archive {
namespace {

using Engine = ArchiveLocation::Engine;

// A new archive of either engine, opened.
class DataSetArchiveTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override {
        if (GetParam() == Engine::Sqlite) {
            location = folder.filePath(QStringLiteral("orders.sqlite"));
        } else {
            if (const QString missing = serverMissing(); !missing.isEmpty())
                GTEST_SKIP() << "no PostgreSQL server: " << missing.toStdString();
            location = newServerDatabase(&database);
        }
        reopen();
    }

    void TearDown() override {
        keeper.reset();
        archive.reset();
        if (!QSqlDatabase::contains(QStringLiteral("direct"))) return;
        QSqlDatabase::database(QStringLiteral("direct")).close();
        QSqlDatabase::removeDatabase(QStringLiteral("direct"));
    }

    void reopen(Access access = Access::Write) {
        keeper.reset();
        archive.reset();
        QString error;
        archive = OrderArchive::open(*parseArchiveLocation(location).location, error, access);
        ASSERT_TRUE(archive) << error.toStdString();
        keeper = std::make_unique<ArchiveDataSets>(*archive);
    }

    // Runs one statement on the archive's tables from another connection.
    QSqlQuery onArchive(const QString& sql) {
        if (GetParam() == Engine::Postgres) {
            onServer(QStringLiteral("SET search_path TO eicalc"), database);
            return onServer(sql, database);
        }
        QSqlDatabase db = QSqlDatabase::contains(QStringLiteral("direct"))
                              ? QSqlDatabase::database(QStringLiteral("direct"))
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("direct"));
        db.setDatabaseName(location);
        EXPECT_TRUE(db.isOpen() || db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
        return query;
    }

    qint64 count(const QString& table) {
        QSqlQuery query = onArchive(QStringLiteral("SELECT count(*) FROM ") + table);
        return query.next() ? query.value(0).toLongLong() : -1;
    }

    int save(const DataSet& dataSet, int basedOn, const QString& note = {}) {
        const SaveDataSetResult saved = keeper->saveDataSet(dataSet, note, basedOn, false);
        EXPECT_TRUE(saved.stored) << saved.error.toStdString() << " newer " << saved.newer.value_or(-1);
        return saved.stored.value_or(0);
    }

    StoredDataSet load(const QString& name, std::optional<int> version = std::nullopt) {
        auto loaded = keeper->loadDataSet(name, version);
        if (const QString* failed = std::get_if<QString>(&loaded)) {
            ADD_FAILURE() << failed->toStdString();
            return {};
        }
        return std::get<StoredDataSet>(loaded);
    }

    QTemporaryDir folder;
    QString location, database;
    std::unique_ptr<OrderArchive> archive;
    std::unique_ptr<ArchiveDataSets> keeper;
};

TEST_P(DataSetArchiveTest, ChangedSetRoundTripsAndOlderVersionsStayReadable) {
    DataSet first = factorySetWithEi30("工厂甲");
    first.prices.validFrom = "2026-12-01";
    first.prices.corePerKg = 18.5;
    first.prices.bobbins = {{30, 0.42}};
    EXPECT_EQ(save(first, 0, QStringLiteral("十二月价")), 1);
    DataSet second = first;
    second.prices.validFrom = "2027-01-01";
    second.prices.corePerKg.reset();
    second.cores.back().stackHeights = {10, 12, 15, 18};
    EXPECT_EQ(save(second, 1, QStringLiteral("一月价")), 2);

    reopen();
    first.prices.version = "1";
    second.prices.version = "2";
    EXPECT_EQ(load(QStringLiteral("工厂甲")).version, 2);
    EXPECT_EQ(load(QStringLiteral("工厂甲")).dataSet, second);
    EXPECT_EQ(load(QStringLiteral("工厂甲"), 1).dataSet, first);
    auto listed = std::get<std::vector<DataSetVersionInfo>>(keeper->listDataSets());
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].version, 2);
    EXPECT_EQ(listed[0].note, QStringLiteral("一月价"));
    EXPECT_EQ(listed[1].validFrom, QStringLiteral("2026-12-01"));
    EXPECT_TRUE(listed[1].savedAt.endsWith(QLatin1Char('Z'))) << listed[1].savedAt.toStdString();

    const auto missing = keeper->loadDataSet(QStringLiteral("工厂甲"), 3);
    ASSERT_TRUE(std::holds_alternative<QString>(missing));
    EXPECT_TRUE(std::get<QString>(missing).contains(QStringLiteral("没有资料“工厂甲”的第 3 版")));
}

TEST_P(DataSetArchiveTest, VersionsAreNumberedPerDataSet) {
    const DataSet a = factorySetWithEi30("工厂甲"), b = factorySetWithEi30("工厂乙");
    EXPECT_EQ(save(a, 0), 1);
    EXPECT_EQ(save(b, 0), 1);
    EXPECT_EQ(save(a, 1), 2);
    EXPECT_EQ(save(a, 2), 3);
    EXPECT_EQ(load(QStringLiteral("工厂甲")).version, 3);
    EXPECT_EQ(load(QStringLiteral("工厂乙")).version, 1);
    EXPECT_EQ(load(QStringLiteral("工厂乙")).dataSet.prices.version, "1");
    EXPECT_EQ(count(QStringLiteral("data_sets")), 2);
}

// Another desk saved version 2 meanwhile: the save based on 1 asks first.
TEST_P(DataSetArchiveTest, StaleSaveStoresNothingUntilAskedTo) {
    const DataSet a = factorySetWithEi30("工厂甲");
    save(a, 0);
    save(a, 1);
    const qint64 files = count(QStringLiteral("data_set_files"));
    const SaveDataSetResult stale = keeper->saveDataSet(a, {}, 1, false);
    EXPECT_FALSE(stale.stored);
    EXPECT_EQ(stale.newer, 2);
    EXPECT_EQ(count(QStringLiteral("data_set_versions")), 2);
    EXPECT_EQ(count(QStringLiteral("data_set_files")), files);
    const SaveDataSetResult anyway = keeper->saveDataSet(a, {}, 1, true);
    EXPECT_EQ(anyway.stored, 3) << anyway.error.toStdString();
    EXPECT_FALSE(anyway.newer);
}

TEST_P(DataSetArchiveTest, RefusedSetsStoreNothing) {
    DataSet windowTooHigh = factorySetWithEi30("工厂甲");
    windowTooHigh.cores.back().core.dimensions.windowHeight = 25;
    DataSet unnamed = factorySetWithEi30("");
    DataSet nulInNote = factorySetWithEi30("工厂甲");
    nulInNote.prices.note = std::string("a\0b", 3);  // PostgreSQL's text takes no NUL
    DataSet lineInName = factorySetWithEi30("工厂甲\nversion=99");
    DataSet spaceAfterName = factorySetWithEi30("工厂甲 ");
    DataSet builtInWithSpace = factorySetWithEi30("出厂资料\xE3\x80\x80");
    DataSet dateInWords = factorySetWithEi30("工厂甲");
    dateInWords.prices.validFrom = "明天";
    DataSet infiniteSize = factorySetWithEi30("工厂甲");
    infiniteSize.cores.back().core.size = 1e39;
    const struct {
        const char* name;
        DataSet dataSet;
        const char* said;
        QString note;
    } cases[] = {
        {"built-in", factoryDataSet(), "出厂资料是程序自带的资料，不能存入档案", {}},
        {"unnamed", unnamed, "这套资料没有名称", {}},
        {"window higher than the lamination", windowTooHigh, "cores.csv 第 16 行 window_height 列", {}},
        {"NUL in the price list's note", nulInNote, "note 列：内容含有 NUL 字符", {}},
        {"line feed in the name", lineInName, "data_set 列：内容含有回车或换行", {}},
        {"space after the name", spaceAfterName, "读回时与原来的不同", {}},
        {"built-in with a space", builtInWithSpace, "出厂资料是程序自带的资料", {}},
        {"date in words", dateInWords, "“明天”不是日期", {}},
        {"size beyond single precision", infiniteSize, "超出单精度数的范围", {}},
        {"NUL in the version's note", factorySetWithEi30("工厂甲"), "这一版的说明含有 NUL 字符", QString(QChar(0))},
        {"line feed in the version's note", factorySetWithEi30("工厂甲"), "这一版的说明含有回车或换行", "a\nb"},
    };
    for (const auto& c : cases) {
        const SaveDataSetResult saved = keeper->saveDataSet(c.dataSet, c.note, 0, true);
        EXPECT_FALSE(saved.stored) << c.name;
        EXPECT_TRUE(saved.error.contains(QString::fromUtf8(c.said))) << c.name << ": " << saved.error.toStdString();
    }
    for (const char* table : {"data_sets", "data_set_versions", "data_set_files"})
        EXPECT_EQ(count(QLatin1String(table)), 0) << table;
}

// An archive of schema 1 (orders only) is upgraded when opened: its orders
// stay, and data sets can be kept in it.
TEST_P(DataSetArchiveTest, ArchiveOfSchemaOneKeepsItsOrders) {
    storeOrders(location, 3);
    keeper.reset();
    archive.reset();
    for (const QString& sql : schemaThreeUndone(GetParam() == Engine::Postgres)) onArchive(sql);
    for (const char* table : {"data_set_files", "data_set_versions", "data_sets"})
        onArchive(QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)));
    onArchive(QStringLiteral("UPDATE schema_version SET version = 1"));
    if (GetParam() == Engine::Sqlite) QSqlDatabase::database(QStringLiteral("direct")).close();
    // On the server the administrator upgrades (eicalc --upgrade).
    reopen(GetParam() == Engine::Sqlite ? Access::Write : Access::Upgrade);
    std::vector<ArchiveRow> rows;
    ASSERT_FALSE(archive->list({}, rows));
    EXPECT_EQ(rows.size(), 3u);
    QSqlQuery version = onArchive(QStringLiteral("SELECT version FROM schema_version"));
    ASSERT_TRUE(version.next());
    EXPECT_EQ(version.value(0).toInt(), kSchemaVersion);
    EXPECT_EQ(save(factorySetWithEi30("工厂甲"), 0), 1);
}

// Two programs import the same data set at once, round after round: every
// import makes a version of its own, numbered 1 to n without a gap.
TEST_P(DataSetArchiveTest, TwoProgramsSavingAtOnceLoseNothing) {
    constexpr int kRounds = 20;
    const QString dir = folder.filePath(QStringLiteral("set"));
    ASSERT_FALSE(writeDataSet(dir.toStdString(), factorySetWithEi30("工厂甲")));
    std::vector<std::unique_ptr<QProcess>> runners;
    for (int i = 0; i < 2; ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral("sh"),
                 {QStringLiteral("-c"),
                  QStringLiteral("for i in $(seq %1); do \"$0\" --archive \"$1\" --import-data \"$2\" --note \"$3\""
                                 " || exit 1; done")
                      .arg(kRounds),
                  QStringLiteral(EICALC_PATH), location, dir, QStringLiteral("desk %1").arg(i)});
        runners.push_back(std::move(p));
    }
    std::multiset<QString> told;
    for (auto& p : runners) {
        ASSERT_TRUE(p->waitForFinished(240000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        for (const QByteArray& line : p->readAllStandardOutput().split('\n'))
            if (line.startsWith("version=")) told.insert(QString::fromUtf8(line));
    }
    const auto listed = std::get<std::vector<DataSetVersionInfo>>(keeper->listDataSets());
    ASSERT_EQ(listed.size(), std::size_t(2 * kRounds));
    std::multiset<QString> stored;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(listed[i].version, int(listed.size() - i));  // newest first, no gap
        stored.insert(QStringLiteral("version=%1").arg(listed[i].version));
    }
    EXPECT_EQ(told, stored);  // each program was told the version it made
    EXPECT_EQ(count(QStringLiteral("data_set_versions WHERE note = 'desk 0'")), kRounds);
}

INSTANTIATE_TEST_SUITE_P(Engines, DataSetArchiveTest, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         [](const auto& info) { return info.param == Engine::Sqlite ? "Sqlite" : "Postgres"; });

}  // namespace
}  // namespace ei::archive
