#include "app/eicalc_pdf.h"

#include "app/qt_run.h"

#include <ostream>

#include "ui/documents/document_pages.h"
#include "ui/documents/pdf_document.h"
#include "ui/documents/winding_window_picture.h"
#include "ui/sheets/cost_window.h"
#include "ui/sheets/design_window.h"

namespace ei::gui {

bool writeRunPdf(const RunDocument& run, std::ostream& err) {
    if (!startQtRun(true)) {
        err << "eicalc: --pdf: the running Qt application cannot draw the sheets\n";
        return false;
    }
    Desktop desktop;
    desktop.quit = [] {};
    DesignWindow design(desktop);
    copyRecord(*run.sheet, design.sheet());
    for (const auto& [line, points] : run.surface) {
        if (points > 0) design.services().setSurfaceFontSize(points);
        design.services().sheetPrint(line);
    }
    if (run.surfaceFontSize > 0) design.services().setSurfaceFontSize(run.surfaceFontSize);

    CostWindow* cost = nullptr;
    if (run.cost) {
        cost = &design.costSheetWindow();
        copyRecord(*run.cost, cost->sheet());
    }

    OrderDocument document;
    document.title = orderTitle(*run.sheet);
    document.designSheet = &design;
    for (const std::string& line : run.listing) document.listing << QString::fromStdString(line);
    document.costSheet = cost;
    document.quoteEarlier = run.quoteEarlier;
    if (run.figures.valid)
        document.morePages.push_back(windingWindowPage(run.figures, windingWindowCaption(*run.sheet)));
    if (run.documents) {
        const DocumentSources sources{run.press,   run.verdict,  run.stopText, run.sheet, run.priced,
                                      run.module1, run.settings, run.orderId,  run.date};
        document.documents = documentPages(sources);
    }
    const PrintResult result = writeOrderPdf(document, QString::fromStdString(run.path));
    if (!result.ok) err << "eicalc: " << result.message.toStdString() << '\n';
    return result.ok;
}

}  // namespace ei::gui
