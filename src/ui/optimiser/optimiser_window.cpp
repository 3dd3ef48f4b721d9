/*
 * Searches for designs that keep the order's limits and shows them in a table and a chart. A start
 * reads the fields, copies what the search needs out of the order and runs it on a worker, which
 * shares only that copy and a control block with the window. A timer polls the control block for
 * progress, and the watcher's finished signal brings the result back to the window thread. A
 * snapshot taken at the start is compared with the order after each change signal and decides
 * whether the rows may still be applied.
 */
#include "ui/optimiser/optimiser_window.h"

#include <QCoreApplication>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <string>
#include <vector>

#include "base/number_rules.h"
#include "language/sheet_locale.h"
#include "ui/desktop/window_size.h"
#include "words/field_words.h"

namespace ei::gui {

namespace {

constexpr int kProgressEvery = 40;  // [ms] between two looks at the workers' count

// clang-format off
// The limits as the window shows them: caption, unit, whether it is a lower bound.
struct LimitRow { OptimiseLimit limit; const char* caption; const char* unit; };
// The order here is only that of the display: widgets, values and counts are stored under the
// limit's enum value, not under the row's position. Each limit needs a row, since the constructor
// makes its check box from it.
constexpr LimitRow kLimitRows[] = {
    {OptimiseLimit::Fit,        "能绕下",       ""},
    {OptimiseLimit::Rise,       "温升不超过",   "K"},
    {OptimiseLimit::Regulation, "调整率不超过", "%"},
    {OptimiseLimit::Efficiency, "效率不低于",   "%"},
    {OptimiseLimit::NoLoad,     "空载电流不超过", "mA"},
    {OptimiseLimit::Weight,     "总重量不超过", "g"},
    {OptimiseLimit::Layers,     "绕线工艺单层数检查通过", ""},
};
// Indexed by the enum value, as are the shape captions below, so both must keep the order of their
// enums.
constexpr const char* kMetalCaptions[] = {"铜", "铜包铝", "铝"};
constexpr const char* kShapeCaptions[] = {"套装", "工字", "王字"};
// clang-format on

std::size_t at(OptimiseLimit limit) { return static_cast<std::size_t>(limit); }

// Copies a sheet and clears both listeners on the copy, so that what a search writes on its worker
// thread calls no listener meant for the window thread.
template <class Sheet>
Sheet quietCopy(const Sheet& sheet) {
    Sheet copy = sheet;
    copy.setWriteListener({});
    copy.setUndoListener({});
    return copy;
}

QLineEdit* numberEdit(const QString& name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaximumWidth(70);
    return edit;
}

// A limit that is not set gives an empty text, not a zero, because 0 is a limit the user may
// enter.
QString limitText(const std::optional<double>& value) {
    return value ? QString::fromStdString(formatDouble(*value)) : QString();
}

}  // namespace

// What one search reads, copied on the window thread: the order may change while it runs.
struct OptimiserWindow::SearchInputs {
    // search() fills this by position, so a member added or moved here must be added or moved
    // there too.
    DesignSheet sheet;
    CostSheet cost;
    Module1 module1;
    Catalogue catalogue;
    PriceList prices;
    std::vector<FieldId> edited;
    DocumentSettings settings;
    bool keepDiameters = false;
    std::string date;
    OptimiseSpace space;
    OptimiseLimits limits;
};

// The order as a search read it: its rows are stale once any of it differs.
struct OptimiserWindow::Snapshot {
    // The data set counts by its name and version; its prices are not compared one by one. The
    // space and limits of the window are left out, so changing those fields does not make the rows
    // stale. snapshot() fills the members by position.
    SheetRecord::Texts design, cost;
    std::string dataSet;
    int dataSetVersion = 0;
    DocumentSettings settings;
    bool operator==(const Snapshot&) const = default;
};

OptimiserWindow::OptimiserWindow(const Order& order, QWidget* parent) : QWidget(parent, Qt::Window), order_(order) {
    setWindowTitle(QStringLiteral("优化"));
    sorted_.setSourceModel(&model_);
    sorted_.setSortRole(Qt::UserRole);

    lowestB_ = numberEdit(QStringLiteral("lowestB"));
    stepB_ = numberEdit(QStringLiteral("stepB"));
    lowestB_->setText(QStringLiteral("1"));
    stepB_->setText(QStringLiteral("0.05"));
    auto* space = new QHBoxLayout;
    space->addWidget(new QLabel(QStringLiteral("B 从(T)")));
    space->addWidget(lowestB_);
    space->addWidget(new QLabel(QStringLiteral("到各铁心的默认值，步长(T)")));
    space->addWidget(stepB_);
    space->addSpacing(12);
    // The loop index is the enum value itself. The object name is built from the metal's name, not
    // its caption, so a caption can change without changing it.
    for (int m = 0; m < 3; ++m) {
        metals_[m] = new QCheckBox(QString::fromUtf8(kMetalCaptions[m]));
        metals_[m]->setObjectName(
            QStringLiteral("metal_%1").arg(QString::fromUtf8(metalName(static_cast<OptimiseMetal>(m)).data())));
        metals_[m]->setChecked(true);
        space->addWidget(metals_[m]);
    }
    space->addSpacing(12);
    // Left unchecked here: takeOrderDefaults() at the end of the constructor checks the one that
    // fits the order.
    for (int s = 0; s < 3; ++s) {
        shapes_[s] = new QCheckBox(QString::fromUtf8(kShapeCaptions[s]));
        shapes_[s]->setObjectName(
            QStringLiteral("shape_%1").arg(QString::fromUtf8(shapeName(static_cast<OptimiseShape>(s)).data())));
        space->addWidget(shapes_[s]);
    }
    space->addSpacing(12);
    keepDiameters_ = new QCheckBox(QStringLiteral("保留线径"));
    keepDiameters_->setObjectName(QStringLiteral("keepDiameters"));
    space->addWidget(keepDiameters_);
    space->addStretch();

    auto* limits = new QHBoxLayout;
    for (const LimitRow& row : kLimitRows) {
        const std::size_t l = at(row.limit);
        limitOn_[l] = new QCheckBox(QString::fromUtf8(row.caption));
        limitOn_[l]->setObjectName(QStringLiteral("limit_%1").arg(QString::fromUtf8(kOptimiseLimitNames[l].data())));
        limits->addWidget(limitOn_[l]);
        // Stays null for the two limits that take no number, Fit and Layers. readLimits() relies
        // on this null to pass them over, and the array has no other initial value.
        limitValue_[l] = nullptr;
        if (row.limit == OptimiseLimit::Fit) {
            limitOn_[l]->setChecked(true);
            limitOn_[l]->setEnabled(false);  // always
        } else if (row.limit != OptimiseLimit::Layers) {
            limitValue_[l] =
                numberEdit(QStringLiteral("value_%1").arg(QString::fromUtf8(kOptimiseLimitNames[l].data())));
            limitValue_[l]->setPlaceholderText(QStringLiteral("不限"));
            limits->addWidget(limitValue_[l]);
            limits->addWidget(new QLabel(QString::fromUtf8(row.unit)));
        }
        if (row.limit == OptimiseLimit::Regulation) {
            regulationOfLoad_ = new QCheckBox(QStringLiteral("按(U0−U)/U"));
            regulationOfLoad_->setObjectName(QStringLiteral("regulationOfLoad"));
            limits->addWidget(regulationOfLoad_);
        }
        limits->addSpacing(8);
    }
    limits->addStretch();

    start_ = new QPushButton(QStringLiteral("开始优化"));
    start_->setObjectName(QStringLiteral("start"));
    cancel_ = new QPushButton(QStringLiteral("取消"));
    cancel_->setObjectName(QStringLiteral("cancel"));
    cancel_->setEnabled(false);
    apply_ = new QPushButton(QStringLiteral("用于本订单"));
    apply_->setObjectName(QStringLiteral("apply"));
    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setValue(0);
    auto* commands = new QHBoxLayout;
    commands->addWidget(start_);
    commands->addWidget(cancel_);
    commands->addWidget(progress_, 1);
    commands->addWidget(apply_);

    note_ = new QLabel;
    note_->setObjectName(QStringLiteral("note"));
    note_->setWordWrap(true);
    countsLabel_ = new QLabel;
    countsLabel_->setObjectName(QStringLiteral("counts"));
    countsLabel_->setWordWrap(true);

    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("table"));
    table_->setModel(&sorted_);
    table_->setSortingEnabled(true);
    // Has to follow setSortingEnabled, which sorts at once by the header's current column. Column
    // -1 puts the proxy back into the order of the source rows.
    table_->sortByColumn(-1, Qt::AscendingOrder);  // as ranked
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->setDefaultSectionSize(22);
    chart_ = new OptimiserChart;
    chart_->setObjectName(QStringLiteral("chart"));
    chart_->setMinimumHeight(180);
    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(table_);
    split->addWidget(chart_);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(space);
    layout->addLayout(limits);
    layout->addLayout(commands);
    layout->addWidget(note_);
    layout->addWidget(countsLabel_);
    layout->addWidget(split, 1);
    rememberSize(*this, QStringLiteral("optimiserWindow/size"), QSize(1260, 660));

