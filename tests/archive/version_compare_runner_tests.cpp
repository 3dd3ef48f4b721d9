// eicalc --compare: two stored versions of an SQLite archive compared as
// CSV, with diff's exit status.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <tuple>
#include <utility>

#include "archive/archive_location.h"

#include "archive_test_support.h"

namespace ei::archive {
namespace {

// Two orders pressed from sheets that differ in S1's voltage only, stored
// into `archive`; the ids of the older and the newer as --list prints them.
std::pair<QString, QString> storeTwoOrders(const QTemporaryDir& folder, const QString& archive) {
    const QString a = folder.filePath(QStringLiteral("a.sheet")), b = folder.filePath(QStringLiteral("b.sheet"));
    writeBytes(a, "cboU2=9\ncboI2=0.3\n");
    writeBytes(b, "cboU2=12\ncboI2=0.3\n");
    for (const QString& sheet : {a, b}) {
        const RunResult stored = runEicalc({"--date", "2026年12月22日", "--archive", archive, sheet});
        EXPECT_EQ(stored.exitCode, 0) << stored.err.toStdString();
    }
    // Newest first.
    const QList<QByteArray> lines = runEicalc({"--archive", archive, "--list"}).out.split('\n');
    if (lines.size() < 3) return {};
    return {QString::fromUtf8(lines[2].split(',').value(0)), QString::fromUtf8(lines[1].split(',').value(0))};
}

using Engine = ArchiveLocation::Engine;

// Two stored orders in an SQLite file or in a new database of the private
// PostgreSQL server.
class CompareRunner : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override {
        if (GetParam() == Engine::Postgres) {
            if (const QString missing = serverMissing(); !missing.isEmpty())
                GTEST_SKIP() << "no PostgreSQL server: " << missing.toStdString();
            location = newServerDatabase();
        } else {
            location = folder.filePath(QStringLiteral("a.sqlite"));
        }
        std::tie(older, newer) = storeTwoOrders(folder, location);
        ASSERT_FALSE(older.isEmpty());
        ASSERT_NE(older, newer);
    }

    RunResult compare(const QString& a, const QString& b) const {
        return runEicalc({"--archive", location, "--compare", a, b});
    }

    QTemporaryDir folder;
    QString location, older, newer;
};

constexpr char kHeader[] = "section,field,caption,old,new\r\n";

TEST_P(CompareRunner, OneInputAndTheResultsItMovedExitOne) {
    const RunResult compared = compare(older, newer);
    ASSERT_EQ(compared.exitCode, 1) << compared.err.toStdString();
    EXPECT_TRUE(compared.err.isEmpty());
    ASSERT_TRUE(compared.out.startsWith(kHeader));
    const QList<QByteArray> rows = compared.out.mid(qsizetype(sizeof kHeader) - 1).split('\n');
    QList<QByteArray> design, results;
    for (const QByteArray& row : rows) {
        if (row.startsWith("design,")) design << row;
        if (row.startsWith("results,")) results << row;
    }
    ASSERT_EQ(design.size(), 1) << compared.out.toStdString();
    EXPECT_EQ(design[0], QByteArray("design,cboU2,S1 电压(V),9,12\r"));
    EXPECT_GE(results.size(), 3) << "the turns, the wire and the rise follow the voltage";
    EXPECT_TRUE(compared.out.contains("\r\nresults,TextN2,S1 匝数,")) << compared.out.toStdString();
}

TEST_P(CompareRunner, AVersionWithItselfIsEqualExitZero) {
    const RunResult compared = compare(newer, newer);
    EXPECT_EQ(compared.exitCode, 0) << compared.err.toStdString();
    EXPECT_EQ(compared.out, QByteArray(kHeader));
}

struct Refusal {
    const char* name;
    QStringList args;  // "{archive}" stands for the fixture's archive
    const char* says;
};

INSTANTIATE_TEST_SUITE_P(Engines, CompareRunner, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         [](const auto& info) { return info.param == Engine::Sqlite ? "Sqlite" : "Postgres"; });

class CompareRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(CompareRefusals, ExitTwoSayingWhy) {
    QTemporaryDir folder;
    const QString archive = folder.filePath(QStringLiteral("a.sqlite"));
    ASSERT_FALSE(storeTwoOrders(folder, archive).first.isEmpty());
    QStringList args = GetParam().args;
    for (QString& a : args) a.replace(QLatin1String("{archive}"), archive);
    const RunResult refused = runEicalc(args);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.out.isEmpty()) << refused.out.toStdString();
    EXPECT_TRUE(refused.err.contains(GetParam().says)) << refused.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Runner, CompareRefusals,
    ::testing::Values(Refusal{"UnknownVersion", {"--archive", "{archive}", "--compare", "1", "999"}, "版本 999"},
                      Refusal{"OneId", {"--archive", "{archive}", "--compare", "1"}, "--compare 需要两个版本号"},
                      Refusal{"NotAnId", {"--archive", "{archive}", "--compare", "1", "x"}, "--compare 需要两个版本号"},
                      Refusal{"NoArchive", {"--compare", "1", "2"}, "--compare needs --archive DB"},
                      Refusal{"MissingArchive", {"--archive", "{archive}.none", "--compare", "1", "2"}, "档案"},
                      Refusal{"WithCost", {"--archive", "{archive}", "--compare", "1", "2", "--cost"}, "--cost"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ei::archive
