// eicalc with a data set kept in the archive: --import-data stores the CSV
// files of a folder, --data-set computes with the newest stored version, and
// what cannot be done is refused with status 2 before anything is computed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

#include "archive/archive_data_sets.h"
#include "archive/order_archive.h"
#include "archive_test_support.h"
#include "dataset/data_set_csv.h"
#include "files/data_set_folder.h"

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

// The archive starts Qt before the PDF is written: the PDF is drawn all the same.
TEST_F(DataSetRunner, PdfOfAStoredSetsPress) {
    const RunResult r = run(
        {"--archive", archive(), "--data-set", "工厂甲", "--pdf", path("out.pdf"), "--documents", path("ei30.sheet")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(bytesOf(path("out.pdf")).startsWith("%PDF")) << r.err.toStdString();
}

TEST_F(DataSetRunner, NewerImportIsTheOneUsed) {
    const RunResult again = run({"--archive", archive(), "--import-data", path("own")});
    EXPECT_EQ(again.out, QByteArray("data-set=工厂甲\nversion=2\n"));
    const RunResult r = run({"--archive", archive(), "--data-set", "工厂甲", "--cost", path("ei30.sheet")});
    EXPECT_TRUE(
        r.out.endsWith("[prices]\ndata-set=工厂甲\nversion=2\nvalid-from=\ncore-choices=工厂甲\ncurves=工厂甲\nwire-"
                       "prices=出厂资料\n"))
        << r.out.right(200).toStdString();
}

// A design file naming a stored version is computed with it, as the window
// opens it; a version the archive does not hold leaves 出厂资料 and says so.
TEST_F(DataSetRunner, TheDataSetAFileNamesIsLookedUpInTheArchive) {
    const QByteArray ei30 = "TxtEI=30\ntxtH=12\ncboU2=12\ncboI2=0.3\n";
    writeBytes(path("v1.eis"), "# ei-design 4\n# data-set: 工厂甲 (version 1)\n" + ei30);
    writeBytes(path("v7.eis"), "# ei-design 4\n# data-set: 工厂甲 (version 7)\n" + ei30);
    const RunResult held = compute({"--archive", archive(), "--cost", path("v1.eis")});
    ASSERT_EQ(held.exitCode, 0) << held.err.toStdString();
    EXPECT_EQ(held.err, QByteArray());
    EXPECT_TRUE(held.out.contains("\nEI=30\n")) << held.out.left(300).toStdString();
    EXPECT_TRUE(
        held.out.endsWith("[prices]\ndata-set=工厂甲\nversion=1\nvalid-from=\ncore-choices=工厂甲\ncurves=工厂甲\nwire-"
                          "prices=出厂资料\n"));
    const RunResult missing = compute({"--archive", archive(), "--cost", path("v7.eis")});
    ASSERT_EQ(missing.exitCode, 0) << missing.err.toStdString();
    EXPECT_TRUE(missing.err.startsWith("eicalc: 订单所用的资料“工厂甲”第 7 版，档案中没有（"))
        << missing.err.toStdString();
    EXPECT_TRUE(missing.out.startsWith("[outcome]\nstopped: 铁心尺寸 EI-30 不在铁心目录中"))
        << missing.out.left(200).toStdString();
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

// ------------------------------------------------ folders read as every input

// 工厂甲 as the fixture imported it, with one thing changed, written as it is.
void writeChanged(const QString& dir, void (*change)(DataSet&)) {
    DataSet set = factorySetWithEi30("工厂甲");
    change(set);
    ASSERT_FALSE(writeDataSet(dir.toStdString(), set));
}

// The file's bytes with every comma replaced.
void separateBy(const QString& file, char separator) {
    QByteArray text = bytesOf(file);
    writeBytes(file, text.replace(',', separator));
}

QString coresOf(const QString& dir) { return dir + QStringLiteral("/cores.csv"); }

struct BadFolder {
    const char* name;
    void (*spoil)(const QString& dir);  // a copy of 工厂甲's folder
    const char* said;
};

void PrintTo(const BadFolder& row, std::ostream* out) { *out << row.name; }

class InputDataSetRefusals : public DataSetRunner, public ::testing::WithParamInterface<BadFolder> {};

// --data and --import-data read the folder the same way: both refuse it with
// status 2, at once, naming what is wrong, print nothing and store nothing.
TEST_P(InputDataSetRefusals, BothReadersStopWithStatusTwo) {
    const QString bad = path("bad");
    writeChanged(bad, [](DataSet&) {});
    GetParam().spoil(bad);
    const QStringList runs[] = {{"--data", bad, path("ei30.sheet")}, {"--archive", archive(), "--import-data", bad}};
    for (const QStringList& args : runs) {
        const RunResult r = runEicalc(args, 10000);
        ASSERT_TRUE(r.finished) << "still reading " << args.join(' ').toStdString();
        EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(GetParam().said)) << r.err.toStdString();
        EXPECT_EQ(r.out, QByteArray()) << args.join(' ').toStdString();
    }
    QString error;
    const auto opened = OrderArchive::open(*parseArchiveLocation(archive()).location, error, Access::Read);
    ASSERT_TRUE(opened) << error.toStdString();
    const auto listed = ArchiveDataSets(*opened).listDataSets();
    ASSERT_TRUE(std::holds_alternative<std::vector<DataSetVersionInfo>>(listed));
    EXPECT_EQ(std::get<std::vector<DataSetVersionInfo>>(listed).size(), 1u) << "only the fixture's version";
}

const BadFolder kBadFolders[] = {
    {"NamedPipe", [](const QString& d) { QFile::remove(coresOf(d)), ::mkfifo(coresOf(d).toUtf8(), 0600); },
     "不是普通文件"},
    {"LinkToDevZero", [](const QString& d) { QFile::remove(coresOf(d)), QFile::link("/dev/zero", coresOf(d)); },
     "不是普通文件"},
    {"FolderNamedCoresCsv", [](const QString& d) { QFile::remove(coresOf(d)), QDir(d).mkdir("cores.csv"); },
     "不是普通文件"},
    {"OverOneMiB", [](const QString& d) { writeBytes(coresOf(d), bytesOf(coresOf(d)) + QByteArray(1 << 20, '\n')); },
     "太大（超过 1024 KiB）"},
    {"NulInNote", [](const QString& d) { writeChanged(d, [](DataSet& s) { s.prices.note = std::string("a\0b", 3); }); },
     "price_list.csv 第 2 行 note 列：内容含有 NUL 字符"},
    {"NulInStackPrompt",
     [](const QString& d) { writeChanged(d, [](DataSet& s) { s.cores.back().stackPrompt = std::string("H\0", 2); }); },
     "stack_prompt 列：内容含有 NUL 字符"},
    {"ForgedVersionLine", [](const QString& d) { writeChanged(d, [](DataSet& s) { s.name = "厂甲\nversion=99"; }); },
     "price_list.csv 第 2 行 data_set 列：内容含有回车或换行"},
    {"VersionOver4096Bytes",
     [](const QString& d) { writeChanged(d, [](DataSet& s) { s.prices.version = std::string(4097, '9'); }); },
     "version 列：内容超过 4096 字节"},
    {"GbkName", [](const QString& d) { writeChanged(d, [](DataSet& s) { s.name = "\xB3\xA7\xBC\xD7"; }); },
     "price_list.csv 第 2 行：不是 UTF-8 文本：请在表格程序里把它另存为“CSV UTF-8”"},
    {"SemicolonSeparated", [](const QString& d) { separateBy(d + "/price_list.csv", ';'); },
     "price_list.csv 第 1 行：表头里没有逗号，只有分号"},
    {"TabSeparated", [](const QString& d) { separateBy(coresOf(d), '\t'); },
     "cores.csv 第 1 行：表头里没有逗号，只有制表符"},
    {"BlankName", [](const QString& d) { writeChanged(d, [](DataSet& s) { s.name = " \xE3\x80\x80 "; }); },
     "data_set 列：缺少数据集名称"},
    {"DateInWords", [](const QString& d) { writeChanged(d, [](DataSet& s) { s.prices.validFrom = "明天"; }); },
     "valid_from 列：“明天”不是日期"},
    {"DateOffTheCalendar",
     [](const QString& d) { writeChanged(d, [](DataSet& s) { s.prices.validFrom = "2026-13-45"; }); },
     "“2026-13-45”不是日期"},
    {"SizeBeyondSingle", [](const QString& d) { writeChanged(d, [](DataSet& s) { s.cores.back().core.size = 1e39; }); },
     "size 列：“1E+39”超出单精度数的范围"},
};

INSTANTIATE_TEST_SUITE_P(Eicalc, InputDataSetRefusals, ::testing::ValuesIn(kBadFolders),
                         [](const auto& info) { return std::string(info.param.name); });

// The name is taken without the spaces around it, by both readers alike.
TEST_F(DataSetRunner, NameIsTakenWithoutItsSpaces) {
    writeChanged(path("padded"), [](DataSet& s) {
        s.name = " \xE3\x80\x80工厂乙 ";
        s.prices.validFrom = "2028-02-29";
    });
    const RunResult computed = run({"--data", path("padded"), "--cost", path("ei30.sheet")});
    ASSERT_EQ(computed.exitCode, 0) << computed.err.toStdString();
    EXPECT_TRUE(
        computed.out.endsWith("[prices]\ndata-set=工厂乙\nversion=1\nvalid-from=2028-02-29\ncore-choices="
                              "工厂乙\ncurves=工厂乙\nwire-prices=出厂资料\n"))
        << computed.out.right(200).toStdString();
    const RunResult imported = run({"--archive", archive(), "--import-data", path("padded")});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_EQ(imported.out, QByteArray("data-set=工厂乙\nversion=1\n"));
}

// 出厂资料 is never stored, with spaces around it or not; as --data it is the
// copy of the built-in set that --export-data writes.
TEST_F(DataSetRunner, TheBuiltInNameWithSpacesIsNotStored) {
    writeChanged(path("padded"), [](DataSet& s) { s.name = "出厂资料 "; });
    const RunResult imported = run({"--archive", archive(), "--import-data", path("padded")});
    EXPECT_EQ(imported.exitCode, 2);
    EXPECT_TRUE(imported.err.contains("出厂资料是程序自带的")) << imported.err.toStdString();
    EXPECT_EQ(imported.out, QByteArray());
    const RunResult computed = run({"--data", path("padded"), "--cost", path("ei30.sheet")});
    ASSERT_EQ(computed.exitCode, 0) << computed.err.toStdString();
    EXPECT_TRUE(computed.out.contains("\n[prices]\ndata-set=出厂资料\n")) << computed.out.right(200).toStdString();
}

// A height one step above 15 mm over a 15 mm window: what --data checks is
// what the archive stores and gives back.
TEST_F(DataSetRunner, StoredNumbersAreTheNumbersChecked) {
    writeChanged(path("tight"), [](DataSet& s) {
        s.name = "工厂丙";
        s.cores.back().core.dimensions.overallHeight = std::nextafter(15.0, 16.0);
    });
    EXPECT_TRUE(bytesOf(coresOf(path("tight"))).contains("\n30,15.000000000000002,10,5,15,"));
    const RunResult files = compute({"--data", path("tight"), "--cost", path("ei30.sheet")});
    ASSERT_EQ(files.exitCode, 0) << files.err.toStdString();
    const RunResult imported = run({"--archive", archive(), "--import-data", path("tight")});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    const RunResult stored = compute({"--archive", archive(), "--data-set", "工厂丙", "--cost", path("ei30.sheet")});
    ASSERT_EQ(stored.exitCode, 0) << stored.err.toStdString();
    EXPECT_EQ(stored.out, files.out);
}

// ------------------------------------------------ --export-data writes whole or not at all

struct BadExport {
    const char* name;
    void (*spoil)(const QString& dir);  // 工厂甲's folder, exported over
    const char* limit;                  // for ulimit -f, in blocks of 1 KiB; "unlimited"
    const char* said;
};

void PrintTo(const BadExport& row, std::ostream* out) { *out << row.name; }

class ExportDataSetRefusals : public DataSetRunner, public ::testing::WithParamInterface<BadExport> {};

// The name and bytes of every entry of a folder, in order.
QList<QPair<QString, QByteArray>> entriesOf(const QString& dir) {
    QList<QPair<QString, QByteArray>> entries;
    for (const QFileInfo& entry :
         QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        entries.append({entry.fileName(), entry.isFile() ? bytesOf(entry.filePath()) : QByteArray("(not a file)")});
    return entries;
}

TEST_P(ExportDataSetRefusals, LeaveTheFolderAsItWas) {
    const QString dir = path("own");
    GetParam().spoil(dir);
    const auto before = entriesOf(dir);
    QProcess runner;
    runner.start("bash", {"-c", QStringLiteral("ulimit -f %1; exec \"$0\" --export-data \"$1\"").arg(GetParam().limit),
                          QStringLiteral(EICALC_PATH), dir});
    ASSERT_TRUE(runner.waitForFinished(10000)) << "still writing";
    EXPECT_EQ(runner.exitCode(), 1);
    const QByteArray err = runner.readAllStandardError();
    EXPECT_TRUE(err.contains(GetParam().said)) << err.toStdString();
    EXPECT_TRUE(err.contains("资料没有导出")) << err.toStdString();
    EXPECT_EQ(entriesOf(dir), before);
}

const BadExport kBadExports[] = {
    {"FileSizeLimit", [](const QString&) {}, "1", "文件超过允许的大小"},
    {"NamedPipe", [](const QString& d) { QFile::remove(coresOf(d)), ::mkfifo(coresOf(d).toUtf8(), 0600); }, "unlimited",
     "不是普通文件"},
    {"FolderNamedCoresCsv", [](const QString& d) { QFile::remove(coresOf(d)), QDir(d).mkdir("cores.csv"); },
     "unlimited", "不是普通文件"},
};

INSTANTIATE_TEST_SUITE_P(Eicalc, ExportDataSetRefusals, ::testing::ValuesIn(kBadExports),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ei::archive
