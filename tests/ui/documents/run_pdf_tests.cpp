// The order's PDF from the window (导出 PDF) and from eicalc's run of the same
// sheet: one document, page for page; and the design sheet's marks on
// eicalc's page are the order's.
#include <algorithm>
#include <sstream>

#include <QImage>
#include <QPainter>
#include <QTest>

#include "app/eicalc_pdf.h"
#include "app/eicalc_run.h"
#include "paper/order_document.h"
#include "paper/pdf_document.h"
#include "sheets/cleared_fields.h"
#include "support/gui_test_support.h"
#include "ui/sheets/cost_window.h"
#include "ui/sheets/design_window.h"
#include "ui/sheets/field_marks.h"

using namespace ei;
using namespace ei::gui;
using namespace ei::gui::test;

namespace {

// The core left 0: the press chooses it.
const char* const kSheet = "TxtEI=0\nText15=华光变压器厂\nText29=2026-05-04\n";

// Each page of the document painted on white, A4 at 96 dpi.
QList<QImage> pageImages(const OrderDocument& document) {
    QImage device(1, 1, QImage::Format_RGB32);
    QList<QImage> images;
    for (const PdfPage& page : orderPages(document, device)) {
        const QRectF area(QPointF(0, 0), a4Page(page.orientation).paintRectPixels(96).size());
        QImage image(area.size().toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        page.paint(painter, area);
        painter.end();
        images << image;
    }
    return images;
}

// The design sheet alone, as paintSheet draws it.
QImage sheetImage(const SheetPicture& picture) {
    QImage image(1200, 900, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintSheet(painter, picture);
    return image;
}

// eicalc's run of `sheet` with `args`, its document made of the order it leaves.
OrderDocument ranDocument(const std::string& sheet, const std::vector<std::string>& args, Order& order) {
    OrderDocument document;
    const DocumentWriter capture = [&](const RunDocument& run, std::ostream&) {
        document = runOrderDocument(run, order);
        return true;
    };
    std::istringstream in(sheet);
    std::ostringstream out, err;
    std::vector<std::string> all{"-", "--pdf", "unused.pdf"};
    all.insert(all.end(), args.begin(), args.end());
    const int status = runEicalc(all, in, out, err, capture);
    if (status != 0) qWarning("eicalc: %s", err.str().c_str());
    return document;
}

FieldId firstResult(const DesignSheet& sheet) {
    for (FieldId id = 0; id < sheet.fields().size(); ++id)
        if (sheet.fieldSpec(id).role == FieldRole::Result) return id;
    return 0;
}

}  // namespace

class RunPdfTests : public QObject {
    Q_OBJECT

private slots:
    void windowAndRunMakeOneDocument();
    void runPageShowsTheChosenCore();
    void staleResultsGreyFromTheOrder();

private:
    RecordingDesktop desktop_;
};

// The same sheet pressed and priced in the window and by eicalc: the same
// texts on every page and the same pictures of every page.
void RunPdfTests::windowAndRunMakeOneDocument() {
    Order order;
    DesignWindow window(order, desktop_.desktop());
    window.sheet().setText(designField("TxtEI"), "0");
    window.sheet().setText(designField("Text15"), "华光变压器厂");
    window.sheet().setText(designField("Text29"), "2026-05-04");
    window.compute();
    window.showCostSheet();
    window.costWindow()->compute();
    const OrderDocument fromWindow = window.orderDocument();

    Order ran;
    const std::string date = window.services().longDate();
    const OrderDocument fromRun = ranDocument(kSheet, {"--date", date, "--cost", "--documents"}, ran);

    QVERIFY(!fromWindow.listing.isEmpty());
    QVERIFY(fromWindow.costSheet.has_value());
    QCOMPARE(drawnPageTexts(fromRun), drawnPageTexts(fromWindow));
    const QList<QImage> windowPages = pageImages(fromWindow);
    const QList<QImage> runPages = pageImages(fromRun);
    QCOMPARE(runPages.size(), windowPages.size());
    for (int i = 0; i < windowPages.size(); ++i)
        QVERIFY2(runPages[i] == windowPages[i], qPrintable(QStringLiteral("page %1 differs").arg(i + 1)));
}

// EI 0 pressed: eicalc's page 1 shows the core as the program's choice,
// slanted with its blue corner, and exactly the order's choices so.
void RunPdfTests::runPageShowsTheChosenCore() {
    Order ran;
    const OrderDocument document = ranDocument(kSheet, {"--date", "2026-05-04"}, ran);
    const FieldId core = designField("TxtEI");
    const std::vector<FieldId> chosen = ran.chosenFields();
    QVERIFY(std::find(chosen.begin(), chosen.end(), core) != chosen.end());
    const FieldLook& look = document.designSheet.looks.at(core);
    QVERIFY(look.chosen);
    QVERIFY(look.italic);
    for (FieldId id : kClearedFields) {
        const bool isChosen = std::find(chosen.begin(), chosen.end(), id) != chosen.end();
        QCOMPARE(document.designSheet.looks.at(id).chosen, isChosen);
    }
    QVERIFY(chosen.size() < std::size(kClearedFields));
    SheetPicture unmarked = document.designSheet;
    unmarked.looks[core] = {};
    const QImage marked = sheetImage(document.designSheet);
    QVERIFY(marked != sheetImage(unmarked));
    int blue = 0;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x) blue += QColor(marked.pixel(x, y)) == kChosenColour;
    QVERIFY(blue > 0);
}

// An input typed after the press: the order's results are an earlier
// press's; the window greys them and the document's page does too, the core
// still the program's choice on both.
void RunPdfTests::staleResultsGreyFromTheOrder() {
    Order order;
    DesignWindow window(order, desktop_.desktop());
    window.sheet().setText(designField("TxtEI"), "0");
    window.compute();
    const OrderPaper paper;
    const FieldId result = firstResult(order.design());
    QVERIFY(!orderDocument(order, paper).designSheet.looks.at(result).text.isValid());
    window.sheet().setText(designField("cboU2"), "15");
    QVERIFY(sheetMarks(order).stale);

    const SheetPicture page = orderDocument(order, paper).designSheet;
    QCOMPARE(page.looks.at(result).text, kStaleText);
    const QWidget* shown = window.control(order.design().fieldSpec(result).name);
    QVERIFY(shown);
    QCOMPARE(shown->palette().color(QPalette::Text), kStaleText);
    const FieldId core = designField("TxtEI");
    QVERIFY(page.looks.at(core).chosen);
    QVERIFY(showsChosenMark(*window.control(order.design().fieldSpec(core).name)));
}

QTEST_MAIN(RunPdfTests)
#include "run_pdf_tests.moc"
