#include "ui/design_window.h"

#include <QCloseEvent>

#include "base/number_rules.h"
#include "cost/priced_design.h"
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
#include "ui/window_place.h"
#include "words/press_wording.h"
#include "words/stop_words.h"
#include "words/verdict_words.h"

namespace ei::gui {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

const QString kNoPressYet = QStringLiteral("尚未计算");

}  // namespace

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
    QStringList verdicts;
    for (Verdict v : {Verdict::Fits, Verdict::DoesNotFit, Verdict::TooHot}) verdicts << qs(verdictLine(v));
    setVerdictLines(verdicts);
    for (std::size_t i = 0; i < sheet_.fields().size(); ++i) {
        const FieldSpec& field = sheet_.fieldSpec(static_cast<FieldId>(i));
        if (field.kind == FieldKind::OptionGroup || field.role == FieldRole::Input || field.role == FieldRole::Both)
            inputs_.push_back(static_cast<FieldId>(i));
    }
    connect(this, &SheetForm::recordChanged, this, [this] {
        if (lastVerdict_ && status_.inputsChanged != (inputsTaken_ || inputsDiffer())) showStatus();
    });
    status_.outcome = kNoPressYet;
    showStatus();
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
    const PressInputs inputs{sheet_, module1_, services_.longDate(), &builtInCatalogue(), &pressWording()};
    const PressResult result = pressAnswering(inputs, ask);
    const auto* stop = std::get_if<PressStop>(&result);
    const auto* done = std::get_if<FinishedPress>(&result);
    if (done) applyPress(*done, sheet_, module1_, services_);
    const Verdict verdict = done ? done->verdict : Verdict::Stopped;
    lastVerdict_ = verdict;
    keepPressedInputs();
    const std::string message = stop ? stopMessage(stop->reason) : std::string();
    status_.outcome = qs(stop ? message : verdictLine(verdict));
    status_.advice =
        qs(fillAdvice(verdict, parseNumber(sheet_.text(kPrimaryFill)), parseNumber(sheet_.text(kSecondaryFill))));
    // A stopped press leaves Module1's design, and so the quote, as it was.
    if (done && cost_) quoteEarlier_ = quoteForEarlierDesign(cost_->sheet(), module1_);
    showStatus();
    if (verdict == Verdict::Fits) {
        lastFigures_ = done->window;
        lastCaption_ = windingWindowCaption(sheet_);
        if (windingView_) showWindingWindow();
        lastListing_.clear();
        for (const std::string& line : done->listing) lastListing_ << QString::fromStdString(line);
    } else {
        updateWindingView();
    }
    if (!stop) return;
    warn(this, QStringLiteral("计算停止"), QString::fromStdString(message));
    if (stop->reason.field) focusField(*stop->reason.field);
}

void DesignWindow::clear() {
    services_.clearSurface();
    for (FieldId id : kClearedFields) sheet_.setText(id, "0");
    inputsTaken_ = true;
    showStatus();
}

void DesignWindow::keepPressedInputs() {
    pressedInputs_.clear();
    for (FieldId id : inputs_) pressedInputs_.push_back(sheet_.text(id));
    inputsTaken_ = false;
}

bool DesignWindow::inputsDiffer() const {
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        if (i >= pressedInputs_.size() || sheet_.text(inputs_[i]) != pressedInputs_[i]) return true;
    }
    return false;
}

void DesignWindow::showStatus() {
    status_.inputsChanged = inputsTaken_ || (lastVerdict_ && inputsDiffer());
    status_.quoteEarlier = quoteEarlier_;
    statusStrip().showStatus(status_);
    if (cost_) cost_->statusStrip().showStatus(status_);
}

void DesignWindow::tell(const QString& message) {
    status_.message = message;
    showStatus();
}

void DesignWindow::quotePriced() {
    quoteEarlier_ = false;
    showStatus();
}

DesignFileInfo DesignWindow::withOrderState(DesignFileInfo info) const {
    info.verdict = lastVerdict_ ? archivedVerdict(*lastVerdict_) : savedVerdict_;
    info.quoteEarlier = quoteEarlier_;
    return info;
}

void DesignWindow::takeOrderState(const DesignFileInfo& info) {
    savedVerdict_ = info.verdict;
    quoteEarlier_ = info.quoteEarlier;
    inputsTaken_ = true;
    status_.outcome =
        savedVerdict_.empty() ? QStringLiteral("未保存结论") : QStringLiteral("保存时的结论：") + qs(savedVerdict_);
    showStatus();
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
        cost_->statusStrip().showStatus(status_);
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
    pressedInputs_.clear();
    inputsTaken_ = false;
    savedVerdict_.clear();
    quoteEarlier_ = false;
    status_ = OrderStatus();
    status_.outcome = kNoPressYet;
    showStatus();
    updateWindingView();
}

// The sheet shown takes the place of the one hidden.
void DesignWindow::showCostSheet() {
    costSheetWindow();
    takePlaceOf(*cost_, *this);
    cost_->show();
    cost_->raise();
    cost_->activateWindow();
    hide();
}

void DesignWindow::showDesignSheet() {
    if (cost_ && cost_->isVisible()) takePlaceOf(*this, *cost_);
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
    updateWindingView();
    windingView_->show();
    windingView_->raise();
}

void DesignWindow::updateWindingView() {
    if (!windingView_) return;
    windingView_->setFigures(lastFigures_, lastFigures_.valid ? lastCaption_ : QString());
    windingView_->setEmptyText(lastVerdict_ ? QString() : QStringLiteral("请先计算一次"));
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
