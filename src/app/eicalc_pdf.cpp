#include "app/eicalc_pdf.h"

#include "app/qt_run.h"

#include <ostream>

#include "layout/design_layout.h"
#include "order/order.h"
#include "paper/order_document.h"

namespace ei::gui {

namespace {

// The lines the run printed on the design sheet, each in the size it was
// printed in.
SheetSurface designSurface(const RunDocument& run) {
    SheetSurface surface;
    surface.cover(designLayout());
    surface.setVerdictLines(designVerdictLines());
    for (const auto& [line, points] : run.surface) {
        if (points > 0) surface.setFontSize(points);
        surface.printLine(QString::fromStdString(line));
    }
    return surface;
}

// The order the run leaves: each press taken as the window's order takes it,
// then the sheets, Module1 and the quote as the run ended.
void takeRun(const RunDocument& run, Order& order) {
    for (const RunPress& press : run.presses) {
        order.design().restore(press.after);
        order.takePress(press.result, press.before);
    }
    copyRecord(*run.sheet, order.design());
    if (run.cost) copyCostSheet(*run.cost, order.cost());
    if (run.module1) order.module1() = *run.module1;
    order.takeQuote(run.priced, run.quoteEarlier);
    order.info().documents = run.settings;
    order.info().orderId = run.orderId;
    order.designChanged();
}

}  // namespace

OrderDocument runOrderDocument(const RunDocument& run, Order& order) {
    takeRun(run, order);
    const SheetSurface surface = designSurface(run);
    OrderPaper paper;
    paper.designSurface = &surface;
    paper.costPage = run.cost != nullptr;
    paper.documents = run.documents;
    paper.testRules = run.testRules;
    paper.date = run.date;
    paper.company = run.company;
    return orderDocument(order, paper);
}

bool writeRunPdf(const RunDocument& run, std::ostream& err) {
    if (!startQtRun(true)) {
        err << "eicalc: --pdf: the running Qt application cannot draw the sheets\n";
        return false;
    }
    Order order;
    const PrintResult result = writeOrderPdf(runOrderDocument(run, order), QString::fromStdString(run.path));
    if (!result.ok) err << "eicalc: " << result.message.toStdString() << '\n';
    return result.ok;
}

}  // namespace ei::gui
