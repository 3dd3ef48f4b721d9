// Printing the listing, the window image and the documents: to PDF files through Qt's own
// PDF output, through a cups-pdf queue of a private CUPS scheduler (started by
// the ctest fixture, CUPS_SERVER and EI_CUPS_DIR point at it), and with no
// scheduler at all. The PDF files are read back with poppler's tools.
#include "ui/desktop/printing.h"

#include "ui/documents/documents_preview.h"
#include "ui/sheets/design_window.h"

#include <cups/cups.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

using ei::gui::printListing;
using ei::gui::PrintResult;
using ei::gui::printWindowImage;

// How the window stands when it is printed.
enum class Showing { Shown, HiddenAfterShowing, NeverShown };
Q_DECLARE_METATYPE(Showing)

namespace {

// One design's listing, as the design sheet sends it.
const QStringList kListing = {
    QStringLiteral("2026年12月22日"),
    QStringLiteral("  负载磁通密度   B= 1.699 T"),
    QStringLiteral("  假设电压调整率 U%=8%"),
    QStringLiteral("  实际电压调整率 U2%= 7.93 %"),
    QStringLiteral("  初  级  电  压 U1 = 220V"),
    QStringLiteral("  频          率  F = 50Hz"),
    QStringLiteral("  输  出  功  率 P2= 9.9 w"),
    QStringLiteral("--------------------------------"),
    QStringLiteral(" R1= 412.6 ohm  G1= 10.35 g "),
    QStringLiteral(" D1= .12 mm  N1= 3126 "),
    QStringLiteral("--------------------------------"),
    QStringLiteral(" U2=12V   I2 =0.8A"),
    QStringLiteral("U20= 13.05 "),
    QStringLiteral(" R2= 1.18 ohm  G2= 8.1 g "),
    QStringLiteral(" D2= .45 mm  N2= 193 "),
    QStringLiteral("--------------------------------"),
    QStringLiteral(" 铜    损 Pm= 0.31 w"),
    QStringLiteral(" 铁心重量 Gc= .21 Kg"),
    QStringLiteral(" 铁    损 Pc= 0.52 w"),
};

// Several designs one after the other: more lines than a page holds.
QStringList manyListings(int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i) {
        lines << QStringLiteral("第%1份").arg(i);
        lines << kListing;
    }
    return lines;
}

// What pdftotext gives back of a printed line: runs of blanks become one, and
// a character shares its glyph with its compatibility twin (月 and the radical
// ⽉ are one glyph of the font, so the PDF may name either).
QStringList simplified(const QStringList& lines) {
    QStringList out;
    for (const QString& line : lines) {
        const QString s = line.normalized(QString::NormalizationForm_KC).simplified();
        if (!s.isEmpty()) out << s;
    }
    return out;
}

struct ToolRun {
    bool ok = false;
    QString out;
    QString err;
};

ToolRun runTool(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    ToolRun run;
    if (!process.waitForStarted()) {
        run.err = program + QStringLiteral(" did not start");
        return run;
    }
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
    }
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return run;
}

QStringList pdfTextLines(const QString& pdf) {
    const ToolRun run = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!run.ok) return {QStringLiteral("pdftotext failed: ") + run.err};
    return simplified(run.out.split(QRegularExpression(QStringLiteral("[\\n\\f]"))));
}

int pdfPages(const QString& pdf) {
    const ToolRun run = runTool(QStringLiteral("pdfinfo"), {pdf});
    const auto match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(run.out);
    return run.ok && match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString pdfFonts(const QString& pdf) { return runTool(QStringLiteral("pdffonts"), {pdf}).out; }

QImage pdfPageImage(const QString& pdf, int page, int dpi = 100) {
    const QString base = pdf + QStringLiteral("-page%1-%2dpi").arg(page).arg(dpi);
    const QString number = QString::number(page);
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), number, QStringLiteral("-l"), number,
             QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, base});
    return QImage(base + QStringLiteral(".png"));
}

