// 打印文档… (Ctrl+Shift+P): Qt's print preview of the order's documents,
// opened from either sheet, showing the pages of the documents ticked.
#include <QCheckBox>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "support/gui_test_support.h"
#include "support/pdf_tools.h"
#include "ui/documents/documents_preview.h"
#include "ui/sheets/cost_window.h"
#include "ui/sheets/design_window.h"

using namespace ei;
using namespace ei::gui;
using namespace ei::gui::test;

namespace {

// The typed secondary wire does not fit the window: 绕不下.
void makeNoFit(DesignSheet& sheet) {
    sheet.setText(designField("TxtEI"), "41");
    sheet.setText(designField("txtH"), "16.5");
    sheet.setText(designField("cboU2"), "12");
    sheet.setText(designField("cboI2"), "0.4");
    sheet.setText(designField("txtd20"), "0.45");
}

// By PrintedDocument: sheet, listing, card, datasheet, test plan, 报价核算,
// 报价单, approval.
constexpr PrintChoice kAll{true, true, true, true, true, true, true, true};
constexpr PrintChoice kSheetOnly{true, false, false, false, false, false, false, false};
constexpr PrintChoice kListingOnly{false, true, false, false, false, false, false, false};
constexpr PrintChoice kDocumentsOnly{false, false, true, true, true, true, true, false};
constexpr PrintChoice kCardAndQuote{false, false, true, false, false, true, false, false};
constexpr PrintChoice kQuoteOnly{false, false, false, false, false, true, false, false};
constexpr PrintChoice kCustomerQuoteOnly{false, false, false, false, false, false, true, false};
constexpr PrintChoice kApprovalOnly{false, false, false, false, false, false, false, true};
constexpr PrintChoice kTestsOnly{false, false, false, false, true, false, false, false};

// The pages of `choice` printed to a PDF file at `path` as the preview's
// print button prints them; the pages the preview showed.
int printToPdf(DocumentsPreview& preview, const PrintChoice& choice, const QString& path) {
    preview.setChoice(choice);
    const int shown = preview.previewPageCount();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    emit preview.paintRequested(&printer);
    return shown;
}

}  // namespace

Q_DECLARE_METATYPE(PrintChoice)
Q_DECLARE_METATYPE(ei::VersionStatus)

class DocumentsPreviewTest : public QObject {
    Q_OBJECT

private slots:
    void pagesOfChoice_data();
    void pagesOfChoice();
    void quoteOnlyAfterAFit_data();
    void quoteOnlyAfterAFit();
    void draftMarkOnThePreviewsPages_data();
    void draftMarkOnThePreviewsPages();

private:
    RecordingDesktop recorder_;
};

void DocumentsPreviewTest::pagesOfChoice_data() {
    QTest::addColumn<bool>("fits");
    QTest::addColumn<bool>("fromCost");
    QTest::addColumn<PrintChoice>("choice");
    QTest::addColumn<int>("pages");
    // The default design's listing takes one page.
    // The approval's four pages after a fit: cover, datasheet, tests, section drawing.
    QTest::newRow("all") << true << false << kAll << 11;
    QTest::newRow("all, from the cost sheet") << true << true << kAll << 11;
    QTest::newRow("the data sheet") << true << false << kSheetOnly << 1;
    QTest::newRow("the listing") << true << false << kListingOnly << 1;
    QTest::newRow("the five documents") << true << false << kDocumentsOnly << 5;
    QTest::newRow("card and quote") << true << false << kCardAndQuote << 2;
    QTest::newRow("the customer's quote") << true << false << kCustomerQuoteOnly << 1;
    QTest::newRow("the test plan") << true << false << kTestsOnly << 1;
    QTest::newRow("the approval") << true << false << kApprovalOnly << 4;
    // No listing before a press that fits: its box cannot be ticked; the
    // approval is one page saying why there is none.
    QTest::newRow("all, 绕不下") << false << false << kAll << 7;
    QTest::newRow("the approval, 绕不下") << false << false << kApprovalOnly << 1;
    // Nothing to print: one page that says so.
    QTest::newRow("the listing, 绕不下") << false << false << kListingOnly << 1;
}

