#include "ui/cost_window.h"

#include <QCloseEvent>

#include "cost/cost_calculation.h"
#include "ui/cost_layout.h"
#include "ui/design_window.h"
#include "ui/file_commands.h"

namespace ei::gui {

CostWindow::CostWindow(DesignWindow& design) : design_(design) {
    build(sheet_, costLayout(), {});
    connect(this, &SheetForm::commandClicked, this, &CostWindow::command);
    connect(this, &SheetForm::backgroundClicked, &design_, &DesignWindow::showDesignSheet);
}

void CostWindow::command(const QString& button) {
    if (button == QLatin1String("cmdcaculate")) compute();
    else if (button == QLatin1String("cmdPrint")) design_.printImage();
    else if (button == QLatin1String("cmdexit")) design_.endProgram();
}

void CostWindow::compute() {
    design_.files().markChanged();
    const CostOutcome outcome = computeCost(sheet_, design_.module1(), design_.services().longDate());
    if (outcome.computed) return;
    warn(this, QStringLiteral("计算停止"), QString::fromStdString(outcome.message));
    if (outcome.field) focusField(*outcome.field);
}

void CostWindow::closeEvent(QCloseEvent* event) {
    design_.endProgram();
    event->setAccepted(design_.isEnding());
}

}  // namespace ei::gui
