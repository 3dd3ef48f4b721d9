#include "ui/design_window.h"

#include <QCloseEvent>

#include "design/design_calculation.h"
#include "ui/cost_window.h"
#include "ui/design_layout.h"
#include "ui/file_commands.h"
#include "ui/form_builder.h"

namespace ei::gui {

namespace {

// Cleared by the clear command, in this order.
constexpr FieldId kCleared[] = {
    designField("txtd10"), designField("txtd20"), designField("txtd30"), designField("txtd40"),
    designField("txtd50"), designField("txtd60"), designField("txtd90"), designField("txtd80"),
    designField("txtB"),   designField("TxtEI"),  designField("txtH"),   designField("txtW1"),
};

}  // namespace

DesignWindow::DesignWindow(Desktop desktop) : desktop_(std::move(desktop)), services_(*this, desktop_) {
    build(sheet_, designLayout(), kDesignOptions);
    connect(this, &SheetForm::commandClicked, this, &DesignWindow::command);
    connect(this, &SheetForm::backgroundClicked, this, &DesignWindow::showCostSheet);
    files_ = new FileCommands(*this, desktop_);
    files_->attach(*this);
}

DesignWindow::~DesignWindow() = default;

void DesignWindow::command(const QString& button) {
    if (button == QLatin1String("cmdcaculate")) compute();
    else if (button == QLatin1String("cmdclear")) clear();
    else if (button == QLatin1String("cmdPrint")) printImage();
    else if (button == QLatin1String("cmdexit")) endProgram();
}

void DesignWindow::compute() {
    files_->markChanged();
    const CalculationOutcome outcome = DesignCalculation(sheet_, module1_, services_);
    if (outcome.verdict != Verdict::Stopped) return;
    warn(this, QStringLiteral("计算停止"), QString::fromStdString(outcome.message));
    if (outcome.field) focusField(*outcome.field);
}

void DesignWindow::clear() {
    services_.clearSurface();
    for (FieldId id : kCleared) sheet_.setText(id, "0");
}

void DesignWindow::printImage() {
    const PrintResult result = desktop_.printWindowImage(*this);
    if (result.ok) return;
    warn(cost_ && cost_->isVisible() ? static_cast<QWidget*>(cost_.get()) : this, QStringLiteral("打印"),
         result.message);
}

void DesignWindow::endProgram() {
    if (ending_ || !files_->settleChanges()) return;
    ending_ = true;
    if (cost_) cost_->hide();
    hide();
    desktop_.quit();
}

CostWindow& DesignWindow::costSheetWindow() {
    if (!cost_) {
        cost_ = std::make_unique<CostWindow>(*this);
        files_->attach(*cost_);
    }
    return *cost_;
}

void DesignWindow::startNewOrder() {
    copyRecord(DesignSheet(), sheet_);
    module1_ = Module1();
    services_.clearSurface();
    setSurfaceFontSize(fontFor(FontRole::Base).pointSize());
    if (cost_) copyCostSheet(CostSheet(), cost_->sheet());
}

void DesignWindow::showCostSheet() {
    costSheetWindow();
    cost_->show();
    cost_->raise();
    cost_->activateWindow();
    hide();
}

void DesignWindow::showDesignSheet() {
    show();
    raise();
    activateWindow();
    if (cost_) cost_->hide();
}

void DesignWindow::closeEvent(QCloseEvent* event) {
    endProgram();
    event->setAccepted(ending_);
}

}  // namespace ei::gui
