#include "ui/sheets/design_window.h"

#include <QCloseEvent>
#include <QLineEdit>

#include "design/apply_press.h"
#include "design/press_texts.h"
#include "explore/optimise_search.h"
#include "layout/design_layout.h"
#include "paper/order_document.h"
#include "sheets/cleared_fields.h"
#include "ui/card/card_window.h"
#include "ui/desktop/warning.h"
#include "ui/documents/winding_window_view.h"
#include "ui/explorer/explorer_window.h"
#include "ui/factory_data/factory_data_window.h"
#include "ui/forms/form_builder.h"
#include "ui/forms/window_keys.h"
#include "ui/forms/window_place.h"
#include "ui/optimiser/optimiser_window.h"
#include "ui/order/archive_commands.h"
#include "ui/order/file_commands.h"
#include "ui/order/order_undo.h"
#include "ui/sheets/cost_window.h"
#include "ui/sheets/field_marks.h"
#include "ui/sheets/sheet_menu.h"
#include "words/press_wording.h"
#include "words/stop_words.h"
#include "words/verdict_words.h"

namespace ei::gui {

DesignWindow::DesignWindow(Order& order, Desktop desktop)
    : order_(order), desktop_(std::move(desktop)), services_(*this, desktop_) {
    build(order_.design(), designLayout(), kDesignOptions);
    undo_ = &OrderUndo::of(order_);
    undo_->watch(*this, true);
    connect(this, &SheetForm::commandClicked, this, &DesignWindow::command);
    // Keys typed after the click must not reach a field the user did not choose.
    connect(this, &SheetForm::backgroundClicked, this, [this] {
        showCostSheet();
        cost_->unfocusFields();
    });
    files_ = new FileCommands(order_, desktop_, this);
    archive_ = new ArchiveCommands(order_, *files_, *this);
    files_->storeWith([this] { return archive_->store(); });
    files_->attach(*this);
    connect(archive_, &ArchiveCommands::versionOpened, this, &DesignWindow::showDesignSheet);
    menu_ = new SheetMenu(
        {*files_, *archive_, [this] { exportPdf(); }, [this] { printDocuments(); }, [this] { showExplorer(); },
         [this] { showWindingWindow(); }, [this] { showWindingCard(); }, [this] { reprice(); },
         [this] { showFactoryData(); }, [this] { reselect(); }, *undo_, [this] { showOptimiser(); }},
        this);
    menu_->attach(*this);
    setVerdictLines(designVerdictLines());
    connect(this, &SheetForm::recordChanged, &order_, &Order::designChanged);
    connect(this, &SheetForm::recordChanged, this, &DesignWindow::showMarks);
    // A choice of the program typed over is the user's.
    for (FieldId id : kClearedFields) {
        if (auto* edit = qobject_cast<QLineEdit*>(control(sheet().fieldSpec(id).name)))
            connect(edit, &QLineEdit::textEdited, this, [this, id] { order_.fieldTyped(id); });
    }
    connect(&order_, &Order::statusChanged, this, &DesignWindow::showStatus);
    connect(&order_, &Order::resultsChanged, this, &DesignWindow::updateWindingView);
    connect(&order_, &Order::started, this, &DesignWindow::startOrder);
    connect(&order_, &Order::taken, this, [this] { costSheetWindow(); });
    // The steel's tooltips follow the set's steel grades (选型 resweeps itself).
    connect(&order_, &Order::dataSetChanged, this, &DesignWindow::showMarks);
    showStatus();
}

DesignWindow::~DesignWindow() = default;

void DesignWindow::command(const QString& button) {
    if (button == QLatin1String("cmdcaculate")) compute();
    else if (button == QLatin1String("cmdclear")) clear();
    else if (button == QLatin1String("cmdPrint")) printImage();
    else if (button == QLatin1String("cmdexit")) endProgram();
}

void DesignWindow::compute(const AnswerQuestion& answer) {
    // The dialog asks over what the press wrote and drew before the question;
    // that is taken away again, and the finished press shows it once.
    const auto ask = [this](const PressQuestion& question) {
        const DesignSheet::Texts before = sheet().texts();
        keepSurface();
        applyWrites(question.writes, sheet());
        applySurface(question.surface, pressWording(), services_);
        std::string answer = services_.promptNumber(questionPrompt(question, pressWording()));
        restoreSurface();
        sheet().restore(before);
        return answer;
    };
    holdFields(true);
    std::optional<PressResult> pressed;
    undo_->run(QStringLiteral("计算"), [&] {
        pressed = order_.compute(services_, answer ? answer : AnswerQuestion(ask), [this] { holdFields(false); });
        return true;
    });
    const PressResult& result = *pressed;
    const auto* done = std::get_if<FinishedPress>(&result);
    if (done && done->verdict == Verdict::Fits && windingView_) showWindingWindow();
    const auto* stop = std::get_if<PressStop>(&result);
    if (!stop) return;
    warn(this, QStringLiteral("计算停止"), QString::fromStdString(stopMessage(stop->reason)));
    if (stop->reason.field) focusField(*stop->reason.field);
}

void DesignWindow::clear() {
    undo_->run(QStringLiteral("清零"), [this] {
        services_.clearSurface();
        for (FieldId id : kClearedFields) sheet().setText(id, "0");
        order_.inputsCleared();
        return true;
    });
}

void DesignWindow::reselect() {
    if (order_.chosenFields().empty()) {
        order_.reselect();  // says there is nothing to choose again
        return;
    }
    undo_->run(QStringLiteral("重新选择"), [this] {
        order_.reselect();
        return true;
    });
}

void DesignWindow::showStatus() {
    statusStrip().showStatus(order_.status());
    if (cost_) cost_->statusStrip().showStatus(order_.status());
    showMarks();
}

void DesignWindow::showMarks() {
    const SheetMarks marks = sheetMarks(order_);
    showChosenFields(*this, marks.chosen);
    showResultsStale(*this, sheet(), marks.stale);
    showSteelNotes(*this, !order_.dataSet().steelGrades.empty());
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
        cost_ = std::make_unique<CostWindow>(order_);
        connect(cost_.get(), &SheetForm::backgroundClicked, this, [this] {
            showDesignSheet();
            unfocusFields();
        });
        connect(cost_.get(), &CostWindow::printRequested, this, &DesignWindow::printImage);
        connect(cost_.get(), &CostWindow::endRequested, this, &DesignWindow::endProgram);
        files_->attach(*cost_);
        menu_->attach(*cost_);
        undo_->watch(*cost_);
        cost_->statusStrip().showStatus(order_.status());
    }
    return *cost_;
}