// --- comparing printed text by its looks --------------------------------------
// cups-pdf's PDF goes through PostScript, which drops the fonts' mapping back
// to characters: pdftotext cannot read it. Its lines are compared instead with
// those of a PDF that Qt wrote directly, row of text by row of text.

// Darkness (0 white paper .. 255 black) smoothed over 3 × 3 pixels, so that
// the two renderings' different edge pixels count little.
QImage darkness(const QImage& page) {
    const QImage gray = page.convertToFormat(QImage::Format_Grayscale8);
    QImage dark(gray.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < gray.height(); ++y) {
        for (int x = 0; x < gray.width(); ++x) {
            int sum = 0;
            int count = 0;
            for (int j = qMax(0, y - 1); j <= qMin(gray.height() - 1, y + 1); ++j)
                for (int i = qMax(0, x - 1); i <= qMin(gray.width() - 1, x + 1); ++i, ++count)
                    sum += 255 - gray.constScanLine(j)[i];
            dark.scanLine(y)[x] = uchar(sum / count);
        }
    }
    return dark;
}

// The rows of text: bands of pixel rows with ink, one per printed line.
struct TextRows {
    QRect ink;
    QList<QPair<int, int>> rows;  // first and one past the last pixel row
};

TextRows textRows(const QImage& dark) {
    TextRows text;
    int start = -1;
    for (int y = 0; y <= dark.height(); ++y) {
        bool ink = false;
        if (y < dark.height()) {
            const uchar* line = dark.constScanLine(y);
            for (int x = 0; x < dark.width(); ++x) {
                if (line[x] > 64) {
                    ink = true;
                    text.ink |= QRect(x, y, 1, 1);
                }
            }
        }
        if (ink && start < 0) start = y;
        if (!ink && start >= 0) {
            text.rows.append({start, y});
            start = -1;
        }
    }
    return text;
}

// How unlike row `a` of one page is to row `b` of the other: 0 the same ink,
// 1 no ink in common; the best of small shifts, since the two renderings place
// the glyphs a pixel or two apart.
double rowDifference(const QImage& darkA, const TextRows& textA, int a, const QImage& darkB, const TextRows& textB,
                     int b) {
    const int top = textA.rows[a].first - 2;
    const int bottom = textA.rows[a].second + 2;
    const int left = textA.ink.left() - 2;
    const int right = textA.ink.right() + 2;
    const QPoint offset(textB.ink.left() - textA.ink.left(), textB.rows[b].first - textA.rows[a].first);
    const auto at = [](const QImage& image, int x, int y) {
        return x < 0 || y < 0 || x >= image.width() || y >= image.height() ? 0 : int(image.constScanLine(y)[x]);
    };
    double best = 1;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            long difference = 0;
            long ink = 0;
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x <= right; ++x) {
                    const int inkA = at(darkA, x, y);
                    const int inkB = at(darkB, x + offset.x() + dx, y + offset.y() + dy);
                    difference += qAbs(inkA - inkB);
                    ink += inkA + inkB;
                }
            }
            if (ink > 0) best = qMin(best, double(difference) / ink);
        }
    }
    return best;
}

// The printed page shows `lines` in order: each of its rows of text looks most
// like the reference row of the same text, and close enough to it.
void checkSameRows(const QImage& printed, const QImage& reference, const QStringList& lines) {
    const QStringList expected = simplified(lines);
    const QImage darkP = darkness(printed);
    const QImage darkR = darkness(reference);
    const TextRows rowsP = textRows(darkP);
    const TextRows rowsR = textRows(darkR);
    QCOMPARE(rowsR.rows.size(), expected.size());
    QCOMPARE(rowsP.rows.size(), rowsR.rows.size());
    for (int i = 0; i < rowsP.rows.size(); ++i) {
        int closest = 0;
        double least = 2;
        for (int j = 0; j < rowsR.rows.size(); ++j) {
            const double d = rowDifference(darkR, rowsR, j, darkP, rowsP, i);
            if (d < least) {
                least = d;
                closest = j;
            }
        }
        const QString where = QStringLiteral("row %1 (%2) looks like \"%3\", difference %4")
                                  .arg(i + 1)
                                  .arg(expected[i], expected[closest])
                                  .arg(least);
        QVERIFY2(expected[closest] == expected[i], qPrintable(where));
        QVERIFY2(least < 0.35, qPrintable(where));
    }
}