void DocumentsPreviewTest::pagesOfChoice() {
    QFETCH(bool, fits);
    QFETCH(bool, fromCost);
    QFETCH(PrintChoice, choice);
    QFETCH(int, pages);
    Desktop desktop = recorder_.desktop();
    int shown = -1;
    QWidget* parent = nullptr;
    bool listingOffered = false;
    QPrintPreviewWidget::ZoomMode zoom = QPrintPreviewWidget::CustomZoom;
    QSize size, room;
    desktop.showPrintPreview = [&](DocumentsPreview& preview) {
        parent = preview.parentWidget();
        zoom = preview.findChild<QPrintPreviewWidget*>()->zoomMode();
        size = preview.size();
        room = preview.screen()->availableSize();
        listingOffered = preview.box(PrintedDocument::Listing).isEnabled();
        preview.show();
        preview.setChoice(choice);
        shown = preview.previewPageCount();
        preview.close();
    };
    ei::Order windowOrder;
    DesignWindow window(windowOrder, desktop);
    if (!fits) makeNoFit(window.sheet());
    window.compute();
    window.show();
    if (fromCost) window.showCostSheet();
    QWidget& front = fromCost ? static_cast<QWidget&>(*window.costWindow()) : window;
    QVERIFY(QTest::qWaitForWindowActive(&front));
    QTest::keyClick(&front, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(parent, &front);
    QCOMPARE(listingOffered, fits);
    QCOMPARE(shown, pages);
    // Opened as large as an upright page needs, within the screen, the pages fit to its width.
    QCOMPARE(zoom, QPrintPreviewWidget::FitToWidth);
    QVERIFY2(size.width() >= std::min(900, room.width() - 16) && size.height() >= std::min(1000, room.height() - 48),
             qPrintable(QStringLiteral("%1×%2 on %3×%4")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(room.width())
                            .arg(room.height())));
    QVERIFY(size.width() <= room.width() && size.height() <= room.height());
    QVERIFY(recorder_.printedWindows.empty());  // not the window's image
}

void DocumentsPreviewTest::quoteOnlyAfterAFit_data() {
    QTest::addColumn<QStringList>("sheet");
    QTest::addColumn<QString>("expected");
    QTest::newRow("能绕下") << QStringList{} << QStringLiteral("单价");
    QTest::newRow("a stop") << QStringList{"cboF1=0"} << QStringLiteral("没有报价核算：计算停止：工作频率必须大于 0。");
    QTest::newRow("温升超过150度") << QStringList{"Opt22", "TxtEI=35", "txtH=11.5", "cboU2=12", "cboI2=0.5"}
                                   << QStringLiteral("没有报价核算：结论是 “温升超过150度计算停止”，不是 “能绕下”");
}

// The quote page the preview shows, printed to a PDF file as its print
// button would print it: priced only after a press that ended "能绕下",
// although the cost sheet prices the design after the others too.
void DocumentsPreviewTest::quoteOnlyAfterAFit() {
    QFETCH(QStringList, sheet);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preview.pdf"));
    Desktop desktop = recorder_.desktop();
    int shown = -1;
    desktop.showPrintPreview = [&](DocumentsPreview& preview) { shown = printToPdf(preview, kQuoteOnly, path); };
    ei::Order windowOrder;
    DesignWindow window(windowOrder, desktop);
    for (const QString& line : sheet) {
        const auto eq = line.indexOf(QLatin1Char('='));
        const std::string name = line.left(eq).toStdString();
        if (eq < 0) window.sheet().select(*window.sheet().groupOfOption(name), name);
        else window.sheet().setText(*window.sheet().find(name), line.mid(eq + 1).toStdString());
    }
    {
        EveryDialog answers([](const QString&) { return QString(); });
        window.compute();
    }
    window.showCostSheet();
    window.costWindow()->compute();
    QVERIFY(window.costWindow()->computed());
    window.printDocuments();
    QCOMPARE(shown, 1);
    const PdfFacts pdf = readPdf(path);
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    QCOMPARE(pdf.texts.size(), 1);
    // Qt's own PDF maps some ideographs back to the radicals of the same
    // shape; compatibility forms read both as the ideographs.
    const auto plain = [](const QString& text) { return text.normalized(QString::NormalizationForm_KC); };
    const QString quote = plain(pdf.texts[0]);
    QVERIFY2(quote.contains(plain(QStringLiteral("报价核算"))) && quote.contains(plain(expected)), qPrintable(quote));
    if (!expected.startsWith(QStringLiteral("没有"))) return;
    for (const QString& priced : {QStringLiteral("单价"), QStringLiteral("总价"), QStringLiteral("材料成本")})
        QVERIFY2(!quote.contains(plain(priced)), qPrintable(quote));
}

void DocumentsPreviewTest::draftMarkOnThePreviewsPages_data() {
    QTest::addColumn<ei::VersionStatus>("status");
    QTest::addColumn<bool>("marked");
    QTest::newRow("a stored draft") << VersionStatus::Draft << true;
    QTest::newRow("a release") << VersionStatus::Released << false;
}

// The documents as the preview prints them carry the version's mark.
void DocumentsPreviewTest::draftMarkOnThePreviewsPages() {
    QFETCH(ei::VersionStatus, status);
    QFETCH(bool, marked);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preview.pdf"));
    Desktop desktop = recorder_.desktop();
    desktop.showPrintPreview = [&](DocumentsPreview& preview) { printToPdf(preview, kDocumentsOnly, path); };
    ei::Order windowOrder;
    DesignWindow window(windowOrder, desktop);
    window.compute();
    DocumentRevision revision;
    revision.stored = true;
    revision.status = status;
    revision.revision = status == VersionStatus::Released ? "A" : "";
    windowOrder.setRevision(revision);
    window.printDocuments();
    const PdfFacts pdf = readPdf(path);
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    QCOMPARE(pdf.texts.size(), 5);
    const auto plain = [](const QString& text) { return text.normalized(QString::NormalizationForm_KC); };
    for (const QString& page : pdf.texts)
        QVERIFY2(plain(page).contains(plain(QStringLiteral("草稿 — 未发布"))) == marked, qPrintable(page));
}

QTEST_MAIN(DocumentsPreviewTest)
#include "documents_preview_tests.moc"
