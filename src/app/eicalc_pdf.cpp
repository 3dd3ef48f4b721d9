#include "app/eicalc_pdf.h"

#include "app/qt_run.h"

#include <memory>
#include <ostream>

#include "ui/documents/pdf_document.h"
#include "ui/documents/winding_window_picture.h"
#include "ui/sheets/cost_window.h"
#include "ui/sheets/design_window.h"

namespace ei::gui {

namespace {

// Every text and selection of `from` into the window's record.
void copyRecord(const SheetRecord& from, SheetRecord& to) {
    for (FieldId id = 0; id < from.fields().size(); ++id) {
        if (from.fieldSpec(id).kind == FieldKind::OptionGroup) to.select(id, from.text(id));
        else to.setText(id, from.text(id));
    }
}

}  // namespace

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

    std::unique_ptr<CostWindow> cost;
    if (run.cost) {
        cost = std::make_unique<CostWindow>(design);
        copyRecord(*run.cost, cost->sheet());
    }

    OrderDocument document;
    document.title = orderTitle(*run.sheet);
    document.designSheet = &design;
    for (const std::string& line : run.listing) document.listing << QString::fromStdString(line);
    document.costSheet = cost.get();
    document.quoteEarlier = run.quoteEarlier;
    if (run.figures.valid)
        document.morePages.push_back(windingWindowPage(run.figures, windingWindowCaption(*run.sheet)));
    const PrintResult result = writeOrderPdf(document, QString::fromStdString(run.path));
    if (!result.ok) err << "eicalc: " << result.message.toStdString() << '\n';
    return result.ok;
}

}  // namespace ei::gui
