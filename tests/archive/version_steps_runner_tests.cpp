// eicalc's status steps on an SQLite archive: the command lines refused,
// the steps and their refusals, the reason a store needs after a release,
// --list's columns and --compare's status section; and an archive of the
// earlier schema upgraded by its first store, nothing lost.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "archive/archive_schema.h"
#include "archive_test_support.h"

namespace ei::archive {
namespace {

struct BadLine {
    const char* name;
    QStringList arguments;  // {db} is the archive
    const char* saying;
};

void PrintTo(const BadLine& c, std::ostream* os) { *os << c.name; }

class StepRefusals : public ::testing::TestWithParam<BadLine> {};

TEST_P(StepRefusals, ExitTwoAndTheReason) {
    QTemporaryDir folder;
    const QString db = folder.filePath(QStringLiteral("a.sqlite"));
    QStringList arguments = GetParam().arguments;
    arguments.replaceInStrings(QStringLiteral("{db}"), db);
    const RunResult run = runEicalc(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(QString::fromUtf8(run.err).contains(QString::fromUtf8(GetParam().saying))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(QFile::exists(db));
}

const BadLine kBadLines[] = {
    {"StepWithoutVersion", {"--archive", "{db}", "--submit"}, "--submit 需要一个版本号"},
    {"StepOfVersionZero", {"--archive", "{db}", "--approve", "0"}, "--approve 需要一个版本号"},
    {"ReturnWithoutComment", {"--archive", "{db}", "--return", "1"}, "--return needs --comment TEXT"},
    {"StepWithASheet", {"--archive", "{db}", "--submit", "1", "x.sheet"}, "--submit takes no SHEET"},
    {"TwoSteps", {"--archive", "{db}", "--submit", "1", "--release", "1"}, "--release cannot be used with --submit"},
    {"StepWithoutArchive", {"--release", "1"}, "--release needs --archive DB"},
    {"CommentWithoutReturn", {"--archive", "{db}", "--void", "1", "--comment", "x"}, "--comment cannot be used"},
    {"ReasonWithoutArchive", {"--reason", "改匝数", "-"}, "--reason cannot be used with the press without --archive"},
    {"AuthorOnTheServer",
     {"--archive", "postgresql://u@127.0.0.1:1/x", "--author", "张工", "-"},
     "--author is for SQLite archives"},
    {"UpgradeWithASheet", {"--archive", "{db}", "--upgrade", "x.sheet"}, "--upgrade takes no SHEET"},
};

INSTANTIATE_TEST_SUITE_P(Runner, StepRefusals, ::testing::ValuesIn(kBadLines),
                         [](const auto& info) { return std::string(info.param.name); });

QStringList lines(const QByteArray& csv) {
    return QString::fromUtf8(csv).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// From a draft to a release and on to the next draft, as a script runs it.
TEST(StepRunner, ReleaseThenAStoreNeedsAReason) {
    QTemporaryDir folder;
    const QString db = folder.filePath(QStringLiteral("a.sqlite")), file = folder.filePath(QStringLiteral("a.eis"));
    const QString sheet = folder.filePath(QStringLiteral("a.sheet"));
    writeBytes(sheet, "cboU2=12\ncboI2=0.3\nText15=明远\n");
    auto run = [&](QStringList arguments) { return runEicalc(QStringList{"--archive", db} + arguments); };
    const RunResult first = run({"--author", "张工", "--reason", "首版", "--save", file, sheet});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(lines(run({"--list"}).out).value(0).endsWith(QStringLiteral(",quote,status,revision,author,reason")));
    EXPECT_TRUE(lines(run({"--list"}).out).value(1).endsWith(QStringLiteral(",草稿,,张工,首版")));

    const RunResult early = run({"--release", "1"});
    EXPECT_EQ(early.exitCode, 1);
    EXPECT_TRUE(QString::fromUtf8(early.err).contains(QStringLiteral("版本 1 的状态是草稿，不能发布")))
        << early.err.toStdString();
    const std::pair<QStringList, const char*> steps[] = {
        {{"--submit", "1"}, "1,待审核,"},
        {{"--approve", "1", "--author", "李工"}, "1,已批准,"},
        {{"--release", "1", "--author", "李工"}, "1,已发布,A"},
    };
    for (const auto& [arguments, status] : steps) {
        const RunResult step = run(arguments);
        EXPECT_EQ(step.exitCode, 0) << step.err.toStdString();
        EXPECT_EQ(lines(step.out), (QStringList{QStringLiteral("id,status,revision"), QString::fromUtf8(status)}));
    }

    const QString again = folder.filePath(QStringLiteral("b.eis"));
    const RunResult unexplained = run({"--save", again, file});
    EXPECT_EQ(unexplained.exitCode, 1);
    EXPECT_TRUE(QString::fromUtf8(unexplained.err).contains(QStringLiteral("变更说明")))
        << unexplained.err.toStdString();
    EXPECT_TRUE(QFile::exists(again));  // the file is saved all the same
    EXPECT_EQ(lines(run({"--list"}).out).size(), 2);

    const RunResult explained = run({"--author", "王工", "--reason", "改匝数", file});
    EXPECT_EQ(explained.exitCode, 0) << explained.err.toStdString();
    const QStringList listed = lines(run({"--list"}).out);
    ASSERT_EQ(listed.size(), 3);
    EXPECT_TRUE(listed[1].startsWith(QStringLiteral("2,"))) << listed[1].toStdString();
    EXPECT_TRUE(listed[1].endsWith(QStringLiteral(",草稿,,王工,改匝数"))) << listed[1].toStdString();
    EXPECT_TRUE(listed[2].endsWith(QStringLiteral(",已发布,A,张工,首版"))) << listed[2].toStdString();

    const RunResult compared = run({"--compare", "1", "2"});
    EXPECT_EQ(compared.exitCode, 1);
    const QStringList rows = lines(compared.out);
    for (const char* row : {"status,status,状态,已发布,草稿", "status,revision,版次,A,", "status,author,编制,张工,王工",
                            "status,reason,变更说明,首版,改匝数"})
        EXPECT_TRUE(rows.contains(QString::fromUtf8(row))) << row << "\n" << compared.out.toStdString();
    bool releasedBy = false;
    for (const QString& r : rows) releasedBy |= r.startsWith(QStringLiteral("status,release,发布,李工 "));
    EXPECT_TRUE(releasedBy) << compared.out.toStdString();
}

QStringList textsOn(const QString& path, const QString& sql) {
    QStringList texts;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("texts"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        if (db.open() && query.exec(sql))
            while (query.next()) texts << query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("texts"));
    return texts;
}

// schema2_archive.sqlite was written by the program before versions kept
// their author, reason and status: three versions of two orders and the
// data set 厂甲.
class SchemaTwo : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder.filePath(QStringLiteral("old.sqlite"));
        writeBytes(path, bytesOf(QStringLiteral(EI_ARCHIVE_FIXTURES "/schema2_archive.sqlite")));
        designs = textsOn(path, QStringLiteral("SELECT id || ':' || design_file FROM versions ORDER BY id"));
        ASSERT_EQ(designs.size(), 3);
        sheet = folder.filePath(QStringLiteral("a.sheet"));
        writeBytes(sheet, "cboU2=12\ncboI2=0.3\n");
    }
    QString version() { return textsOn(path, QStringLiteral("SELECT version FROM schema_version")).value(0); }

    QTemporaryDir folder;
    QString path, sheet;
    QStringList designs;
};

TEST_F(SchemaTwo, ReadInPlaceAndUpgradedByTheFirstStoreLosingNothing) {
    const QByteArray before = bytesOf(path);
    const RunResult listed = runEicalc({"--archive", path, "--list"});
    EXPECT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    const QStringList rows = lines(listed.out);
    ASSERT_EQ(rows.size(), 4);
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(rows[i].endsWith(QStringLiteral(",草稿,,未记录,"))) << rows[i].toStdString();
    EXPECT_EQ(bytesOf(path), before);

    const RunResult stored = runEicalc({"--archive", path, "--author", "张工", sheet});
    EXPECT_EQ(stored.exitCode, 0) << stored.err.toStdString();
    EXPECT_EQ(version(), QString::number(kSchemaVersion));
    EXPECT_EQ(textsOn(path, QStringLiteral("SELECT id || ':' || design_file FROM versions WHERE id <= 3 ORDER BY id")),
              designs);
    EXPECT_EQ(
        textsOn(path, QStringLiteral("SELECT author || ',' || status || ',' || revision FROM versions ORDER BY id")),
        (QStringList{"未记录,draft,", "未记录,draft,", "未记录,draft,", "张工,draft,"}));
    EXPECT_EQ(textsOn(path, QStringLiteral("SELECT count(*) FROM data_set_files")), QStringList{"14"});
    const RunResult dataSet = runEicalc({"--archive", path, "--data-set", "厂甲", sheet});
    EXPECT_EQ(dataSet.exitCode, 0) << dataSet.err.toStdString();
}

// --upgrade on the desk is the upgrade of the first store, and nothing else.
TEST_F(SchemaTwo, UpgradeCommandUpgradesAndStoresNothing) {
    const RunResult upgraded = runEicalc({"--archive", path, "--upgrade"});
    EXPECT_EQ(upgraded.exitCode, 0) << upgraded.err.toStdString();
    EXPECT_TRUE(upgraded.out.isEmpty());
    EXPECT_EQ(version(), QString::number(kSchemaVersion));
    EXPECT_EQ(textsOn(path, QStringLiteral("SELECT id || ':' || design_file FROM versions ORDER BY id")), designs);
}

// The upgrade is one transaction: one that fails half way leaves the
// archive of schema 2 as it was.
TEST_F(SchemaTwo, AnUpgradeThatFailsChangesNothing) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("block"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        // An index of the name the upgrade makes after adding its columns.
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("CREATE INDEX versions_one_release ON orders (order_id)")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("block"));
    const RunResult stored = runEicalc({"--archive", path, sheet});
    EXPECT_EQ(stored.exitCode, 1);
    EXPECT_TRUE(QString::fromUtf8(stored.err).contains(QStringLiteral("建立或升级失败"))) << stored.err.toStdString();
    EXPECT_EQ(version(), QStringLiteral("2"));
    EXPECT_EQ(textsOn(path, QStringLiteral("SELECT count(*) FROM pragma_table_info('versions') WHERE name = 'author'")),
              QStringList{"0"});
    EXPECT_EQ(textsOn(path, QStringLiteral("SELECT id || ':' || design_file FROM versions ORDER BY id")), designs);
}

}  // namespace
}  // namespace ei::archive
