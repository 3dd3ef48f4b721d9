// 打印文档… (Ctrl+Shift+P): Qt's print preview of the order's documents,
// opened from either sheet, showing the pages of the documents ticked.
#include <QCheckBox>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QTest>

#include "support/gui_test_support.h"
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

constexpr PrintChoice kAll{true, true, true, true, true};
constexpr PrintChoice kSheetOnly{true, false, false, false, false};
constexpr PrintChoice kListingOnly{false, true, false, false, false};
constexpr PrintChoice kDocumentsOnly{false, false, true, true, true};
constexpr PrintChoice kCardAndQuote{false, false, true, false, true};

}  // namespace

Q_DECLARE_METATYPE(PrintChoice)

class DocumentsPreviewTest : public QObject {
    Q_OBJECT

private slots:
    void pagesOfChoice_data();
    void pagesOfChoice();

private:
    RecordingDesktop recorder_;
};

void DocumentsPreviewTest::pagesOfChoice_data() {
    QTest::addColumn<bool>("fits");
    QTest::addColumn<bool>("fromCost");
    QTest::addColumn<PrintChoice>("choice");
    QTest::addColumn<int>("pages");
    // The default design's listing takes one page.
    QTest::newRow("all") << true << false << kAll << 5;
    QTest::newRow("all, from the cost sheet") << true << true << kAll << 5;
    QTest::newRow("the data sheet") << true << false << kSheetOnly << 1;
    QTest::newRow("the listing") << true << false << kListingOnly << 1;
    QTest::newRow("the three documents") << true << false << kDocumentsOnly << 3;
    QTest::newRow("card and quote") << true << false << kCardAndQuote << 2;
    // No listing before a press that fits: its box cannot be ticked.
    QTest::newRow("all, 绕不下") << false << false << kAll << 4;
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
    DesignWindow window(desktop);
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

QTEST_MAIN(DocumentsPreviewTest)
#include "documents_preview_tests.moc"
