#include "ui/explorer/explorer_window.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <memory>

#include "base/number_rules.h"
#include "language/sheet_locale.h"
#include "ui/desktop/qt_window_services.h"
#include "ui/desktop/window_size.h"
#include "words/press_wording.h"

namespace ei::gui {

namespace {

constexpr int kChartMinimumHeight = 180;    // [px]: axes, ticks, labels and the key
constexpr int kPictureMinimumHeight = 120;  // [px]
// A text column no wider than its longest verdict; a longer stop message or
// advice shows whole in its tooltip.
const char* const kWidestText = "温升超过150度计算停止";

// What one sweep reads, copied on the window thread: the order may change
// while it runs.
struct SweepInputs {
    DesignSheet sheet;
    Module1 module1;
    CostSheet cost;
    SweepOptions options;
    Catalogue catalogue;
    PriceList prices;
};

SweepOutcome sweepCopies(const std::shared_ptr<SweepInputs>& in) {
    SweepOptions options = in->options;
    options.prices = &in->prices;
    return sweepOrAsk(in->sheet, in->module1, in->cost, options, in->catalogue);
}

// A copy of a sheet that tells nobody of its writes.
template <class Sheet>
Sheet quietCopy(const Sheet& sheet) {
    Sheet copy = sheet;
    copy.setWriteListener({});
    copy.setUndoListener({});
    return copy;
}

std::optional<double> limitOf(const QLineEdit& edit) { return parseNumber(edit.text().toStdString()); }

QLineEdit* limitEdit(const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setPlaceholderText(QStringLiteral("不限"));
    edit->setMaximumWidth(80);
    return edit;
}

}  // namespace

ExplorerWindow::ExplorerWindow(const Order& order, QWidget* parent) : QWidget(parent, Qt::Window), order_(order) {
    setWindowTitle(QStringLiteral("选型"));
    filter_.setSourceModel(&model_);

    note_ = new QLabel;
    note_->setObjectName(QStringLiteral("note"));
    keepDiameters_ = new QCheckBox(QStringLiteral("保留线径"));
    keepDiameters_->setObjectName(QStringLiteral("keepDiameters"));
    onlyFits_ = new QCheckBox(QStringLiteral("只看能绕下"));
    onlyFits_->setObjectName(QStringLiteral("onlyFits"));
    maxRise_ = limitEdit("maxRise");
    maxQuote_ = limitEdit("maxQuote");
    auto* again = new QPushButton(QStringLiteral("重新计算"));
    again->setObjectName(QStringLiteral("sweepAgain"));

    auto* controls = new QHBoxLayout;
    controls->addWidget(keepDiameters_);
    controls->addSpacing(16);
    controls->addWidget(onlyFits_);
    controls->addWidget(new QLabel(QStringLiteral("温升不超过(℃)")));
    controls->addWidget(maxRise_);
    controls->addWidget(new QLabel(QStringLiteral("报价不超过(元)")));
    controls->addWidget(maxQuote_);
    controls->addStretch();
    controls->addWidget(again);

    table_ = new QTableView;
    table_->setObjectName(QStringLiteral("table"));
    table_->setModel(&filter_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(-1, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->setDefaultSectionSize(22);
    chart_ = new ExplorerChart;
    chart_->setObjectName(QStringLiteral("chart"));
    picture_ = new WindingWindowView;
    picture_->setObjectName(QStringLiteral("picture"));

    // The chart above the picture, each tall enough for its axes and sizes.
    chart_->setMinimumHeight(kChartMinimumHeight);
    picture_->setMinimumHeight(kPictureMinimumHeight);
    auto* right = new QSplitter(Qt::Vertical);
    right->addWidget(chart_);
    right->addWidget(picture_);
    right->setStretchFactor(0, 3);
    right->setStretchFactor(1, 2);
    right->setSizes({330, 240});
    right->setChildrenCollapsible(false);
    auto* split = new QSplitter(Qt::Horizontal);
    split->addWidget(table_);
    split->addWidget(right);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setSizes({740, 520});  // the table's columns first; the chart and the picture read at half the width

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note_);
    layout->addLayout(controls);
    layout->addWidget(split, 1);
    // Fits a 1366 × 768 screen with its task bar.
    rememberSize(*this, QStringLiteral("explorerWindow/size"), QSize(1260, 660));

    connect(keepDiameters_, &QCheckBox::toggled, this, &ExplorerWindow::resweep);
    connect(again, &QPushButton::clicked, this, &ExplorerWindow::sweep);
    connect(onlyFits_, &QCheckBox::toggled, this, &ExplorerWindow::applyFilter);
    connect(maxRise_, &QLineEdit::textChanged, this, &ExplorerWindow::applyFilter);
    connect(maxQuote_, &QLineEdit::textChanged, this, &ExplorerWindow::applyFilter);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ExplorerWindow::showSelected);
    connect(table_, &QTableView::activated, this, [this](const QModelIndex& index) {
        const SweepRow& row = model_.rows()[static_cast<std::size_t>(filter_.mapToSource(index).row())];
        if (row.automaticRow) emit applyCore(QStringLiteral("0"), QStringLiteral("0"));
        else emit applyCore(QString::fromStdString(row.size.text), QString::fromStdString(row.stack.text));
    });
    connect(chart_, &ExplorerChart::rowClicked, this, &ExplorerWindow::selectRow);
    connect(&watcher_, &QFutureWatcher<SweepOutcome>::finished, this, &ExplorerWindow::showSweep);
    // The cores of the data set in use.
    connect(&order_, &Order::dataSetChanged, this, [this] {
        if (isVisible()) resweep();
    });
}

ExplorerWindow::~ExplorerWindow() { watcher_.waitForFinished(); }

void ExplorerWindow::sweep() {
    sectionAnswer_.reset();
    resweep();
}

void ExplorerWindow::resweep() {
    if (!shown_) {
        again_ = true;
        return;
    }
    startSweep();
}

void ExplorerWindow::startSweep() {
    const DesignSheet& sheet = order_.design();
    QString note = QStringLiteral("每个铁心按其目录胶芯尺寸计算（不用自定的胶芯尺寸）。");
    if (sheet.isSelected(designOption("opt9")) && sectionAnswer_) {
        note += QStringLiteral("王字胶芯：“%1” 的回答为 %2。")
                    .arg(QString::fromStdString(pressWording().promptText({PromptKind::LargerSection, {}})),
                         QString::fromStdString(*sectionAnswer_));
    }
    note_->setText(note + QStringLiteral("计算中…"));
    auto in = std::make_shared<SweepInputs>(SweepInputs{
        quietCopy(sheet), order_.module1(), quietCopy(order_.cost()), {}, order_.catalogue(), order_.dataSet().prices});
    in->options.keepDiameters = keepDiameters_->isChecked();
    in->options.sectionAnswer = sectionAnswer_;
    in->options.date = sheetLongDate(QDate::currentDate()).toStdString();
    in->options.editedPrices = order_.editedPrices();
    noteText_ = note;
    again_ = false;
    shown_ = false;
    watcher_.setFuture(QtConcurrent::run(sweepCopies, std::move(in)));
}

void ExplorerWindow::showSweep() {
    if (shown_ || asking_ || !watcher_.isFinished()) return;
    // A press asked the section question: asked here (once, though the
    // watcher tells of its end again while the prompt is open), and swept
    // again with the answer, with the sheets as they stand then.
    SweepOutcome outcome = watcher_.result();
    if (const auto* question = std::get_if<PressQuestion>(&outcome)) {
        asking_ = true;
        sectionAnswer_ = promptNumber(*this, pressWording().promptText(question->asked));
        asking_ = false;
        startSweep();
        return;
    }
    shown_ = true;
    // A sheet changed meanwhile: its sweep, not this one, is shown.
    if (again_) {
        startSweep();
        return;
    }
    model_.setRows(std::get<std::vector<SweepRow>>(std::move(outcome)));
    note_->setText(noteText_);
    showInChart();
    sizeColumns();
    chart_->setSelectedRow(-1);
    picture_->setFigures({}, {});
    emit swept();
}

void ExplorerWindow::finishSweep() {
    while (!shown_) {
        watcher_.waitForFinished();
        showSweep();
    }
}

void ExplorerWindow::sizeColumns() {
    table_->resizeColumnsToContents();
    const int widest = table_->fontMetrics().horizontalAdvance(QString::fromUtf8(kWidestText)) + 16;
    for (int c = 0; c < filter_.columnCount(); ++c) {
        const int limit = std::max(widest, table_->horizontalHeader()->sectionSizeHint(c));
        if (table_->columnWidth(c) > limit) table_->setColumnWidth(c, limit);
    }
}

void ExplorerWindow::applyFilter() {
    filter_.setOnlyFits(onlyFits_->isChecked());
    filter_.setMaxTemperatureRise(limitOf(*maxRise_));
    filter_.setMaxQuote(limitOf(*maxQuote_));
    showInChart();
    showSelected();  // a row the filters hide is no longer drawn
}

// The chart shows what the table shows.
void ExplorerWindow::showInChart() {
    chart_->setRows(model_.rows(), [this](int row) { return filter_.mapFromSource(model_.index(row, 0)).isValid(); });
}

void ExplorerWindow::selectRow(int row) {
    const QModelIndex index = filter_.mapFromSource(model_.index(row, 0));
    if (!index.isValid()) return;  // filtered out
    table_->setCurrentIndex(index);
    table_->scrollTo(index);
}

void ExplorerWindow::showSelected() {
    const QModelIndex index = filter_.mapToSource(table_->currentIndex());
    chart_->setSelectedRow(index.isValid() ? index.row() : -1);
    if (!index.isValid()) {
        picture_->setFigures({}, {});
        return;
    }
    const SweepRow& row = model_.rows()[static_cast<std::size_t>(index.row())];
    const QString core =
        QStringLiteral("EI-%1×%2").arg(QString::fromStdString(row.size.text), QString::fromStdString(row.stack.text));
    picture_->setFigures(row.figures,
                         (row.automaticRow ? QStringLiteral("自动 ") : QString()) + core + QStringLiteral(" 绕线窗口"));
}

}  // namespace ei::gui