    connect(start_, &QPushButton::clicked, this, &OptimiserWindow::search);
    connect(cancel_, &QPushButton::clicked, this, &OptimiserWindow::cancel);
    connect(apply_, &QPushButton::clicked, this, &OptimiserWindow::applySelected);
    connect(table_, &QTableView::activated, this, &OptimiserWindow::applySelected);
    // The watcher lives on the window thread and reports there through the event loop, so
    // showSearch() may use widgets although the search ran elsewhere.
    connect(&watcher_, &QFutureWatcher<OptimiseResult>::finished, this, &OptimiserWindow::showSearch);
    connect(&progressTimer_, &QTimer::timeout, this, &OptimiserWindow::showProgress);
    progressTimer_.setInterval(kProgressEvery);
    // Any change of the order makes the rows shown stale.
    for (auto signal :
         {&Order::statusChanged, &Order::resultsChanged, &Order::taken, &Order::started, &Order::dataSetChanged})
        connect(&order_, signal, this, &OptimiserWindow::checkStale);
    // Last, because it writes into check boxes and edits that must exist by now.
    takeOrderDefaults();
}

OptimiserWindow::~OptimiserWindow() {
    // The flag is set before the wait to ask the search to stop early. There is no control block
    // before the first search.
    if (control_) control_->cancel = true;
    watcher_.waitForFinished();
}

