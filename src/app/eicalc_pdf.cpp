#include "app/eicalc_pdf.h"

#include "app/qt_run.h"

#include <ostream>

#include "layout/cost_layout.h"
#include "layout/design_layout.h"
#include "paper/document_pages.h"
#include "paper/pdf_document.h"
#include "paper/sheet_picture.h"
#include "paper/winding_window_picture.h"

namespace ei::gui {

namespace {

// The design sheet with the lines the run printed on it, each in the size it
// was printed in.
SheetPicture designPicture(const RunDocument& run) {
    SheetSurface surface;
    surface.cover(designLayout());
    surface.setVerdictLines(designVerdictLines());
    for (const auto& [line, points] : run.surface) {
        if (points > 0) surface.setFontSize(points);
        surface.printLine(QString::fromStdString(line));
    }
    return sheetPicture(*run.sheet, designLayout(), kDesignOptions, surface);
}

}  // namespace

bool writeRunPdf(const RunDocument& run, std::ostream& err) {
    if (!startQtRun(true)) {
        err << "eicalc: --pdf: the running Qt application cannot draw the sheets\n";
        return false;
    }
    OrderDocument document;
    document.title = orderTitle(*run.sheet);
    document.designSheet = designPicture(run);
    for (const std::string& line : run.listing) document.listing << QString::fromStdString(line);
    if (run.cost) document.costSheet = costSheetPicture(*run.cost, costLayout());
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
