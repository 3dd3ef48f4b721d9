// The order's PDF document, from the windows (导出 PDF…, Ctrl+E) and from
// eicalc --pdf, read back with poppler's tools: pages, sizes, title, fonts,
// searchable text, every string drawn.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "layout/design_layout.h"
#include "paper/pdf_document.h"
#include "paper/sheet_picture.h"
#include "support/gui_test_support.h"
#include "support/pdf_tools.h"
#include "ui/forms/form_builder.h"
#include "ui/sheets/cost_window.h"
#include "ui/sheets/design_window.h"
#include "words/page_words.h"

using namespace ei;
using namespace ei::gui;
using namespace ei::gui::test;

namespace {

enum Turn { L, P };  // landscape, portrait
using Turns = QList<Turn>;

const QString kUnit = QStringLiteral("华光变压器厂");
const QString kDate = QStringLiteral("2026-05-04");

// The typed secondary wire does not fit the window: 绕不下.
void makeNoFit(DesignSheet& sheet) {
    sheet.setText(designField("TxtEI"), "41");
    sheet.setText(designField("txtH"), "16.5");
    sheet.setText(designField("cboU2"), "12");
    sheet.setText(designField("cboI2"), "0.4");
    sheet.setText(designField("txtd20"), "0.45");
}

// Pages A4, each turned as given; every object where the table says.
void checkPages(const PdfFacts& pdf, const Turns& turns) {
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    QCOMPARE(pdf.misplacedObjects, 0);
    QCOMPARE(pdf.pages.size(), turns.size());
    for (int i = 0; i < turns.size(); ++i) {
        const QSizeF a4 = turns[i] == P ? QSizeF(595.3, 841.9) : QSizeF(841.9, 595.3);
        const QString where =
            QStringLiteral("page %1: %2 x %3 pt").arg(i + 1).arg(pdf.pages[i].width()).arg(pdf.pages[i].height());
        QVERIFY2(qAbs(pdf.pages[i].width() - a4.width()) < 1 && qAbs(pdf.pages[i].height() - a4.height()) < 1,
                 qPrintable(where));
    }
}

// Every font embedded; the sheets are vectors: no picture of a window, only
// the small frames that the style keeps as bitmaps (list boxes, group boxes),
// each smaller than the sheet's widest field.
void checkFontsAndVectors(const PdfFacts& pdf) {
    QVERIFY(!pdf.fonts.isEmpty());
    for (const QString& font : pdf.fonts) QVERIFY2(font.endsWith(QLatin1String(" yes")), qPrintable(font));
    QVERIFY2(pdf.largestImage <= 110, qPrintable(QStringLiteral("an image %1 px wide").arg(pdf.largestImage)));
}

// The text holds no radical in place of an ideograph.
QString radicalIn(const QString& text) {
    for (const QChar c : text)
        if ((c.unicode() >= 0x2E80 && c.unicode() <= 0x2EF3) || (c.unicode() >= 0x2F00 && c.unicode() <= 0x2FD5))
            return QString(c);
    return {};
}

// The winding window's page: its core, the primary's band and both ratios.
void checkPicturePage(const QString& text, const QString& size, const QString& stack) {
    const QString core = QStringLiteral("EI-%1×%2").arg(size, stack);
    for (const QString& word : {core, QStringLiteral("绕线窗口"), QStringLiteral("初级窗口"), QStringLiteral("P1 "),
                                QStringLiteral("K1="), QStringLiteral("K2=")})
        QVERIFY2(text.contains(word), qPrintable(word + QStringLiteral(" not in: ") + text));
}

QString eicalcPath() { return QStringLiteral(EICALC_PATH); }

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// `sizeLimit`: the largest file eicalc may write (bytes), as `ulimit -f` sets it.
Run eicalc(const QStringList& args, const QByteArray& sheet, rlim_t sizeLimit = 0) {
    QProcess process;
    if (sizeLimit > 0) {
        process.setChildProcessModifier([sizeLimit] {
            const rlimit limit{sizeLimit, sizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(env);
    process.start(eicalcPath(), QStringList{QStringLiteral("-")} + args);
    process.write(sheet);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

class PdfTests : public QObject {
    Q_OBJECT

private slots:
    void pages_data();
    void pages();
    void searchableText();
    void exportFromEitherSheet_data();
    void exportFromEitherSheet();
    void unwritableFile();
    void notPlainFiles_data();
    void notPlainFiles();
    void runnerPdf_data();
    void runnerPdf();
    void runnerEarlierQuote();
    void runnerUnwritable();
    void runnerSizeLimit_data();
    void runnerSizeLimit();
    void runnerDocuments_data();
    void runnerDocuments();
    void runnerQuoteTellsThePriceList_data();
    void runnerQuoteTellsThePriceList();
    void runnerNoQuoteWithoutFit_data();
    void runnerNoQuoteWithoutFit();
    void runnerHeaderKeepsItsItemsWhole();
    void approvalNamesTheRevision();
    void runnerDocumentsAfterOldPages_data();
    void runnerDocumentsAfterOldPages();
    void everyTextDrawn_data();
    void everyTextDrawn();
    void documentsOfTheLastPress_data();
    void documentsOfTheLastPress();
    void windowPaintedAsFromRecords();
    void documentsOfAStop();

private:
    QTemporaryDir dir_;
    RecordingDesktop desktop_;
};

// What the order has been through: design presses (true: the default sheet,
// which fits; false: a sheet that does not), the cost sheet, a new order.
struct History {
    QList<bool> presses;
    bool cost = false;
    bool newOrder = false;
};
Q_DECLARE_METATYPE(History)

void PdfTests::pages_data() {
    QTest::addColumn<History>("history");
    QTest::addColumn<Turns>("turns");
    // The documents, upright: nine pages after a fit, six without one.
    const Turns fitted(kFittedDocumentPages, P), unfitted(kUnfittedDocumentPages, P);
    QTest::newRow("nothing computed") << History{} << Turns{L} + unfitted;
    QTest::newRow("fits") << History{{true}} << Turns{L, P, L} + fitted;
    QTest::newRow("fits, cost computed") << History{{true}, true} << Turns{L, P, L, L} + fitted;
    QTest::newRow("cost computed only") << History{{}, true} << Turns{L, L} + unfitted;
    QTest::newRow("only 绕不下") << History{{false}} << Turns{L} + unfitted;
    QTest::newRow("fits, then 绕不下") << History{{true, false}} << Turns{L, P, L} + unfitted;
    QTest::newRow("fits, cost, new order") << History{{true}, true, true} << Turns{L} + unfitted;
}

void PdfTests::pages() {
    QFETCH(History, history);
    QFETCH(Turns, turns);
    ei::Order windowOrder;
    DesignWindow window(windowOrder, desktop_.desktop());
    window.sheet().setText(designField("Text15"), kUnit.toStdString());
    window.sheet().setText(designField("Text29"), kDate.toStdString());
    for (const bool fits : history.presses) {
        if (!fits) makeNoFit(window.sheet());
        window.compute();
    }
    if (history.cost) {
        window.showCostSheet();
        window.costWindow()->compute();
    }
    if (history.newOrder) window.order().clearLastResults();

    const QString path = dir_.filePath(QStringLiteral("pages.pdf"));
    const PrintResult result = window.writePdf(path);
    QVERIFY2(result.ok, qPrintable(result.message));
    const PdfFacts pdf = readPdf(path);
    checkPages(pdf, turns);
    QCOMPARE(pdf.title, kUnit + QLatin1Char(' ') + kDate);
    checkFontsAndVectors(pdf);
}

// The words come back as typed: the captions 铁心状态 and 工字 of the sheet,
// the listing's lines, the cost sheet's title and quote, the winding window's
// core, windings and ratios, the documents' titles and the quote.
void PdfTests::searchableText() {
    ei::Order windowOrder;
    DesignWindow window(windowOrder, desktop_.desktop());
    window.compute();
    window.showCostSheet();
    CostWindow& cost = *window.costWindow();
    cost.compute();
    const QString path = dir_.filePath(QStringLiteral("text.pdf"));
    QVERIFY(window.writePdf(path).ok);
    const PdfFacts pdf = readPdf(path);
    QCOMPARE(pdf.texts.size(), 4 + kFittedDocumentPages);

    for (const QString& text : pdf.texts) QCOMPARE(radicalIn(text), QString());
    for (const char* word : {"铁心状态", "工字", "铁心重量", "EI 型变压器技术数据单", "能绕下"})
        QVERIFY2(pdf.texts[0].contains(QString::fromUtf8(word)), word);

    QVERIFY(!window.order().lastListing().isEmpty());
    for (const QString& line : window.order().lastListing())
        QVERIFY2(pdf.texts[1].contains(line.simplified()), qPrintable(line));
    QVERIFY(pdf.texts[1].contains(QStringLiteral("铁心重量 Gc=")));

    QVERIFY(pdf.texts[2].contains(QStringLiteral("EI 型变压器成本计算")));
    const QString quote = QString::fromStdString(cost.sheet().text(costField("txtQ5")));
    QVERIFY(quote != QLatin1String("0"));
    QVERIFY2(pdf.texts[2].contains(quote), qPrintable(quote));
    checkPicturePage(pdf.texts[3], QString::fromStdString(window.sheet().text(designField("TxtEI"))),
                     QString::fromStdString(window.sheet().text(designField("txtH"))));
    QVERIFY(pdf.texts[4].contains(QStringLiteral("绕线工艺单")) && pdf.texts[4].contains(QStringLiteral("初级槽")));
    QVERIFY(pdf.texts[5].contains(QStringLiteral("规格书")) && pdf.texts[5].contains(QStringLiteral("调整率")));
    QVERIFY(pdf.texts[6].contains(QStringLiteral("测试规范")) && pdf.texts[6].contains(QStringLiteral("绝缘电阻")));
    QVERIFY(pdf.texts[7].contains(QStringLiteral("报价核算")));
    QVERIFY2(pdf.texts[7].contains(QStringLiteral("单价 ") + quote), qPrintable(pdf.texts[7]));
    QVERIFY(pdf.texts[8].contains(QStringLiteral("报价单")));
    QVERIFY2(pdf.texts[8].contains(QStringLiteral("单价（不含税）：") + quote), qPrintable(pdf.texts[8]));
    QVERIFY(pdf.texts[9].contains(QStringLiteral("承认书")) && pdf.texts[9].contains(QStringLiteral("客户承认")));
    QVERIFY(pdf.texts[10].contains(QStringLiteral("规格书")) && pdf.texts[11].contains(QStringLiteral("测试规范")));
    QVERIFY(pdf.texts[12].contains(QStringLiteral("绕组截面图")) && pdf.texts[12].contains(QStringLiteral("初级槽")));
}

void PdfTests::exportFromEitherSheet_data() {
    QTest::addColumn<bool>("fromCost");
    QTest::newRow("design sheet") << false;
    QTest::newRow("cost sheet") << true;
}

// Ctrl+E opens the save dialog over the sheet in front; the file gets the
// document, ".pdf" added.
void PdfTests::exportFromEitherSheet() {
    QFETCH(bool, fromCost);
    ei::Order windowOrder;
    DesignWindow window(windowOrder, desktop_.desktop());
    window.show();
    if (fromCost) window.showCostSheet();
    QWidget& front = fromCost ? static_cast<QWidget&>(*window.costWindow()) : window;
    QVERIFY(QTest::qWaitForWindowActive(&front));

    const QString base = dir_.filePath(fromCost ? QStringLiteral("keys-cost") : QStringLiteral("keys-design"));
    QWidget* dialogParent = nullptr;
    NextDialog dialog("QFileDialog", [&](QWidget* w) {
        auto* files = static_cast<QFileDialog*>(w);
        dialogParent = files->parentWidget();
        QVERIFY(files->nameFilters().join(QString()).contains(QLatin1String("*.pdf")));
        files->selectFile(base);
        static_cast<QDialog*>(files)->accept();
    });
    QTest::keyClick(&front, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(dialog.seen());
    QCOMPARE(dialogParent, &front);
    const PdfFacts pdf = readPdf(base + QStringLiteral(".pdf"));
    checkPages(pdf, Turns{L} + Turns(kUnfittedDocumentPages, P));
}

// A file below a regular file cannot be made: the user is told, in Chinese,
// naming the file; nothing is left behind.
void PdfTests::unwritableFile() {
    ei::Order windowOrder;
    DesignWindow window(windowOrder, desktop_.desktop());
    window.compute();
    QFile plain(dir_.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = plain.fileName() + QStringLiteral("/order.pdf");
    const PrintResult result = window.writePdf(path);
    QVERIFY(!result.ok);
    QVERIFY2(result.message.contains(QStringLiteral("无法写入")) && result.message.contains(path),
             qPrintable(result.message));
    QVERIFY(!QFile::exists(path));
}

enum class Node { Fifo, NullDevice, FullDevice };
Q_DECLARE_METATYPE(Node)

void PdfTests::notPlainFiles_data() {
    QTest::addColumn<Node>("node");
    QTest::newRow("FIFO with a reader") << Node::Fifo;
    QTest::newRow("null device") << Node::NullDevice;
    QTest::newRow("full device") << Node::FullDevice;
}

// 导出 PDF… onto a pipe or a device writes into it and leaves it there; a
// full device says why, in Chinese.
void PdfTests::notPlainFiles() {
    QFETCH(Node, node);
    const QString path = dir_.filePath(QStringLiteral("node-%1").arg(int(node)));
    const QByteArray local = QFile::encodeName(path);
    int reader = -1;
    if (node == Node::Fifo) {
        QCOMPARE(::mkfifo(local.constData(), 0644), 0);
        reader = ::open(local.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        if (::fcntl(reader, F_SETPIPE_SZ, 1 << 20) < 0) {  // the whole document waits in the pipe
            ::close(reader);
            QSKIP("the pipe cannot be made large enough for the document");
        }
    } else {
        if (::geteuid() != 0) QSKIP("mknod needs root");
        const dev_t device = ::makedev(1, node == Node::NullDevice ? 3 : 7);
        QCOMPARE(::mknod(local.constData(), S_IFCHR | 0666, device), 0);
    }
    ei::Order windowOrder;
    DesignWindow window(windowOrder, desktop_.desktop());
    window.compute();
    const PrintResult result = window.writePdf(path);

    struct stat st {};
    QCOMPARE(::lstat(local.constData(), &st), 0);
    QVERIFY2(node == Node::Fifo ? S_ISFIFO(st.st_mode) : S_ISCHR(st.st_mode), "the node was replaced");
    if (node == Node::FullDevice) {
        QVERIFY(!result.ok);
        QVERIFY2(result.message.contains(QStringLiteral("磁盘已满")), qPrintable(result.message));
    } else {
        QVERIFY2(result.ok, qPrintable(result.message));
    }
    if (node == Node::Fifo) {
        char head[5] = {};
        const ssize_t n = ::read(reader, head, 4);
        ::close(reader);
        QCOMPARE(n, ssize_t(4));
        QCOMPARE(QByteArray(head), QByteArray("%PDF"));
    }
    QFile::remove(path);
}

void PdfTests::runnerPdf_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<Turns>("turns");
    const QByteArray noFit = "TxtEI=41\ntxtH=16.5\ncboU2=12\ncboI2=0.4\ntxtd20=0.45\n";
    QTest::newRow("fits") << QStringList{} << QByteArray() << Turns{L, P, L};
    QTest::newRow("fits, --cost") << QStringList{QStringLiteral("--cost")} << QByteArray() << Turns{L, P, L, L};
    QTest::newRow("绕不下") << QStringList{} << noFit << Turns{L};
    QTest::newRow("two presses, --cost") << QStringList{QStringLiteral("--presses"), QStringLiteral("2"),
                                                        QStringLiteral("--cost")}
                                         << QByteArray() << Turns{L, P, L, L};
}

// Without a display; the sections on standard output are those of the same
// run without --pdf.
void PdfTests::runnerPdf() {
    QFETCH(QStringList, options);
    QFETCH(QByteArray, sheet);
    QFETCH(Turns, turns);
    const QByteArray order = "Text15=" + kUnit.toUtf8() + "\nText29=" + kDate.toUtf8() + "\n" + sheet;
    const QStringList dated = options + QStringList{QStringLiteral("--date"), QStringLiteral("2026年12月22日")};
    const QString path = dir_.filePath(QStringLiteral("run.pdf"));
    QFile::remove(path);
    const Run withPdf = eicalc(dated + QStringList{QStringLiteral("--pdf"), path}, order);
    QCOMPARE(withPdf.status, 0);
    QCOMPARE(withPdf.out, eicalc(dated, order).out);

    const PdfFacts pdf = readPdf(path);
    checkPages(pdf, turns);
    QCOMPARE(pdf.title, kUnit + QLatin1Char(' ') + kDate);
    checkFontsAndVectors(pdf);
    for (const QString& word : {QStringLiteral("铁心状态"), QStringLiteral("工字"), QStringLiteral("胶心形状"),
                                QStringLiteral("QZ-1"), kUnit})
        QVERIFY2(pdf.texts[0].contains(word), qPrintable(word));
    if (turns.size() > 1 && turns[1] == P) QVERIFY(pdf.texts[1].contains(QStringLiteral("铁心重量 Gc=")));
    if (turns.size() > 1) {  // the core the run chose, as its sheet section gives it
        const auto field = [&](const char* name) {
            return QRegularExpression(QStringLiteral("\\n%1=([^\\n]*)").arg(QLatin1String(name)))
                .match(withPdf.out)
                .captured(1);
        };
        checkPicturePage(pdf.texts.back(), field("TxtEI"), field("txtH"));
    }
}

// A priced 66 × 32 run again as 66 × 45 while its cost compute is refused: the
// cost page says that its quote is for an earlier design.
void PdfTests::runnerEarlierQuote() {
    const QString saved = dir_.filePath(QStringLiteral("priced.eis"));
    const QStringList dated{QStringLiteral("--date"), QStringLiteral("2026年12月22日")};
    QCOMPARE(
        eicalc(dated + QStringList{QStringLiteral("--cost"), QStringLiteral("--save"), saved}, "TxtEI=66\ntxtH=32\n")
            .status,
        0);
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray priced = file.readAll();
    const QString edit = dir_.filePath(QStringLiteral("stack45.sheet"));
    QFile editFile(edit);
    QVERIFY(editFile.open(QIODevice::WriteOnly));
    editFile.write("txtH=45\n");
    editFile.close();
    const QString path = dir_.filePath(QStringLiteral("earlier-runner.pdf"));
    for (const bool refused : {false, true}) {
        QByteArray order = priced;
        if (refused) order.replace("\ntxtY4=0\n", "\ntxtY4=-1\n");  // a negative price stops every cost compute
        QFile::remove(path);
        const Run run = eicalc(dated + QStringList{QStringLiteral("--cost"), QStringLiteral("--then"), edit,
                                                   QStringLiteral("--pdf"), path},
                               order);
        QCOMPARE(run.status, 0);
        const PdfFacts pdf = readPdf(path);
        QVERIFY(pdf.texts.size() >= 3);
        QCOMPARE(pdf.texts[2].contains(QStringLiteral("较早设计")), refused);
    }
}

void PdfTests::runnerUnwritable() {
    QFile plain(dir_.filePath(QStringLiteral("plain-runner")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = plain.fileName() + QStringLiteral("/run.pdf");
    const Run run = eicalc({QStringLiteral("--pdf"), path}, {});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(path), qPrintable(run.err));
    QVERIFY(run.out.startsWith(QLatin1String("[outcome]\n")));

    const Run missing = eicalc({QStringLiteral("--pdf")}, {});
    QCOMPARE(missing.status, 2);
    QVERIFY(missing.err.contains(QLatin1String("usage: eicalc")));
}

void PdfTests::runnerSizeLimit_data() {
    QTest::addColumn<QString>("flag");
    QTest::newRow("--save") << QStringLiteral("--save");
    QTest::newRow("--pdf") << QStringLiteral("--pdf");
}

// Under a file-size limit smaller than the file (ulimit -f 1) eicalc says
// why and exits 1; the old file stays whole and nothing is left beside it.
void PdfTests::runnerSizeLimit() {
    QFETCH(QString, flag);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("old.file"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old\n");
    old.close();
    const Run run = eicalc({QStringLiteral("--cost"), flag, path}, {}, 1024);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(QStringLiteral("文件超过允许的大小")), qPrintable(run.err));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"old.file"});
}

// The golden design hot_test (12 V 1 A, tested hot), ordered and priced.
QByteArray goldenOrder(const QByteArray& quantity) {
    QFile golden(QStringLiteral(GOLDEN_DIR "/hot_test.sheet"));
    if (!golden.open(QIODevice::ReadOnly)) return {};
    return golden.readAll() + "Text15=" + kUnit.toUtf8() + "\nText29=" + kDate.toUtf8() + "\nText21=" + quantity + "\n";
}

// eicalc --cost --pdf PATH --documents on `sheet`, dated so, read back; a
// failing run is the error.
PdfFacts documentsPdf(const QString& path, const QByteArray& sheet,
                      const QString& date = QStringLiteral("2026年12月22日")) {
    QFile::remove(path);
    const Run run = eicalc({QStringLiteral("--date"), date, QStringLiteral("--cost"), QStringLiteral("--pdf"), path,
                            QStringLiteral("--documents")},
                           sheet);
    PdfFacts failed;
    if (run.status != 0) failed.error = QStringLiteral("eicalc exited %1: %2").arg(run.status).arg(run.err);
    else if (!run.out.contains(QStringLiteral("\ntxtQ5="))) failed.error = QStringLiteral("no [cost] in: ") + run.out;
    return failed.error.isEmpty() ? readPdf(path) : failed;
}

using Document = DocumentPage;
Q_DECLARE_METATYPE(Document)

void PdfTests::runnerDocuments_data() {
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<Document>("document");
    QTest::addColumn<QStringList>("expected");
    const QByteArray order = goldenOrder("100");
    // Worked by hand: 8.6 mm usable (9 less two 0.2 margins). P1 0.13 mm QZ-1
    // is laid as the next size, 0.14 mm, 0.16 mm overall: 8.6 × 0.95 / 0.16
    // = 51 turns a layer, 1771 / 51 → 35 layers, the last 37 turns; 自动
    // winds 0.13 mm close: 0.16 × (1 + 34 × 0.866) + 0.1 = 4.97 mm, 0.86 of
    // the 5.8 mm depth.
    QTest::newRow("card, primary") << order << Document::Card
                                   << QStringList{"绕线工艺单",
                                                  "定货单位：" + kUnit,
                                                  "初级槽：宽 9 mm，深 5.8 mm",
                                                  "1 P1 铜 QZ-1 0.13 0.16 1 1771 8.6 密绕 51 35 4.97 0.1 红/红",
                                                  "外径为QZ-1 漆包线外径",
                                                  "P1：末层 37 匝，未绕满",
                                                  "初级槽绕组厚度 4.97 mm，为深度的 0.86"};
    // S1 0.57 mm QZ-1 as 0.63 mm, 0.679 mm overall: 8.6 × 0.95 / 0.679 = 12.03
    // → 12 a layer, 118 / 12 → 10 layers; 10 × 0.679 + 9 × 0.025 + 0.1 = 7.115 mm.
    QTest::newRow("card, secondary and settings")
        << order << Document::Card
        << QStringList{"2 S1 铜 QZ-1 0.57 0.679 1 118 8.6 层绕 12 10 7.12 0.1 红/红",
                       "次级槽绕组厚度 7.12 mm，为深度的 1.23", "次级槽警告：绕组厚度超过限度 0.9，按层绕不下",
                       "设定：层间胶带 0.025 mm，绕组间胶带 0.1 mm，边距（挡墙） 0.2 mm，排线系数 0.95，厚度限度 0.9，"
                       "密绕系数 0.866，绕向 顺时针",
                       "按槽满率能绕下，按层次级槽绕组厚度为深度的 1.23（限度 0.9），需改线径或骨架"};
    // Efficiency 12 / (12 + 2.8 + 1.994) = 71.5 %; 40 ℃ + 25.8 K = 65.8 ℃.
    QTest::newRow("datasheet")
        << order << Document::Datasheet
        << QStringList{"规格书",
                       "定货日期：" + kDate,
                       "日期：2026年12月22日",
                       "铁心：EI-48，迭厚 23.5 mm；胶芯：套装",
                       "额定输入：220 V，50 Hz",
                       "S1 12 1 14.65 11.97 18.29 22.39",
                       "调整率 ① = (U0 − U) / U0",
                       "调整率 ② = (U0 − U) / U",
                       "输出功率 P2 12 W，铜损 Pm 2.8 W，铁损 Pc 1.99 W",
                       "效率 71.5 %（由上列数值算出：效率 = P2 / (P2 + Pm + Pc)）",
                       "温升 25.8 K（热态测试）",
                       "绝缘等级 B（130 ℃），环境温度 40 ℃，环境温度 + 温升 = 65.8 ℃，不超过绝缘等级温度 130 ℃",
                       "空载电流 31.6 mA",
                       "铁心重量 0.283 kg，铜线重量 48.8 g"};
    // 18.29 % against 调整率 15: the advice at the foot.
    QTest::newRow("datasheet's advice")
        << order << Document::Datasheet
        << QStringList{"建议：S1 调整率 18.29 %（(U0 − U)/U0；按 (U0 − U)/U 为 22.39 %），超过调整率 15 %"};
    // The card's S1 at 1.23 of its depth (above), and the lead diagram (its
    // "起 红" comes out of the text as "起红").
    QTest::newRow("datasheet, layers and leads")
        << order << Document::Datasheet
        << QStringList{"按槽满率能绕下，按层次级槽绕组厚度为深度的 1.23（限度 0.9），需改线径或骨架",
                       "引线图（绕向 顺时针；● 为起端，各绕组同名端）",
                       "P1 1771 匝",
                       "S1 118 匝",
                       "起红",
                       "止红"};
    // 11.8 / (1 + 1.5) = 4.72 of material; 100 × 11.8 = 1180; the rows
    // 0.68 + 0.73 + 2.26 + 1 = 4.67 and the cost rule's 0.05 make the 4.72.
    QTest::newRow("quote of 100") << order << Document::Quote
                                  << QStringList{"报价核算",
                                                 "P1 铜线价(元) 0.68",
                                                 "S1 铜线价(元) 0.73",
                                                 "铁心总价(元) 2.26",
                                                 "引出线价(元) 1",
                                                 "取整 0.05",
                                                 "材料成本 4.72 元",
                                                 "人工系数 1.5",
                                                 "单价 11.8 元",
                                                 "数量 100",
                                                 "总价 1180 元",
                                                 "报价日期 2026年12月22日，有效期 30 天",
                                                 "价格依据 出厂价目表（旧价，请按本厂价目更新）"};
    // 11.8 × 1.13 = 13.334 → 13.33 元 with VAT; × 100 = 1333.00 元.
    QTest::newRow("customer quote of 100")
        << order << Document::CustomerQuote
        << QStringList{"本厂名称（请在工厂资料中填写）",
                       "报价单",
                       "致：" + kUnit,
                       "产品：电源变压器，输入 220 V 50 Hz，S1 12 V 1 A，12 VA，铁心 EI-48 × 23.5 mm",
                       "单价（不含税）：11.8 元",
                       "单价（含税 13 %）：13.33 元",
                       "数量：100",
                       "含税总价：1333.00 元",
                       "大写金额：人民币壹仟叁佰叁拾叁元整",
                       "交货：收到订单后 30 天内交货",
                       "付款：预付 30 %",
                       "报价日期 2026年12月22日，有效期 30 天"};
    QTest::newRow("quote of no number") << goldenOrder("一百") << Document::Quote
                                        << QStringList{"单价 11.8 元", "数量 一百", "数量不是数字"};
    const QByteArray noFit = goldenOrder("100") + "TxtEI=41\ntxtH=16.5\ncboU2=12\ncboI2=0.4\ntxtd20=0.45\n";
    QTest::newRow("card of 绕不下") << noFit << Document::Card
                                    << QStringList{"没有绕线工艺单：结论是 “绕不下”，不是 “能绕下”"};
    QTest::newRow("datasheet of 绕不下") << noFit << Document::Datasheet
                                         << QStringList{"没有规格书：结论是 “绕不下”，不是 “能绕下”"};
    QTest::newRow("card of a stop") << goldenOrder("100") + "cboF1=0\n"
                                    << Document::Card << QStringList{"没有绕线工艺单：计算停止："};
    // The golden design's 阻值 268.003 and 0.894 Ω (copper, stated at 20 ℃)
    // ± 10 %, U0 14.65 V ± 5 %, 31.6 mA and 1.994 W + 20 %; 出厂资料's
    // insulation tests for 基本绝缘.
    QTest::newRow("test plan") << order << Document::Tests
                               << QStringList{"测试规范",
                                              "绝缘类型：基本绝缘",
                                              "R20 = R × (234.5 + 20) / (234.5 + 20)",
                                              "公差：直流电阻 ±10 %，空载电压 ±5 %",
                                              "1 直流电阻（20 ℃） P1",
                                              "268.003 Ω",
                                              "241.203 Ω",
                                              "294.803 Ω",
                                              "0.805 Ω",
                                              "0.983 Ω",
                                              "13.92 V",
                                              "15.38 V",
                                              "37.9 mA",
                                              "2.39 W",
                                              "同名端一致",
                                              "7 耐压",
                                              "2.1 kV",
                                              "9 耐压",
                                              "S1-core 0.5 kV",
                                              "5 mA",
                                              "11 绝缘电阻",
                                              "P1-core 500 V",
                                              "2 MΩ",
                                              "实测",
                                              "测试员："};
    QTest::newRow("approval's cover") << order << Document::Approval
                                      << QStringList{"承认书",
                                                     "本厂料号 客户料号",
                                                     "华光变压器厂",
                                                     "（未发布）",
                                                     "品名：EI-48 × 23.5 mm，输入 220 V 50 Hz，输出 S1 12 V 1 A",
                                                     "1 规格书",
                                                     "2 测试规范（实测栏空白）",
                                                     "3 绕组截面图",
                                                     "供方 姓名 日期",
                                                     "编制",
                                                     "审核",
                                                     "批准",
                                                     "客户承认",
                                                     "承认结论 □ 承认 □ 有条件承认 □ 不承认",
                                                     "签名"};
    QTest::newRow("approval's drawing") << order << DocumentPage(int(Document::Approval) + 3)
                                        << QStringList{"绕组截面图", "初级槽", "次级槽",
                                                       "绕组厚度 4.97 mm，为深度的 0.86"};
    QTest::newRow("tests of 绕不下") << noFit << Document::Tests
                                     << QStringList{"没有测试规范：结论是 “绕不下”，不是 “能绕下”"};
    QTest::newRow("approval of 绕不下") << noFit << Document::Approval
                                        << QStringList{"没有承认书：结论是 “绕不下”，不是 “能绕下”"};
}

// --pdf --documents: the documents' pages hold the golden design's figures
// as searchable text.
void PdfTests::runnerDocuments() {
    QFETCH(QByteArray, sheet);
    QFETCH(Document, document);
    QFETCH(QStringList, expected);
    QVERIFY(!sheet.isEmpty());
    const PdfFacts pdf = documentsPdf(dir_.filePath(QStringLiteral("documents.pdf")), sheet);
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    const QString text = documentPageText(pdf.texts, document);
    QVERIFY(!text.isEmpty());
    QCOMPARE(radicalIn(text), QString());
    for (const QString& string : expected) QVERIFY2(text.contains(string), qPrintable(string + "\nnot in: " + text));
}

void PdfTests::runnerQuoteTellsThePriceList_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("mark");  // empty: none
    QTest::newRow("182 days") << "2026-06-01" << QString();
    QTest::newRow("397 days") << "2027-01-02"
                              << "价目表已逾一年（计价时 397 天），请核对价格";
}

// The quote names the price list it priced with and marks one more than a
// year older than --date.
void PdfTests::runnerQuoteTellsThePriceList() {
    QFETCH(QString, date);
    QFETCH(QString, mark);
    const QString data = dir_.filePath(QStringLiteral("priced-data"));
    QDir(data).removeRecursively();
    QCOMPARE(eicalc({QStringLiteral("--export-data"), data}, {}).status, 0);
    QFile list(data + QStringLiteral("/price_list.csv"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(
        "data_set,version,valid_from,note,core_price_per_kg,clamp_price,lead_out_price,case_price,"
        "labour_factor\r\n厂甲,1,2025-12-01,,,,,,\r\n");
    list.close();
    const QString path = dir_.filePath(QStringLiteral("priced.pdf"));
    QFile::remove(path);
    const Run run = eicalc({QStringLiteral("--date"), date, QStringLiteral("--data"), data, QStringLiteral("--cost"),
                            QStringLiteral("--pdf"), path, QStringLiteral("--documents")},
                           goldenOrder("100"));
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const PdfFacts pdf = readPdf(path);
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    const QString quote = documentPageText(pdf.texts, DocumentPage::Quote);
    QVERIFY2(quote.contains(QStringLiteral("价格依据 价目表 2025-12-01")), qPrintable(quote));
    QCOMPARE(quote.contains(QStringLiteral("已逾一年")), !mark.isEmpty());
    if (!mark.isEmpty()) QVERIFY2(quote.contains(mark), qPrintable(quote));
    // The customer's 报价单 shows neither the list nor the costs behind the price.
    const QString customer = documentPageText(pdf.texts, DocumentPage::CustomerQuote);
    QVERIFY2(customer.contains(QStringLiteral("大写金额")), qPrintable(customer));
    for (const QString& inside : {QStringLiteral("价格依据"), QStringLiteral("已逾一年"), QStringLiteral("人工系数"),
                                  QStringLiteral("取整"), QStringLiteral("材料成本"), QStringLiteral("铜线价")})
        QVERIFY2(!customer.contains(inside), qPrintable(inside + QStringLiteral(" in: ") + customer));
}

void PdfTests::runnerNoQuoteWithoutFit_data() {
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("why");
    QTest::newRow("a stop") << goldenOrder("100") + "cboF1=0\n" << QStringLiteral("计算停止：工作频率必须大于 0。");
    QFile overheat(QStringLiteral(GOLDEN_DIR "/adapter_overheat.sheet"));
    QVERIFY(overheat.open(QIODevice::ReadOnly));
    QTest::newRow("温升超过150度") << overheat.readAll() + "Text21=100\n"
                                   << QStringLiteral("结论是 “温升超过150度计算停止”，不是 “能绕下”");
    QTest::newRow("绕不下") << goldenOrder("100") + "TxtEI=41\ntxtH=16.5\ncboU2=12\ncboI2=0.4\ntxtd20=0.45\n"
                            << QStringLiteral("结论是 “绕不下”，不是 “能绕下”");
}

// After a press that did not end "能绕下" the cost sheet still prices what
// Module1 holds, but the quote page gives no price: it says why there is
// none, in the card's words.
void PdfTests::runnerNoQuoteWithoutFit() {
    QFETCH(QByteArray, sheet);
    QFETCH(QString, why);
    const PdfFacts pdf = documentsPdf(dir_.filePath(QStringLiteral("no-quote.pdf")), sheet);
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    QCOMPARE(pdf.texts.size() - firstDocumentPage(pdf.texts), kUnfittedDocumentPages);
    const QString card = documentPageText(pdf.texts, DocumentPage::Card);
    const QString quote = documentPageText(pdf.texts, DocumentPage::Quote);
    QVERIFY2(card.contains(QStringLiteral("没有绕线工艺单：") + why), qPrintable(card));
    const QString customer = documentPageText(pdf.texts, DocumentPage::CustomerQuote);
    for (const auto& [page, title] :
         {std::pair{quote, QStringLiteral("报价核算")}, std::pair{customer, QStringLiteral("报价单")}}) {
        QVERIFY2(page.contains(title), qPrintable(page));
        QVERIFY2(page.contains(QStringLiteral("没有") + title + QStringLiteral("：") + why), qPrintable(page));
        for (const QString& priced : {QStringLiteral("单价"), QStringLiteral("总价"), QStringLiteral("材料成本")})
            QVERIFY2(!page.contains(priced), qPrintable(page));
    }
}

// An order id, a long customer and a long date do not fit one line: the
// header breaks between its items, never inside the date.
void PdfTests::runnerHeaderKeepsItsItemsWhole() {
    const QString id = QStringLiteral("6f1c2a3b-4d5e-4f60-8a7b-9c0d1e2f3a4b");
    const QString customer = QStringLiteral("明远电子有限公司华东分公司");
    const QString date = QStringLiteral("2027年1月1日星期五");
    const PdfFacts pdf =
        documentsPdf(dir_.filePath(QStringLiteral("header.pdf")),
                     "# ei-design 3\n# order: " + id.toUtf8() + "\nText15=" + customer.toUtf8() + "\n", date);
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    QVERIFY(firstDocumentPage(pdf.texts) > 0);
    for (qsizetype page = firstDocumentPage(pdf.texts); page < pdf.texts.size(); ++page) {
        const QString& text = pdf.texts[page];
        for (const QString& item : {QStringLiteral("订单号：") + id, QStringLiteral("定货单位：") + customer,
                                    QStringLiteral("定货日期：03/04/08"), QStringLiteral("日期：") + date})
            QVERIFY2(text.contains(item), qPrintable(item + QStringLiteral("\nnot in: ") + text));
    }
}

// The approval's cover gives the archived version's revision and who
// compiled, reviewed and approved it.
void PdfTests::approvalNamesTheRevision() {
    ei::Order windowOrder;
    DesignWindow window(windowOrder, desktop_.desktop());
    window.compute();
    DocumentRevision revision;
    revision.stored = true;
    revision.status = VersionStatus::Released;
    revision.revision = "B";
    revision.compiled = {"王工", "2026-12-01"};
    revision.reviewed = {"李工", "2026-12-02"};
    revision.approved = {"赵厂长", "2026-12-03"};
    windowOrder.setRevision(revision);
    const QString path = dir_.filePath(QStringLiteral("approval.pdf"));
    QVERIFY(window.writePdf(path).ok);
    const QString cover = documentPageText(readPdf(path).texts, DocumentPage::Approval);
    for (const QString& text : {QStringLiteral("承认书"), QStringLiteral("编制 王工 2026-12-01"),
                                QStringLiteral("审核 李工 2026-12-02"), QStringLiteral("批准 赵厂长 2026-12-03")})
        QVERIFY2(cover.contains(text), qPrintable(text + QStringLiteral("\nnot in: ") + cover));
    QVERIFY2(cover.contains(QStringLiteral(" B ")) && !cover.contains(QStringLiteral("未发布")), qPrintable(cover));
}

void PdfTests::runnerDocumentsAfterOldPages_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<qsizetype>("pages");
    QTest::newRow("fits, --cost") << QStringList{QStringLiteral("--cost")} << goldenOrder("100")
                                  << kFittedDocumentPages;
    QTest::newRow("绕不下") << QStringList{} << goldenOrder("100") + "TxtEI=41\ntxtH=16.5\ntxtd20=0.45\n"
                            << kUnfittedDocumentPages;
}

// The document of --pdf alone, then the documents' pages upright; standard
// output as without either; --documents alone is refused.
void PdfTests::runnerDocumentsAfterOldPages() {
    QFETCH(QStringList, options);
    QFETCH(QByteArray, sheet);
    QFETCH(qsizetype, pages);
    const QStringList dated = options + QStringList{QStringLiteral("--date"), QStringLiteral("2026年12月22日")};
    const QString alone = dir_.filePath(QStringLiteral("alone.pdf"));
    const QString with = dir_.filePath(QStringLiteral("with-documents.pdf"));
    const Run plain = eicalc(dated + QStringList{QStringLiteral("--pdf"), alone}, sheet);
    const Run documents =
        eicalc(dated + QStringList{QStringLiteral("--pdf"), with, QStringLiteral("--documents")}, sheet);
    QCOMPARE(plain.status, 0);
    QCOMPARE(documents.status, 0);
    QCOMPARE(documents.out, plain.out);
    const PdfFacts before = readPdf(alone);
    const PdfFacts after = readPdf(with);
    QVERIFY2(after.error.isEmpty(), qPrintable(after.error));
    QCOMPARE(after.misplacedObjects, 0);
    QCOMPARE(after.pages.size(), before.pages.size() + pages);
    QCOMPARE(after.pages.mid(0, before.pages.size()), before.pages);
    QCOMPARE(after.texts.mid(0, before.texts.size()), before.texts);
    QCOMPARE(after.title, before.title);
    for (qsizetype i = before.pages.size(); i < after.pages.size(); ++i)
        QVERIFY(after.pages[i].height() > after.pages[i].width());
    checkFontsAndVectors(after);

    const Run refused = eicalc(dated + QStringList{QStringLiteral("--documents")}, sheet);
    QCOMPARE(refused.status, 2);
    QVERIFY2(refused.err.contains(QLatin1String("--documents needs --pdf")), qPrintable(refused.err));
}

// The sheets' fields as a design file gives them, one "name=text" a line;
// an option name alone selects it.
void applySheet(DesignSheet& sheet, const QStringList& lines) {
    for (const QString& line : lines) {
        const auto eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) {
            const std::string option = line.toStdString();
            sheet.select(*sheet.groupOfOption(option), option);
        } else {
            sheet.setText(*sheet.find(line.left(eq).toStdString()), line.mid(eq + 1).toStdString());
        }
    }
}

QString withoutBlanks(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

// An edit after the press (an input or a note the documents print) leaves
// the documents as a fresh press of the sheet before it gives them, with a
// line saying that they show the last computed design.
void PdfTests::documentsOfTheLastPress_data() {
    QTest::addColumn<QStringList>("edit");
    QTest::newRow("test method") << QStringList{QStringLiteral("Opt5")};
    QTest::newRow("wire metal") << QStringList{QStringLiteral("opt16")};
    QTest::newRow("bobbin shape") << QStringList{QStringLiteral("opt8")};
    QTest::newRow("a voltage") << QStringList{QStringLiteral("cboU2=12")};
    QTest::newRow("customer and quantity")
        << QStringList{QStringLiteral("Text15=乙窗口客户"), QStringLiteral("Text21=20")};
    QTest::newRow("lead colour and grade") << QStringList{QStringLiteral("Combo3=黄"), QStringLiteral("Combo25=PEW")};
}

void PdfTests::documentsOfTheLastPress() {
    QFETCH(QStringList, edit);
    const QString note = QString::fromUtf8(std::string(orderHeaderWords().lastComputed).c_str());
    const auto documents = [&](bool edited) {
        ei::Order windowOrder;
        DesignWindow window(windowOrder, desktop_.desktop());
        window.compute();
        window.showCostSheet();
        window.costWindow()->compute();
        if (edited) applySheet(window.sheet(), edit);
        const QString path = dir_.filePath(edited ? QStringLiteral("edited.pdf") : QStringLiteral("fresh.pdf"));
        const PrintResult result = window.writePdf(path);
        if (!result.ok) qWarning("%s", qPrintable(result.message));
        const QStringList texts = readPdf(path).texts;
        return texts.mid(firstDocumentPage(texts));
    };
    const QStringList fresh = documents(false);
    const QStringList edited = documents(true);
    QCOMPARE(fresh.size(), kFittedDocumentPages);
    QCOMPARE(edited.size(), kFittedDocumentPages);
    for (int page = 0; page < kFittedDocumentPages; ++page) {
        QVERIFY2(!fresh[page].contains(note), qPrintable(fresh[page]));
        QVERIFY2(edited[page].contains(note), qPrintable(edited[page]));
        QString withoutNote = edited[page];
        withoutNote.replace(note + QLatin1Char(' '), QString()).replace(note, QString());
        QCOMPARE(withoutNote.simplified(), fresh[page].simplified());
    }
}

// A press that stopped, then inputs typed without a press: every document
// still says why the press it was made from stopped.
void PdfTests::documentsOfAStop() {
    ei::Order windowOrder;
    DesignWindow window(windowOrder, desktop_.desktop());
    applySheet(window.sheet(), {QStringLiteral("cboF1=0")});
    {
        EveryDialog answers([](const QString&) { return QStringLiteral("0"); });
        window.compute();
        QCOMPARE(answers.warnings.size(), 1);
    }
    applySheet(window.sheet(), {QStringLiteral("cboF1=50"), QStringLiteral("cboU2=12")});
    const QString path = dir_.filePath(QStringLiteral("stop.pdf"));
    const PrintResult result = window.writePdf(path);
    QVERIFY2(result.ok, qPrintable(result.message));
    const QStringList texts = readPdf(path).texts;
    QCOMPARE(texts.size() - firstDocumentPage(texts), kUnfittedDocumentPages);
    const QString why = QStringLiteral("计算停止：工作频率必须大于 0。");
    for (qsizetype page = firstDocumentPage(texts); page < texts.size(); ++page)
        QVERIFY2(texts[page].contains(why), qPrintable(texts[page]));
}

void PdfTests::everyTextDrawn_data() {
    QTest::addColumn<QStringList>("sheet");
    QTest::newRow("default sheet") << QStringList{};
    QTest::newRow("four secondaries") << QStringList{"cboE5=10", "cboU2=12",  "cboI2=0.5", "cboU3=6",  "cboI3=0.3",
                                                     "cboU4=15", "cboI4=0.2", "cboU5=5",   "cboI5=0.4"};
    QTest::newRow("王字 bobbin") << QStringList{"opt9", "cboU1=230", "cboU2=24", "cboI2=0.2", "cboU3=5", "cboI3=0.5"};
    // Seven outputs above a tight 调整率: the datasheet, with its advice, signatures
    // and lead diagram, is longer than a page and is drawn smaller to fit.
    QTest::newRow("seven secondaries") << QStringList{
        "cboE5=5",   "cboU2=12", "cboI2=0.3", "cboU3=15", "cboI3=0.2",  "cboU4=9",  "cboI4=0.2", "cboU5=6",
        "cboI5=0.3", "cboU6=24", "cboI6=0.1", "cboU7=5",  "cboI11=0.5", "cboU8=18", "cboI12=0.1"};
}

// In the program's own sans face, as eisheet sets it: Latin letters and
// digits in every font, every CJK character, each page's texts as drawn.
void PdfTests::everyTextDrawn() {
    QFETCH(QStringList, sheet);
    const QFont font = QApplication::font();
    QApplication::setFont(fontFor(FontRole::Base));
    ei::Order windowOrder;
    DesignWindow window(windowOrder, desktop_.desktop());
    applySheet(window.sheet(), sheet);
    {
        EveryDialog answers([](const QString&) { return QStringLiteral("0"); });
        window.compute();
    }
    window.showCostSheet();
    window.costWindow()->compute();
    const QString path = dir_.filePath(QStringLiteral("every-text.pdf"));
    QVERIFY(window.writePdf(path).ok);
    const std::vector<QStringList> drawn = drawnPageTexts(window.orderDocument());
    QApplication::setFont(font);

    const PdfFacts pdf = readPdf(path);
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    // The sheet, the listing, the cost sheet, the winding window, the documents.
    QVERIFY(pdf.texts.size() >= 4 + kFittedDocumentPages);
    QCOMPARE(qsizetype(drawn.size()), pdf.texts.size());
    QStringList missing;
    for (qsizetype page = 0; page < pdf.texts.size(); ++page) {
        const QString text = withoutBlanks(pdf.texts[page]);
        for (const QString& string : drawn[page])
            if (!text.contains(withoutBlanks(string)))
                missing << QStringLiteral("page %1: \"%2\"").arg(page + 1).arg(string);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    QVERIFY(pdf.texts[0].contains(QStringLiteral("胶心形状")));
    QVERIFY(pdf.texts[firstDocumentPage(pdf.texts) - 2].contains(QStringLiteral("胶心价格")));
}

// The window's picture of its sheet is the one eicalc paints from the records
// alone: the same surface lines in the same places (the strip too, with a
// faded older verdict), the same pixels.
void PdfTests::windowPaintedAsFromRecords() {
    ei::Order windowOrder;
    DesignWindow window(windowOrder, desktop_.desktop());
    window.sheet().setText(kCustomer, kUnit.toStdString());
    window.sheet().setText(designField("TxtEI"), "41");
    SheetSurface surface;
    surface.cover(designLayout());
    surface.setVerdictLines(designVerdictLines());
    const std::string verdict = designVerdictLines().front().toStdString();
    for (int i = 0; i < 45; ++i) {
        const std::string line = i % 20 == 0 ? verdict : "第 " + std::to_string(i) + " 行 铁心 EI-41";
        if (i == 30) {
            window.services().setSurfaceFontSize(11);
            surface.setFontSize(11);
        }
        window.services().sheetPrint(line);
        surface.printLine(QString::fromStdString(line));
    }
    const SheetPicture fromWindow = window.sheetPicture();
    const SheetPicture fromRecords = sheetPicture(window.sheet(), designLayout(), kDesignOptions, surface);
    QCOMPARE(fromWindow.lines.size(), fromRecords.lines.size());
    QVERIFY(fromWindow.lines.size() > 2);
    int faded = 0;
    for (qsizetype i = 0; i < fromWindow.lines.size(); ++i) {
        QCOMPARE(fromWindow.lines[i].text, fromRecords.lines[i].text);
        QCOMPARE(fromWindow.lines[i].rect, fromRecords.lines[i].rect);
        QCOMPARE(fromWindow.lines[i].faded, fromRecords.lines[i].faded);
        faded += fromWindow.lines[i].faded ? 1 : 0;
    }
    QVERIFY(faded > 0);
    const auto paint = [](const SheetPicture& picture) {
        QImage image(px(designLayout().width), px(designLayout().height), QImage::Format_RGB32);
        QPainter painter(&image);
        paintSheet(painter, picture);
        return image;
    };
    QVERIFY(paint(fromWindow) == paint(fromRecords));
}

QTEST_MAIN(PdfTests)
#include "pdf_tests.moc"
