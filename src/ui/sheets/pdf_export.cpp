// The design window's PDF and printed documents' commands (declared in
// design_window.h), which either sheet reaches by its menu and keys.
#include "paper/document_pages.h"
#include "paper/order_document.h"
#include "paper/pdf_document.h"
#include "ui/desktop/warning.h"
#include "ui/documents/documents_preview.h"
#include "ui/order/file_commands.h"
#include "ui/sheets/cost_window.h"
#include "ui/sheets/design_window.h"

namespace ei::gui {

void DesignWindow::setMorePdfPages(std::function<std::vector<PdfPage>()> pages) { morePdfPages_ = std::move(pages); }

std::vector<PdfPage> DesignWindow::documentPages() {
    return gui::documentPages(orderDocumentSources(order_, services_.longDate()));
}

SheetPicture DesignWindow::sheetPicture() const { return orderSheetPicture(order_, surface()); }

OrderDocument DesignWindow::orderDocument() {
    OrderPaper paper;
    paper.designSurface = &surface();
    paper.costPage = cost_ && order_.costComputed();
    paper.date = services_.longDate();
    if (morePdfPages_) paper.morePages = morePdfPages_();
    return gui::orderDocument(order_, paper);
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
