#include "ui/design_window.h"

#include <QCloseEvent>

#include "design/apply_press.h"
#include "design/design_calculation.h"
#include "sheets/cleared_fields.h"
#include "ui/archive_commands.h"
#include "ui/cost_window.h"
#include "ui/design_layout.h"
#include "ui/explorer_window.h"
#include "ui/file_commands.h"
#include "ui/form_builder.h"
#include "ui/sheet_menu.h"
#include "ui/winding_window_picture.h"

namespace ei::gui {

DesignWindow::DesignWindow(Desktop desktop) : desktop_(std::move(desktop)), services_(*this, desktop_) {
    build(sheet_, designLayout(), kDesignOptions);
    connect(this, &SheetForm::commandClicked, this, &DesignWindow::command);
    connect(this, &SheetForm::backgroundClicked, this, &DesignWindow::showCostSheet);
    archive_ = new ArchiveCommands(*this);
    files_ = new FileCommands(*this, desktop_);
    files_->attach(*this);
    menu_ = new SheetMenu(*this);
    menu_->attach(*this);
    setMorePdfPages([this] {
        std::vector<PdfPage> pages;
        if (lastFigures_.valid) pages.push_back(windingWindowPage(lastFigures_, lastCaption_));
        return pages;
    });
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
    // The dialog asks over what the press wrote and drew before the question;
    // that is taken away again, and the finished press shows it once.
    const auto ask = [this](const PressQuestion& question) {
        const DesignSheet::Texts before = sheet_.texts();
        keepSurface();
        applyWrites(question.writes, sheet_);
        applySurface(question.surface, services_);
        std::string answer = services_.promptNumber(question.prompt);
        restoreSurface();
        sheet_.restore(before);
        return answer;
    };
    const PressInputs inputs{sheet_, module1_, services_.longDate()};
    const PressResult result = pressAnswering(inputs, ask);
    if (const auto* stop = std::get_if<PressStop>(&result)) {
        lastVerdict_ = Verdict::Stopped;
        warn(this, QStringLiteral("计算停止"), QString::fromStdString(stop->message));
        if (stop->field) focusField(*stop->field);
        return;
    }
    const FinishedPress& done = std::get<FinishedPress>(result);
    applyPress(done, sheet_, module1_, services_);
    lastVerdict_ = done.verdict;
    if (done.verdict != Verdict::Fits) return;
    lastFigures_ = done.window;
    lastCaption_ = windingWindowCaption(sheet_);
    if (windingView_) showWindingWindow();
    lastListing_.clear();
    for (const std::string& line : done.listing) lastListing_ << QString::fromStdString(line);
}

void DesignWindow::clear() {
    services_.clearSurface();
    for (FieldId id : kClearedFields) sheet_.setText(id, "0");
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
        menu_->attach(*cost_);
    }
    return *cost_;
}

void DesignWindow::startNewOrder() {
    copyRecord(DesignSheet(), sheet_);
    module1_ = Module1();
    services_.clearSurface();
    setSurfaceFontSize(fontFor(FontRole::Base).pointSize());
    if (cost_) copyCostSheet(CostSheet(), cost_->sheet());
    clearLastResults();
    lastVerdict_.reset();
    if (windingView_) windingView_->setFigures(lastFigures_, {});
}

// The sheet shown takes the place of the one hidden.
void DesignWindow::showCostSheet() {
    costSheetWindow();
    cost_->move(pos());
    cost_->show();
    cost_->raise();
    cost_->activateWindow();
    hide();
}

void DesignWindow::showDesignSheet() {
    if (cost_ && cost_->isVisible()) move(cost_->pos());
    show();
    raise();
    activateWindow();
    if (cost_) cost_->hide();
}

void DesignWindow::showExplorer() {
    if (!explorer_) {
        static const CostSheet kNoCostSheet;
        ExplorerSource source{
            [this]() -> const DesignSheet& { return sheet_; },
            [this]() -> const Module1& { return module1_; },
            [this]() -> const CostSheet& { return cost_ ? cost_->sheet() : kNoCostSheet; },
            [this](const std::string& prompt) { return services_.promptNumber(prompt); },
            [this] { return services_.longDate(); },
        };
        explorer_ = std::make_unique<ExplorerWindow>(std::move(source));
        connect(explorer_.get(), &ExplorerWindow::applyCore, this, &DesignWindow::applyCore);
    }
    explorer_->sweep();
    explorer_->show();
    explorer_->raise();
    explorer_->activateWindow();
}

void DesignWindow::showWindingWindow() {
    if (!windingView_) {
        windingView_ = std::make_unique<WindingWindowView>();
        windingView_->setWindowFlag(Qt::Window);
        windingView_->setWindowTitle(QStringLiteral("绕线窗口"));
        windingView_->resize(640, 360);
    }
    windingView_->setFigures(lastFigures_, lastFigures_.valid ? lastCaption_ : QString());
    windingView_->show();
    windingView_->raise();
}

void DesignWindow::applyCore(const QString& size, const QString& stack) {
    clear();
    sheet_.setText(kCoreSize, size.toStdString());
    sheet_.setText(kStackHeight, stack.toStdString());
    compute();
    showDesignSheet();
}

void DesignWindow::closeEvent(QCloseEvent* event) {
    endProgram();
    event->setAccepted(ending_);
}

}  // namespace ei::gui
