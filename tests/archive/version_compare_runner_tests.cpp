// eicalc --compare: two stored versions of an SQLite archive compared as
// CSV, with diff's exit status.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "archive_test_support.h"

namespace ei::archive {
namespace {

// An archive holding two orders pressed from sheets that differ in S1's
// voltage only.
class CompareRunner : public ::testing::Test {
protected:
    void SetUp() override {
        writeBytes(path("a.sheet"), "cboU2=9\ncboI2=0.3\n");
        writeBytes(path("b.sheet"), "cboU2=12\ncboI2=0.3\n");
        for (const char* sheet : {"a.sheet", "b.sheet"}) {
            const RunResult stored = press({"--archive", archive(), path(sheet)});
            ASSERT_EQ(stored.exitCode, 0) << stored.err.toStdString();
        }
        // The ids as --list prints them, newest first.
        const QList<QByteArray> lines = runEicalc({"--archive", archive(), "--list"}).out.split('\n');
        ASSERT_GE(lines.size(), 3);
        newer = lines[1].split(',').value(0);
        older = lines[2].split(',').value(0);
        ASSERT_NE(older, newer);
    }

    QString path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }
    QString archive() const { return path("a.sqlite"); }
    static RunResult press(const QStringList& args) {
        return runEicalc(QStringList{"--date", "2026年12月22日"} + args);
    }
    RunResult compare(const QString& a, const QString& b) const {
        return runEicalc({"--archive", archive(), "--compare", a, b});
    }

    QTemporaryDir folder;
    QString older, newer;
};

constexpr char kHeader[] = "section,field,caption,old,new\r\n";

TEST_F(CompareRunner, OneInputAndTheResultsItMovedExitOne) {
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

TEST_F(CompareRunner, AVersionWithItselfIsEqualExitZero) {
    const RunResult compared = compare(newer, newer);
    EXPECT_EQ(compared.exitCode, 0) << compared.err.toStdString();
    EXPECT_EQ(compared.out, QByteArray(kHeader));
}

struct Refusal {
    const char* name;
    QStringList args;  // "{archive}" stands for the fixture's archive
    const char* says;
};

class CompareRefusals : public CompareRunner, public ::testing::WithParamInterface<Refusal> {};

TEST_P(CompareRefusals, ExitTwoSayingWhy) {
    QStringList args = GetParam().args;
    for (QString& a : args) a.replace(QLatin1String("{archive}"), archive());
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