// Sets only the rise and regulation limits and the shapes; the other fields keep what the user
// entered.
void OptimiserWindow::takeOrderDefaults() {
    const OptimiseLimits defaults = defaultLimits(order_.design(), order_.info().documents);
    const auto show = [this](OptimiseLimit limit, const std::optional<double>& value) {
        limitOn_[at(limit)]->setChecked(value.has_value());
        // Without a default the old text stays in the edit, which does no harm: the limit is
        // unchecked, and readLimits() skips unchecked limits. Only limits that have an edit may be
        // passed here.
        if (value) limitValue_[at(limit)]->setText(limitText(value));
    };
    show(OptimiseLimit::Rise, defaults.rise);
    show(OptimiseLimit::Regulation, defaults.regulation);
    const OptimiseShape shape =
        shapeOfOption(order_.design().text(kSharedWindowBobbin.group)).value_or(OptimiseShape::Equal);
    // Leaves exactly one shape checked and drops any other choice; an option text that names no
    // shape counts as Equal.
    for (int s = 0; s < 3; ++s) shapes_[s]->setChecked(s == static_cast<int>(shape));
}

// Checks the fields in turn and stops at the first bad one, so the note names one problem at a
// time. It sets only the note's text; search() gives it the colour.
std::optional<OptimiseSpace> OptimiserWindow::readSpace() {
    OptimiseSpace space;
    const auto lowest = parseNumber(lowestB_->text().toStdString());
    const auto step = parseNumber(stepB_->text().toStdString());
    // Both ends of the range are allowed. The message spells out its bounds as text, so a change
    // of the constants needs a change there as well, and the same holds for the step below.
    if (!lowest || *lowest < kLowestFluxDensity || *lowest > kHighestFluxDensity) {
        note_->setText(QStringLiteral("B 的下限“%1”应为 0.5 到 2.5 T 的数字").arg(lowestB_->text()));
        return std::nullopt;
    }
    if (!step || *step < kSmallestFluxStep || *step > kLargestFluxStep) {
        note_->setText(QStringLiteral("B 的步长“%1”应为 0.01 到 0.5 T 的数字").arg(stepB_->text()));
        return std::nullopt;
    }
    space.lowestB = *lowest;
    space.stepB = *step;
    // Cleared first so that only the checked metals are searched, whatever a new OptimiseSpace
    // holds.
    space.metals.clear();
    for (int m = 0; m < 3; ++m) {
        if (metals_[m]->isChecked()) space.metals.push_back(static_cast<OptimiseMetal>(m));
    }
    for (int s = 0; s < 3; ++s) {
        if (shapes_[s]->isChecked()) space.shapes.push_back(static_cast<OptimiseShape>(s));
    }
    if (space.metals.empty() || space.shapes.empty()) {
        note_->setText(QStringLiteral("至少选一种导线和一种胶心形状"));
        return std::nullopt;
    }
    return space;
}