void DesignWindow::startOrder() {
    services_.clearSurface();
    setSurfaceFontSize(fontFor(FontRole::Base).pointSize());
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

void DesignWindow::reprice() {
    if (!cost_ || !cost_->isVisible()) showCostSheet();
    cost_->reprice();
}

void DesignWindow::showExplorer() {
    if (!explorer_) {
        explorer_ = std::make_unique<ExplorerWindow>(order_);
        closeOnKeys(*explorer_);
        connect(explorer_.get(), &ExplorerWindow::applyCore, this, &DesignWindow::applyCore);
    }
    explorer_->sweep();
    explorer_->show();
    explorer_->raise();
    explorer_->activateWindow();
}

void DesignWindow::showOptimiser() {
    if (!optimiser_) {
        optimiser_ = std::make_unique<OptimiserWindow>(order_);
        closeOnKeys(*optimiser_);
        connect(optimiser_.get(), &OptimiserWindow::applyCandidate, this, &DesignWindow::applyCandidate);
    }
    optimiser_->show();
    optimiser_->raise();
    optimiser_->activateWindow();
}

void DesignWindow::applyCandidate(const Candidate& candidate, bool keepDiameters) {
    undo_->run(QStringLiteral("优化"), [&] {
        services_.clearSurface();
        typeCandidate(sheet(), candidate, keepDiameters);
        order_.inputsCleared();
        compute([&candidate](const PressQuestion& q) { return answerCandidate(q, candidate); });
        return true;
    });
    showDesignSheet();
}

void DesignWindow::showWindingWindow() {
    if (!windingView_) {
        windingView_ = std::make_unique<WindingWindowView>();
        windingView_->setWindowFlag(Qt::Window);
        windingView_->setWindowTitle(QStringLiteral("绕线窗口"));
        windingView_->resize(640, 360);
        closeOnKeys(*windingView_);
    }
    updateWindingView();
    windingView_->show();
    windingView_->raise();
}

void DesignWindow::updateWindingView() {
    if (!windingView_) return;
    const WindingWindowFigures& figures = order_.lastFigures();
    windingView_->setFigures(figures, figures.valid ? order_.lastCaption() : QString());
    windingView_->setEmptyText(order_.lastVerdict() ? QString() : QStringLiteral("请先计算一次"));
}

void DesignWindow::showWindingCard() {
    if (!card_) card_ = std::make_unique<CardWindow>(order_);
    card_->show();
    card_->raise();
}

void DesignWindow::showFactoryData() {
    if (!factoryData_) {
        factoryData_ = std::make_unique<FactoryDataWindow>(
            order_.dataSetKeeper(), QString::fromStdString(order_.dataSet().name), order_.dataSetVersion());
        connect(factoryData_.get(), &FactoryDataWindow::useForOrder, this, [this](archive::StoredDataSet stored) {
            undo_->run(QStringLiteral("选用资料"), [&] {
                order_.useDataSet(std::move(stored));
                return true;
            });
        });
    } else {
        factoryData_->selectDataSet(QString::fromStdString(order_.dataSet().name), order_.dataSetVersion());
    }
    factoryData_->show();
    factoryData_->raise();
    factoryData_->activateWindow();
}

void DesignWindow::applyCore(const QString& size, const QString& stack) {
    undo_->run(QStringLiteral("选型"), [&] {
        clear();
        sheet().setText(kCoreSize, size.toStdString());
        sheet().setText(kStackHeight, stack.toStdString());
        compute();
        return true;
    });
    showDesignSheet();
}

void DesignWindow::closeEvent(QCloseEvent* event) {
    endProgram();
    event->setAccepted(ending_);
}

}  // namespace ei::gui
