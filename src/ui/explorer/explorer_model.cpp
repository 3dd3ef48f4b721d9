#include "ui/explorer/explorer_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "words/sweep_words.h"

namespace ei::gui {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

bool isMarked(const SweepRow& row) { return row.automaticRow || row.automaticChoice; }

// Whether a limit lets the cell through: a cell without a number does not pass a limit.
bool within(const SweepCell& cell, const std::optional<double>& limit) {
    return !limit || (cell.value && *cell.value <= *limit);
}

}  // namespace

void ExplorerModel::setRows(std::vector<SweepRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int ExplorerModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ExplorerModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kSweepColumnCount);
}

QVariant ExplorerModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const SweepRow& row = rows_[static_cast<std::size_t>(index.row())];
    const SweepCell cell = shownSweepCell(row, static_cast<std::size_t>(index.column()));
    switch (role) {
        case Qt::DisplayRole:
            return qs(cell.text);
        case Qt::ToolTipRole:
            // A text may be cut at its column's edge.
            return !cell.value && !cell.text.empty() ? QVariant(qs(cell.text)) : QVariant();
        case kSortRole:
            return cell.value ? QVariant(*cell.value) : QVariant(qs(cell.text));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(cell.value ? Qt::AlignRight | Qt::AlignVCenter
                                                  : Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            if (row.automaticRow) return QBrush(QColor(255, 220, 160));
            if (row.automaticChoice) return QBrush(QColor(255, 255, 160));
            return {};
        case Qt::FontRole: {
            if (!isMarked(row)) return {};
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        default:
            return {};
    }
}

QVariant ExplorerModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return qs(sweepColumnName(static_cast<std::size_t>(section)));
}

ExplorerFilter::ExplorerFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(ExplorerModel::kSortRole);
}

void ExplorerFilter::setOnlyFits(bool only) {
    onlyFits_ = only;
    invalidateFilter();
}

void ExplorerFilter::setMaxTemperatureRise(std::optional<double> limit) {
    maxRise_ = limit;
    invalidateFilter();
}

void ExplorerFilter::setMaxQuote(std::optional<double> limit) {
    maxQuote_ = limit;
    invalidateFilter();
}

const ExplorerModel* ExplorerFilter::rowsModel() const { return static_cast<const ExplorerModel*>(sourceModel()); }

bool ExplorerFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    const SweepRow& row = rowsModel()->rows()[static_cast<std::size_t>(sourceRow)];
    if (onlyFits_ && row.verdict != Verdict::Fits) return false;
    return within(row.temperatureRise, maxRise_) && within(row.quote, maxQuote_);
}

bool ExplorerFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant a = left.data(sortRole());
    const QVariant b = right.data(sortRole());
    const bool aNumber = a.typeId() == QMetaType::Double;
    const bool bNumber = b.typeId() == QMetaType::Double;
    if (aNumber != bNumber) return aNumber;  // numbers before texts
    if (aNumber) return a.toDouble() < b.toDouble();
    return a.toString() < b.toString();
}

}  // namespace ei::gui