// A small sheet: captions on a tinted background and one red field at the
// lower right, so that the printed image shows where its parts went.
const QSize kWindowSize(600, 300);
const QRect kRedField(420, 180, 150, 100);
const QColor kSheetColour(255, 245, 176);

std::unique_ptr<QWidget> sampleSheet() {
    auto sheet = std::make_unique<QWidget>();
    sheet->resize(kWindowSize);
    QPalette palette = sheet->palette();
    palette.setColor(QPalette::Window, kSheetColour);
    palette.setColor(QPalette::WindowText, Qt::black);
    sheet->setPalette(palette);
    sheet->setAutoFillBackground(true);

    const QStringList captions = {QStringLiteral("初级电压 U1"), QStringLiteral("负载磁通密度 B"),
                                  QStringLiteral("次级电压 U2"), QStringLiteral("铁心重量 Gc")};
    int top = 20;
    for (const QString& caption : captions) {
        auto* label = new QLabel(caption, sheet.get());
        QFont font = label->font();
        font.setPointSize(16);
        label->setFont(font);
        label->move(20, top);
        top += 60;
    }

    auto* field = new QLabel(sheet.get());
    QPalette red = field->palette();
    red.setColor(QPalette::Window, QColor(224, 0, 0));
    field->setPalette(red);
    field->setAutoFillBackground(true);
    field->setGeometry(kRedField);
    return sheet;
}

struct PageMarks {
    QRect content;  // everything that is not white paper
    QRect red;      // the red field
    int dark = 0;   // text pixels
};

PageMarks markPage(const QImage& page) {
    PageMarks marks;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            const QRect dot(x, y, 1, 1);
            if (c.red() < 245 || c.green() < 245 || c.blue() < 245) marks.content |= dot;
            if (c.red() > 180 && c.green() < 70 && c.blue() < 70) marks.red |= dot;
            if (qGray(c.rgb()) < 80) ++marks.dark;
        }
    }
    return marks;
}

// The page shows the sample sheet whole, scaled up to the printable area,
// with its aspect ratio kept and its parts in place.
void checkSheetOnPage(const QImage& page) {
    QVERIFY2(!page.isNull(), "no page image");
    const PageMarks marks = markPage(page);
    QVERIFY2(!marks.content.isEmpty(), "the page is blank");
    QVERIFY2(!marks.red.isEmpty(), "the red field is missing");
    QVERIFY2(marks.dark > 200, qPrintable(QStringLiteral("no captions: %1 dark pixels").arg(marks.dark)));

    const double ratio = double(marks.content.width()) / marks.content.height();
    const double wanted = double(kWindowSize.width()) / kWindowSize.height();
    QVERIFY2(qAbs(ratio / wanted - 1) < 0.03,
             qPrintable(QStringLiteral("aspect ratio %1, window %2").arg(ratio).arg(wanted)));

    const double fill =
        qMax(double(marks.content.width()) / page.width(), double(marks.content.height()) / page.height());
    QVERIFY2(fill > 0.75, qPrintable(QStringLiteral("the image fills only %1 of the page").arg(fill)));

    // Where the red field sits inside the image, as fractions of its size.
    const QSizeF image = marks.content.size();
    const QPointF centre = QRectF(marks.red).center() - QPointF(marks.content.topLeft());
    const QPointF wantedCentre = QRectF(kRedField).center();
    QVERIFY(qAbs(centre.x() / image.width() - wantedCentre.x() / kWindowSize.width()) < 0.03);
    QVERIFY(qAbs(centre.y() / image.height() - wantedCentre.y() / kWindowSize.height()) < 0.03);
    QVERIFY(qAbs(marks.red.width() / image.width() - double(kRedField.width()) / kWindowSize.width()) < 0.03);
}

std::unique_ptr<QPrinter> pdfPrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    return printer;
}

