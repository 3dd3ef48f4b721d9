#include "ui/explorer/explorer_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "base/number_rules.h"
#include "ui/forms/window_size.h"

namespace ei::gui {

namespace {

constexpr const char* kSectionPrompt = "初级大=0,次级大=1";

std::optional<double> limitOf(const QLineEdit& edit) { return parseNumber(edit.text().toStdString()); }

QLineEdit* limitEdit(const char* name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setPlaceholderText(QStringLiteral("不限"));
    edit->setMaximumWidth(80);
    return edit;
}

}  // namespace

ExplorerWindow::ExplorerWindow(ExplorerSource source, QWidget* parent)
    : QWidget(parent, Qt::Window), source_(std::move(source)) {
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

    auto* right = new QSplitter(Qt::Vertical);
    right->addWidget(chart_);
    right->addWidget(picture_);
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
}

void ExplorerWindow::sweep() {
    if (source_.sheet().isSelected(designOption("opt9"))) sectionAnswer_ = source_.prompt(kSectionPrompt);
    resweep();
}

void ExplorerWindow::resweep() {
    const DesignSheet& sheet = source_.sheet();
    SweepOptions options;
    options.keepDiameters = keepDiameters_->isChecked();
    options.sectionAnswer = sectionAnswer_;
    options.date = source_.date();
    if (source_.prices) options.prices = &source_.prices();
    if (source_.editedPrices) options.editedPrices = source_.editedPrices();
    QString note = QStringLiteral("每个铁心按其目录胶芯尺寸计算（不用自定的胶芯尺寸）。");
    if (sheet.isSelected(designOption("opt9"))) {
        note += QStringLiteral("王字胶芯：“%1” 的回答为 %2。")
                    .arg(QString::fromUtf8(kSectionPrompt), QString::fromStdString(sectionAnswer_));
    }
    note_->setText(note);
    model_.setRows(sweepCores(sheet, source_.module1(), source_.cost(), options,
                              source_.catalogue ? source_.catalogue() : builtInCatalogue()));
    showInChart();
    table_->resizeColumnsToContents();
    chart_->setSelectedRow(-1);
    picture_->setFigures({}, {});
}

void ExplorerWindow::applyFilter() {
    filter_.setOnlyFits(onlyFits_->isChecked());
    filter_.setMaxTemperatureRise(limitOf(*maxRise_));
    filter_.setMaxQuote(limitOf(*maxQuote_));
    showInChart();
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
    if (!index.isValid()) return;
    const SweepRow& row = model_.rows()[static_cast<std::size_t>(index.row())];
    const QString core =
        QStringLiteral("EI-%1×%2").arg(QString::fromStdString(row.size.text), QString::fromStdString(row.stack.text));
    picture_->setFigures(row.figures,
                         (row.automaticRow ? QStringLiteral("自动 ") : QString()) + core + QStringLiteral(" 绕线窗口"));
}

}  // namespace ei::gui
