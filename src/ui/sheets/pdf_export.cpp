// The design window's PDF and printed documents' commands (declared in
// design_window.h), which either sheet reaches by its menu and keys.
#include "paper/document_pages.h"
#include "paper/pdf_document.h"
#include "sheets/cleared_fields.h"
#include "ui/desktop/warning.h"
#include "ui/documents/documents_preview.h"
#include "ui/order/file_commands.h"
#include "ui/sheets/cost_window.h"
#include "ui/sheets/design_window.h"
#include "ui/sheets/field_marks.h"

namespace ei::gui {

void DesignWindow::setMorePdfPages(std::function<std::vector<PdfPage>()> pages) { morePdfPages_ = std::move(pages); }

std::vector<PdfPage> DesignWindow::documentPages() {
    DocumentSources sources;
    if (order_.lastPress()) sources.press = &*order_.lastPress();
    sources.verdict = order_.lastVerdict();
    if (sources.verdict == Verdict::Stopped) sources.stopText = order_.status().outcome.toStdString();
    sources.design = &order_.design();
    sources.priced = order_.priced();
    sources.module1 = &order_.module1();
    sources.settings = order_.info().documents;
    sources.orderId = order_.info().orderId;
    sources.date = services_.longDate();
    sources.edited = sources.press && order_.editedSince(*sources.press);
    return gui::documentPages(sources);
}

SheetPicture DesignWindow::sheetPicture() const {
    SheetPicture picture = SheetForm::picture();
    for (const FieldId id : kClearedFields) {
        const QWidget* field = control(order_.design().fieldSpec(id).name);
        if (field && id < picture.looks.size()) picture.looks[id].chosen = showsChosenMark(*field);
    }
    return picture;
}

OrderDocument DesignWindow::orderDocument() {
    OrderDocument document;
    document.title = orderTitle(order_.design());
    document.designSheet = sheetPicture();
    document.listing = order_.lastListing();
    if (cost_ && order_.costComputed()) document.costSheet = cost_->picture();
    document.quoteEarlier = order_.quoteEarlier();
    if (morePdfPages_) document.morePages = morePdfPages_();
    document.documents = documentPages();
    return document;
}

PrintResult DesignWindow::writePdf(const QString& path) { return writeOrderPdf(orderDocument(), path); }

QWidget& DesignWindow::frontSheet() { return cost_ && cost_->isVisible() ? static_cast<QWidget&>(*cost_) : *this; }

void DesignWindow::exportPdf() {
    QWidget& front = frontSheet();
    QString path = desktop_.chooseFileToExport(front, files_->proposedPdfPath());
    if (path.isEmpty()) return;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QLatin1String(".pdf");
    const PrintResult result = writePdf(path);
    if (!result.ok) warn(&front, QStringLiteral("导出 PDF"), result.message);
}

void DesignWindow::printDocuments() {
    DocumentsPreview preview({sheetPicture(), order_.lastListing(), documentPages()}, &frontSheet());
    if (desktop_.showPrintPreview) desktop_.showPrintPreview(preview);
    else preview.exec();
}

}  // namespace ei::gui