bool isChinese(const QString& text) {
    for (const QChar c : text)
        if (c.script() == QChar::Script_Han) return true;
    return false;
}

// --- the private scheduler ---------------------------------------------------

const char* const kQueue = "TestPDF";

// Why the private scheduler cannot be used, or empty when it can.
QString cupsdMissing() {
    const QString dir = qEnvironmentVariable("EI_CUPS_DIR");
    if (dir.isEmpty() || qEnvironmentVariableIsEmpty("CUPS_SERVER"))
        return QStringLiteral("needs the private cupsd of the ctest fixture (EI_CUPS_DIR, CUPS_SERVER)");
    QFile skip(dir + QStringLiteral("/skip"));
    if (skip.open(QIODevice::ReadOnly)) return QString::fromUtf8(skip.readAll()).trimmed();
    return {};
}

struct Job {
    int id = 0;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
};

// The queue's jobs, oldest first; nullopt when the scheduler does not answer.
std::optional<QList<Job>> queueJobs(int which) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue, 0, which);
    if (count < 0) return std::nullopt;
    QList<Job> list;
    for (int i = 0; i < count; ++i) list.append({jobs[i].id, jobs[i].state});
    cupsFreeJobs(count, jobs);
    std::sort(list.begin(), list.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
    return list;
}

// Waits until the queue has worked off its jobs (two minutes at most).
bool queueDrained() {
    for (int i = 0; i < 600; ++i) {
        const auto active = queueJobs(CUPS_WHICHJOBS_ACTIVE);
        if (active && active->isEmpty()) return true;
        QThread::msleep(200);
    }
    return false;
}

// The PDF file that cups-pdf wrote for a job ("job_<id>" in its name).
QString cupsPdfOf(int jobId) {
    const QDir out(qEnvironmentVariable("EI_CUPS_DIR") + QStringLiteral("/out"));
    const QRegularExpression label(QStringLiteral("job_%1(?!\\d)").arg(jobId));
    for (const QString& name : out.entryList({QStringLiteral("*.pdf")}, QDir::Files))
        if (label.match(name).hasMatch()) return out.filePath(name);
    return {};
}

// Pauses or resumes the queue (what cupsdisable and cupsenable do).
bool setQueuePaused(bool paused) {
    ipp_t* request = ippNewRequest(paused ? IPP_OP_PAUSE_PRINTER : IPP_OP_RESUME_PRINTER);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s", kQueue);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/admin/"));
    return cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}

QString jobStates(const QList<Job>& jobs) {
    QStringList states;
    for (const Job& job : jobs) states << QStringLiteral("%1:%2").arg(job.id).arg(int(job.state));
    return states.join(QLatin1Char(' '));
}

}  // namespace

class PrintTest : public QObject {
    Q_OBJECT

private slots:
    void listingToPdf_data();
    void listingToPdf();
    void windowImageToPdf_data();
    void windowImageToPdf();
    void unwritableFileFails();

    void cupsDefaultPrinter();
    void cupsStoppedQueue();
    void cupsDocuments();

    void noPrinter();

private:
    QTemporaryDir scratch_;
};

void PrintTest::listingToPdf_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("minPages");
    QTest::addColumn<int>("maxPages");
    QTest::newRow("one design") << kListing << 1 << 1;
    // 6 × 20 lines: several pages, each well filled.
    QTest::newRow("six designs") << manyListings(6) << 2 << 4;
}

void PrintTest::listingToPdf() {
    QFETCH(QStringList, lines);
    QFETCH(int, minPages);
    QFETCH(int, maxPages);
    const QString pdf = scratch_.filePath(QStringLiteral("listing-%1.pdf").arg(QTest::currentDataTag()));
    auto printer = pdfPrinter(pdf);

    const PrintResult result = printListing(lines, printer.get());
    QVERIFY2(result.ok, qPrintable(result.message));

    const int pages = pdfPages(pdf);
    QVERIFY2(pages >= minPages && pages <= maxPages, qPrintable(QStringLiteral("%1 pages").arg(pages)));
    QCOMPARE(pdfTextLines(pdf), simplified(lines));
    QVERIFY2(pdfFonts(pdf).contains(QStringLiteral("CJK")), qPrintable(pdfFonts(pdf)));
}

