// eicalc with a data set kept in the archive: --import-data stores the CSV
// files of a folder, --data-set computes with the newest stored version, and
// what cannot be done is refused with status 2 before anything is computed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "archive/order_archive.h"
#include "archive_test_support.h"
#include "dataset/data_set_csv.h"
#include "sheets/data_set_folder.h"

namespace ei::archive {
namespace {

// A folder with an archive holding 工厂甲 (出厂资料 with EI-30 added), the
// CSV files it was imported from, 出厂资料 as exported, and a sheet on EI-30.
class DataSetRunner : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(run({"--export-data", path("factory")}).exitCode == 0);
        ASSERT_FALSE(writeDataSet(path("own").toStdString(), factorySetWithEi30("工厂甲")));
        writeBytes(path("ei30.sheet"), "TxtEI=30\ntxtH=12\ncboU2=12\ncboI2=0.3\n");
        const RunResult imported = run({"--archive", archive(), "--import-data", path("own"), "--note", "首版"});
        ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
        EXPECT_EQ(imported.out, QByteArray("data-set=工厂甲\nversion=1\n"));
    }

    QString path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
    QString archive() const { return path("a.sqlite"); }
    static RunResult run(const QStringList& args) { return runEicalc(args); }
    static RunResult compute(const QStringList& args) {
        return runEicalc(QStringList{"--date", "2026年12月22日"} + args);
    }

    QTemporaryDir folder;
};

// The stored version computes as its CSV files do: the same sections, byte
// for byte, for the press with the cost sheet and for the sweep.
TEST_F(DataSetRunner, StoredSetComputesAsItsFiles) {
    const struct {
        QStringList args;
        const char* shows;  // the added core at work
    } runs[] = {{{"--cost", path("ei30.sheet")}, "\nEI=30\n"}, {{"--explore", path("ei30.sheet")}, "\n30,"}};
    for (const auto& [args, shows] : runs) {
        const RunResult stored = compute(QStringList{"--archive", archive(), "--data-set", "工厂甲"} + args);
        const RunResult files = compute(QStringList{"--data", path("own")} + args);
        ASSERT_EQ(stored.exitCode, 0) << stored.err.toStdString();
        EXPECT_EQ(stored.out, files.out) << args.join(' ').toStdString();
        EXPECT_TRUE(stored.out.contains(shows)) << stored.out.left(300).toStdString();
    }
    const RunResult saved =
        run({"--archive", archive(), "--data-set", "工厂甲", "--save", path("out.eis"), path("ei30.sheet")});
    ASSERT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    EXPECT_TRUE(bytesOf(path("out.eis")).contains("TxtEI=30"));
    // The saved file and the versions stored name the data set.
    const QByteArray named("\n# data-set: 工厂甲 (version 1)\n");
    EXPECT_TRUE(bytesOf(path("out.eis")).contains(named)) << bytesOf(path("out.eis")).left(300).toStdString();
    QString error;
    const auto stored = OrderArchive::open(*parseArchiveLocation(archive()).location, error, Access::Read);
    ASSERT_TRUE(stored) << error.toStdString();
    std::vector<ArchiveRow> rows;
    ASSERT_FALSE(stored->list({}, rows));
    ASSERT_EQ(rows.size(), 2u);  // the press with the cost sheet stored one too
    for (const ArchiveRow& row : rows) {
        QString designFile;
        ASSERT_FALSE(stored->designFile(row.id, designFile));
        EXPECT_TRUE(designFile.toUtf8().contains(named)) << designFile.left(300).toStdString();
    }
}

TEST_F(DataSetRunner, NewerImportIsTheOneUsed) {
    const RunResult again = run({"--archive", archive(), "--import-data", path("own")});
    EXPECT_EQ(again.out, QByteArray("data-set=工厂甲\nversion=2\n"));
    const RunResult r = run({"--archive", archive(), "--data-set", "工厂甲", "--cost", path("ei30.sheet")});
    EXPECT_TRUE(r.out.endsWith("[prices]\ndata-set=工厂甲\nversion=2\nvalid-from=\n"))
        << r.out.right(200).toStdString();
}

struct Refusal {
    const char* name;
    QStringList args;  // "{archive}", "{own}", "{factory}" and "{sheet}" stand for the folder's files
    const char* said;
};

class DataSetRefusals : public DataSetRunner, public ::testing::WithParamInterface<Refusal> {};

TEST_P(DataSetRefusals, StopWithStatusTwoAndComputeNothing) {
    QStringList args = GetParam().args;
    args.replaceInStrings("{archive}", archive()).replaceInStrings("{factory}", path("factory"));
    args.replaceInStrings("{own}", path("own")).replaceInStrings("{sheet}", path("ei30.sheet"));
    const RunResult r = run(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(GetParam().said)) << r.err.toStdString();
    EXPECT_EQ(r.out, QByteArray());
    const RunResult listed = run({"--archive", archive(), "--list"});
    EXPECT_EQ(listed.out.count('\n'), 1) << "no order stored";
}

const Refusal kRefusals[] = {
    {"BothDataFlags",
     {"--archive", "{archive}", "--data", "{own}", "--data-set", "工厂甲", "{sheet}"},
     "--data and --data-set cannot be used together"},
    {"DataSetWithoutArchive", {"--data-set", "工厂甲", "{sheet}"}, "--data-set needs --archive DB"},
    {"ListWithDataSet",
     {"--archive", "{archive}", "--list", "--data-set", "工厂甲"},
     "--data-set cannot be used with --list"},
    {"UnknownName", {"--archive", "{archive}", "--data-set", "工厂乙", "--cost", "{sheet}"}, "没有资料“工厂乙”"},
    {"ExploreWithArchiveButNoDataSet",
     {"--archive", "{archive}", "--explore", "{sheet}"},
     "--archive cannot be used with --explore"},
    {"ImportOfTheBuiltInSet", {"--archive", "{archive}", "--import-data", "{factory}"}, "出厂资料是程序自带的"},
    {"ImportWithSheet",
     {"--archive", "{archive}", "--import-data", "{own}", "{sheet}"},
     "--import-data takes no SHEET"},
    {"NoteWithoutImport",
     {"--archive", "{archive}", "--note", "x", "{sheet}"},
     "--note is used only with --import-data"},
};

INSTANTIATE_TEST_SUITE_P(Eicalc, DataSetRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ei::archive
