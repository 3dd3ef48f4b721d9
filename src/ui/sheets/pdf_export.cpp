// The design window's PDF commands (declared in design_window.h), which
// either sheet reaches by its menu and Ctrl+E.
#include "ui/documents/pdf_document.h"
#include "ui/order/file_commands.h"
#include "ui/sheets/cost_window.h"
#include "ui/sheets/design_window.h"

namespace ei::gui {

void DesignWindow::setMorePdfPages(std::function<std::vector<PdfPage>()> pages) { morePdfPages_ = std::move(pages); }

OrderDocument DesignWindow::orderDocument() {
    OrderDocument document;
    document.title = orderTitle(order_.design());
    document.designSheet = this;
    document.listing = order_.lastListing();
    if (cost_ && order_.costComputed()) document.costSheet = cost_.get();
    document.quoteEarlier = order_.quoteEarlier();
    if (morePdfPages_) document.morePages = morePdfPages_();
    return document;
}

PrintResult DesignWindow::writePdf(const QString& path) { return writeOrderPdf(orderDocument(), path); }

void DesignWindow::exportPdf() {
    QWidget* front = cost_ && cost_->isVisible() ? static_cast<QWidget*>(cost_.get()) : this;
    QString path = desktop_.chooseFileToExport(*front, files_->proposedPdfPath());
    if (path.isEmpty()) return;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QLatin1String(".pdf");
    const PrintResult result = writePdf(path);
    if (!result.ok) warn(front, QStringLiteral("导出 PDF"), result.message);
}

}  // namespace ei::gui