void PrintTest::windowImageToPdf_data() {
    QTest::addColumn<Showing>("showing");
    QTest::newRow("shown") << Showing::Shown;
    QTest::newRow("hidden after showing") << Showing::HiddenAfterShowing;
    QTest::newRow("never shown") << Showing::NeverShown;
}

void PrintTest::windowImageToPdf() {
    QFETCH(Showing, showing);
    auto sheet = sampleSheet();
    if (showing != Showing::NeverShown) {
        sheet->show();
        QVERIFY(QTest::qWaitForWindowExposed(sheet.get()));
    }
    if (showing == Showing::HiddenAfterShowing) sheet->hide();

    const QString pdf = scratch_.filePath(QStringLiteral("window-%1.pdf").arg(int(showing)));
    auto printer = pdfPrinter(pdf);
    const PrintResult result = printWindowImage(*sheet, printer.get());
    QVERIFY2(result.ok, qPrintable(result.message));

    QCOMPARE(pdfPages(pdf), 1);
    checkSheetOnPage(pdfPageImage(pdf, 1));
}

void PrintTest::unwritableFileFails() {
    // A file below a plain file cannot be created, not even by root.
    QFile plain(scratch_.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString target = plain.fileName() + QStringLiteral("/out.pdf");
    auto sheet = sampleSheet();

    const std::function<PrintResult(QPrinter*)> prints[] = {
        [](QPrinter* p) { return printListing(kListing, p); },
        [&](QPrinter* p) { return printWindowImage(*sheet, p); },
    };
    for (const auto& print : prints) {
        auto printer = pdfPrinter(target);
        const PrintResult result = print(printer.get());
        QVERIFY(!result.ok);
        QVERIFY2(isChinese(result.message), qPrintable(result.message));
        QVERIFY2(result.message.contains(target), qPrintable(result.message));
    }
    QVERIFY(!QFile::exists(target));
}

void PrintTest::cupsDefaultPrinter() {
    if (const QString missing = cupsdMissing(); !missing.isEmpty()) QSKIP(qPrintable(missing));
    QCOMPARE(QPrinterInfo::defaultPrinterName(), QString::fromLatin1(kQueue));
    const auto before = queueJobs(CUPS_WHICHJOBS_ALL);
    QVERIFY2(before && before->isEmpty(), "the fresh queue should hold no job");

    PrintResult result = printListing(kListing);
    QVERIFY2(result.ok, qPrintable(result.message));
    auto sheet = sampleSheet();
    result = printWindowImage(*sheet);
    QVERIFY2(result.ok, qPrintable(result.message));

    const bool drained = queueDrained();
    const auto jobs = queueJobs(CUPS_WHICHJOBS_ALL);
    QVERIFY2(jobs, cupsLastErrorString());
    QVERIFY2(drained, qPrintable(QStringLiteral("jobs still active: ") + jobStates(*jobs)));
    QCOMPARE(jobs->size(), 2);
    for (const Job& job : *jobs)
        QVERIFY2(job.state == IPP_JSTATE_COMPLETED, qPrintable(QStringLiteral("job states ") + jobStates(*jobs)));

    const QString listingPdf = cupsPdfOf(jobs->at(0).id);
    const QString imagePdf = cupsPdfOf(jobs->at(1).id);
    QVERIFY2(!listingPdf.isEmpty(), "cups-pdf wrote no file for the listing");
    QVERIFY2(!imagePdf.isEmpty(), "cups-pdf wrote no file for the window image");

    // The listing, against the same listing that Qt writes to a PDF file on
    // the queue's own page layout, whose text pdftotext reads.
    QCOMPARE(pdfPages(listingPdf), 1);
    const QString referencePdf = scratch_.filePath(QStringLiteral("cups-reference.pdf"));
    QPrinter reference(QPrinterInfo::printerInfo(QString::fromLatin1(kQueue)), QPrinter::HighResolution);
    const QPageLayout layout = reference.pageLayout();
    reference.setOutputFormat(QPrinter::PdfFormat);
    reference.setPageLayout(layout);
    reference.setOutputFileName(referencePdf);
    result = printListing(kListing, &reference);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(pdfTextLines(referencePdf), simplified(kListing));
    checkSameRows(pdfPageImage(listingPdf, 1, 150), pdfPageImage(referencePdf, 1, 150), kListing);
    if (QTest::currentTestFailed()) return;

    // The wide sheet goes across the paper: on the portrait page it lies
    // turned a quarter to the left.
    QCOMPARE(pdfPages(imagePdf), 1);
    const QImage page = pdfPageImage(imagePdf, 1);
    QVERIFY2(page.height() > page.width(), "the paper is portrait");
    checkSheetOnPage(page.transformed(QTransform().rotate(90)));
}

// 打印文档…'s pages of the card, the datasheet, the test plan, 报价核算,
// 报价单 and the approval's four through the queue: one job, nine pages.
void PrintTest::cupsDocuments() {
    if (const QString missing = cupsdMissing(); !missing.isEmpty()) QSKIP(qPrintable(missing));
    const auto before = queueJobs(CUPS_WHICHJOBS_ALL);
    QVERIFY2(before, cupsLastErrorString());
    ei::Order windowOrder;
    ei::gui::DesignWindow window(windowOrder);
    window.compute();
    QPrinter printer(QPrinterInfo::printerInfo(QString::fromLatin1(kQueue)), QPrinter::HighResolution);
    QVERIFY(ei::gui::printPages(window.documentPages(), printer));

    const bool drained = queueDrained();
    const auto jobs = queueJobs(CUPS_WHICHJOBS_ALL);
    QVERIFY2(jobs, cupsLastErrorString());
    QVERIFY2(drained, qPrintable(QStringLiteral("jobs still active: ") + jobStates(*jobs)));
    QCOMPARE(jobs->size(), before->size() + 1);
    QCOMPARE(jobs->back().state, IPP_JSTATE_COMPLETED);
    const QString pdf = cupsPdfOf(jobs->back().id);
    QVERIFY2(!pdf.isEmpty(), "cups-pdf wrote no file for the documents");
    QCOMPARE(pdfPages(pdf), 9);
}

void PrintTest::cupsStoppedQueue() {
    if (const QString missing = cupsdMissing(); !missing.isEmpty()) QSKIP(qPrintable(missing));
    const auto before = queueJobs(CUPS_WHICHJOBS_ALL);
    QVERIFY2(before, cupsLastErrorString());
    QVERIFY2(setQueuePaused(true), cupsLastErrorString());
    struct Resume {
        ~Resume() { setQueuePaused(false); }
    } resume;

    auto sheet = sampleSheet();
    const std::function<PrintResult()> prints[] = {
        [] { return printListing(kListing); },
        [&] { return printWindowImage(*sheet); },
    };
    for (const auto& print : prints) {
        const PrintResult result = print();
        QVERIFY(!result.ok);
        QVERIFY2(isChinese(result.message), qPrintable(result.message));
        QVERIFY2(result.message.contains(QString::fromLatin1(kQueue)), qPrintable(result.message));
    }
    const auto after = queueJobs(CUPS_WHICHJOBS_ALL);
    QVERIFY(after);
    QCOMPARE(after->size(), before->size());
}

void PrintTest::noPrinter() {
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    if (server.isEmpty() || QFile::exists(server))
        QSKIP("needs CUPS_SERVER pointing at a scheduler that is not there (as ctest sets it)");
    QVERIFY(QPrinterInfo::defaultPrinter().isNull());

    auto sheet = sampleSheet();
    const std::function<PrintResult()> prints[] = {
        [] { return printListing(kListing); },
        [&] { return printWindowImage(*sheet); },
    };
    for (const auto& print : prints) {
        const PrintResult result = print();
        QVERIFY(!result.ok);
        QVERIFY2(result.message.contains(QStringLiteral("没有可用的打印机")), qPrintable(result.message));
    }
}

QTEST_MAIN(PrintTest)
#include "print_tests.moc"
