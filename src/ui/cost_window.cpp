#include "ui/cost_window.h"

#include <QCloseEvent>

#include "cost/cost_calculation.h"
#include "ui/cost_layout.h"
#include "ui/design_window.h"
#include "ui/pdf_export.h"

namespace ei::gui {

CostWindow::CostWindow(DesignWindow& design) : design_(design) {
    build(sheet_, costLayout(), {});
    connect(this, &SheetForm::commandClicked, this, &CostWindow::command);
    connect(this, &SheetForm::backgroundClicked, &design_, &DesignWindow::showDesignSheet);
    exportPdfAction(*this, [this] { design_.exportPdf(); });
}

void CostWindow::command(const QString& button) {
    if (button == QLatin1String("cmdcaculate")) compute();
    else if (button == QLatin1String("cmdPrint")) design_.printImage();
    else if (button == QLatin1String("cmdexit")) design_.endProgram();
}

void CostWindow::compute() {
    const CostOutcome outcome = computeCost(sheet_, design_.module1(), design_.services().longDate());
    if (outcome.computed) computed_ = true;
    if (outcome.computed) return;
    warn(this, QStringLiteral("计算停止"), QString::fromStdString(outcome.message));
    if (outcome.field) focusField(*outcome.field);
}

void CostWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    design_.endProgram();
}

}  // namespace ei::gui