// A limit that is unchecked stays empty in the result. Numbers are passed on in the unit shown
// beside the edit: 5 entered for the regulation is stored as 5, not as 0.05.
std::optional<OptimiseLimits> OptimiserWindow::readLimits() {
    OptimiseLimits limits;
    for (const LimitRow& row : kLimitRows) {
        const std::size_t l = at(row.limit);
        if (!limitValue_[l] || !limitOn_[l]->isChecked()) continue;
        const auto value = parseNumber(limitValue_[l]->text().toStdString());
        if (!value || *value < 0) {
            note_->setText(QStringLiteral("限制“%1”的值“%2”不是不小于 0 的数字")
                               .arg(QString::fromUtf8(row.caption), limitValue_[l]->text()));
            return std::nullopt;
        }
        // Indexed by the limit's enum value, so it needs the enum to run Fit, Rise, Regulation,
        // Efficiency, NoLoad, Weight from 0: Efficiency is 3 and finds &limits.efficiency. The
        // null for Fit and the missing place for Layers are not reached, as neither has an edit.
        std::optional<double>* slot[] = {nullptr,        &limits.rise,  &limits.regulation, &limits.efficiency,
                                         &limits.noLoad, &limits.weight};
        *slot[l] = value;
    }
    limits.layers = limitOn_[at(OptimiseLimit::Layers)]->isChecked();
    // Read even when the regulation limit itself is off.
    limits.regulationOfLoad = regulationOfLoad_->isChecked();
    return limits;
}

OptimiserWindow::Snapshot OptimiserWindow::snapshot() const {
    return {order_.design().texts(), order_.cost().texts(), order_.dataSet().name, order_.dataSetVersion(),
            order_.info().documents};
}

void OptimiserWindow::search() {
    if (isSearching()) return;
    const auto space = readSpace();
    // The limits are read only if the space was good, so a message from readSpace() is not
    // overwritten, and the one test below covers both failures.
    const auto limits = space ? readLimits() : std::nullopt;
    if (!limits) {
        note_->setStyleSheet(QStringLiteral("color: #c00000"));
        return;
    }
    // Copied here, on the window thread, before the worker starts. The worker and inputs_ share
    // the one object, which showSearch() reads again at the end.
    auto in = std::make_shared<SearchInputs>(
        SearchInputs{quietCopy(order_.design()), quietCopy(order_.cost()), order_.module1(), order_.catalogue(),
                     order_.dataSet().prices, order_.editedPrices(), order_.info().documents,
                     keepDiameters_->isChecked(), sheetLongDate(QDate::currentDate()).toStdString(), *space, *limits});
    // A new control block for each search, so that a cancel or a count left from the last one
    // cannot reach this one.
    control_ = std::make_shared<OptimiseControl>();
    inputs_ = in;
    // Taken in the same call as the copies, with no return to the event loop between, so both
    // describe the same state of the order.
    searchedFrom_ = std::make_unique<Snapshot>(snapshot());
    note_->setStyleSheet({});
    note_->setText(QStringLiteral("优化中…"));
    // An empty range makes the bar show a busy state until showProgress() knows the total.
    progress_->setRange(0, 0);
    start_->setEnabled(false);
    cancel_->setEnabled(true);
    progressTimer_.start();
    // The lambda holds both shared pointers by value and does not capture this, so inputs and
    // control block live as long as the search does. The order it builds is made from the copies
    // only.
    watcher_.setFuture(QtConcurrent::run([in, control = control_] {
        const OptimiseOrder order{in->sheet,  in->module1,  in->cost,          in->catalogue, in->prices,
                                  in->edited, in->settings, in->keepDiameters, in->date};
        return optimiseOrder(order, in->space, in->limits, 0, control.get());
    }));
}

void OptimiserWindow::cancel() {
    // Only asks for the end: the buttons and the note change when the search has finished and
    // showSearch() runs.
    if (control_ && isSearching()) control_->cancel = true;
}

void OptimiserWindow::showProgress() {
    if (!control_) return;
    const std::size_t total = control_->total;
    // The total is 0 until the worker has set it; the bar then stays busy. With a total of 200 and
    // 50 done it stands at a quarter.
    if (total == 0) return;
    progress_->setRange(0, static_cast<int>(total));
    progress_->setValue(static_cast<int>(control_->done.load()));
}

// Handles the three ways a search can end, each of which emits searched() once. Only a search that
// ran through replaces the rows, counts and limits shown; a cancelled or refused one leaves them.
void OptimiserWindow::showSearch() {
    progressTimer_.stop();
    start_->setEnabled(true);
    cancel_->setEnabled(false);
    const OptimiseResult result = watcher_.result();
    if (result.cancelled) {
        progress_->setValue(0);
        note_->setText(model_.rows().empty() ? QStringLiteral("已取消。")
                                             : QStringLiteral("已取消；表中仍是上一次优化的结果。"));
        emit searched();
        return;
    }
    // Shows a full bar whatever the last timer tick left, also when the search ended before any
    // tick saw a total.
    progress_->setRange(0, 1);
    progress_->setValue(1);
    if (result.refused) {
        note_->setStyleSheet(QStringLiteral("color: #c00000"));
        note_->setText(QString::fromStdString(costRefusalMessage(*result.refused)));
        emit searched();
        return;
    }
    counts_ = result.counts;
    // Taken from the search's inputs and not from the fields, which the user may have changed
    // while it ran.
    shownLimits_ = inputs_->limits;
    searchedKeepDiameters_ = inputs_->keepDiameters;
    model_.setRows(result.rows);
    chart_->setRows(model_.rows(), currentDesign());
    table_->resizeColumnsToContents();
    note_->setText(result.rows.empty()
                       ? QStringLiteral("没有满足全部限制的方案。")
                       : QStringLiteral("按单价排序（相同时按损耗）；● 为单价–损耗前沿。双击一行或按“用于本订单”。"));
    showCounts();
    // After the note is set, because it replaces that text if the order changed during the search;
    // the new rows are then grey from the start.
    checkStale();
    emit searched();
}

void OptimiserWindow::showCounts() {
    QString text = QStringLiteral("共试 %1 个方案，可行 %2 个").arg(counts_.tried).arg(counts_.feasible);
    QStringList failed;
    for (const LimitRow& row : kLimitRows) {
        const std::size_t l = at(row.limit);
        // Asks the limits of the search shown, so a box ticked since then adds no count.
        if (shownLimits_.inForce(row.limit))
            failed << QStringLiteral("%1 %2 个").arg(QString::fromUtf8(row.caption)).arg(counts_.failed[l]);
    }
    countsLabel_->setText(text + QStringLiteral("；未通过：") + failed.join(QStringLiteral("，")));
}

void OptimiserWindow::checkStale() {
    if (!searchedFrom_ || model_.rows().empty()) return;
    // Compares contents instead of trusting the signal: a signal that changed nothing relevant
    // leaves the rows valid, and an order brought back to its earlier state makes them current
    // again and enables the button.
    const bool stale = !(*searchedFrom_ == snapshot());
    model_.setStale(stale);
    apply_->setEnabled(!stale);
    if (stale) note_->setText(QStringLiteral("订单已改动：表中是改动前的结果（灰色），请重新优化。"));
}

std::optional<QPointF> OptimiserWindow::currentDesign() const {
    const PressFigures* press = order_.shownPress();
    // No point is drawn unless the order has a press result and a computed cost that is not an
    // earlier quote. priced() is read only after this test.
    if (!press || !order_.costComputed() || order_.quoteEarlier()) return std::nullopt;
    // Price across, losses up: a quote of 12.5 with Pm 1.2 and Pc 3.4 gives the point (12.5, 4.6).
    return QPointF(order_.priced()->quote.value, press->losses.Pm + press->losses.Pc);
}

void OptimiserWindow::applySelected() {
    // The table's index counts rows as sorted, the model's as ranked, so it must be mapped before
    // it picks a candidate. With nothing selected it is invalid. The stale test is needed besides
    // the disabled button, since activating a row in the table leads here too.
    const QModelIndex index = sorted_.mapToSource(table_->currentIndex());
    if (!index.isValid() || model_.isStale()) return;
    // The rows were pressed with the diameters as that search kept them.
    emit applyCandidate(model_.rows()[static_cast<std::size_t>(index.row())].candidate, searchedKeepDiameters_);
}

void OptimiserWindow::finishSearch() {
    if (!isSearching() && !watcher_.isStarted()) return;
    watcher_.waitForFinished();
    // The wait alone shows nothing: finished arrives as an event, so events are processed here to
    // let showSearch() run before the return. Other waiting events run as well.
    QCoreApplication::processEvents();
}

}  // namespace ei::gui
