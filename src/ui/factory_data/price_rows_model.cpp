#include "ui/factory_data/price_rows_model.h"

#include "base/number_rules.h"
#include "ui/factory_data/checked_cell_delegate.h"
#include "words/data_set_words.h"

namespace ei::gui {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

PriceRowsModel::PriceRowsModel(std::span<const std::string_view> columns, bool sizes, QObject* parent)
    : QAbstractTableModel(parent), columns_{columns[0], columns[1]}, sizes_(sizes) {}

void PriceRowsModel::setRows(std::vector<Pair> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    refused_.clear();
    endResetModel();
}

void PriceRowsModel::addRow() {
    const int at = rowCount();
    beginInsertRows({}, at, at);
    rows_.push_back({0, 0});
    for (int column = 0; column < 2; ++column) {
        double unused = 0;
        refused_[{at, column}] = {QString(), check(column, QString(), unused)};
    }
    endInsertRows();
    changedAll();
}

void PriceRowsModel::removeRow(int row) {
    if (row < 0 || row >= rowCount()) return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    std::map<std::pair<int, int>, Refused> kept;
    for (auto& [at, refused] : refused_) {
        if (at.first != row) kept[{at.first > row ? at.first - 1 : at.first, at.second}] = refused;
    }
    refused_ = std::move(kept);
    endRemoveRows();
    changedAll();
}

QString PriceRowsModel::check(int column, const QString& text, double& value) const {
    const auto number = checkNumber(text.toStdString(), !(sizes_ && column == 0));
    if (const DataSetCheck* fault = std::get_if<DataSetCheck>(&number))
        return qs(dataSetReason(*fault, text.toStdString()));
    value = std::get<double>(number);
    return {};
}

QString PriceRowsModel::reason(int row, int column) const {
    if (const auto refused = refused_.find({row, column}); refused != refused_.end()) return refused->second.reason;
    if (!sizes_ || column != 0 || refused_.contains({row, 0})) return {};
    std::vector<double> earlier;
    for (int i = 0; i < row; ++i) earlier.push_back(rows_[static_cast<std::size_t>(i)].first);
    const double size = rows_[static_cast<std::size_t>(row)].first;
    return isRepeatedSize(earlier, size) ? qs(dataSetReason(DataSetCheck::RepeatedSize, formatDouble(size)))
                                         : QString();
}

std::optional<CellReason> PriceRowsModel::firstFault() const {
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < 2; ++column) {
            if (QString why = reason(row, column); !why.isEmpty()) return CellReason{row, column, why};
        }
    }
    return std::nullopt;
}

int PriceRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PriceRowsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant PriceRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const auto& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            if (const auto typed = refused_.find({index.row(), index.column()}); typed != refused_.end())
                return typed->second.text;
            return qs(formatDouble(index.column() == 0 ? row.first : row.second));
        case Qt::TextAlignmentRole:
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::ToolTipRole:
        case Qt::BackgroundRole:
            return refusedCellMark(role, reason(index.row(), index.column()));
        default:
            return {};
    }
}

QVariant PriceRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    if (section < 0 || section > 1) return {};
    const std::string_view name = columns_[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) return qs(dataSetColumnCaption(sizes_ && section == 0 ? "size" : name));
    if (role == Qt::ToolTipRole) return qs(std::string(name));
    return {};
}

Qt::ItemFlags PriceRowsModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool PriceRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    const QString text = value.toString();
    double number = 0;
    if (const QString why = check(index.column(), text, number); !why.isEmpty()) {
        refused_[{index.row(), index.column()}] = {text, why};
    } else {
        auto& row = rows_[static_cast<std::size_t>(index.row())];
        (index.column() == 0 ? row.first : row.second) = number;
        refused_.erase({index.row(), index.column()});
    }
    changedAll();
    return true;
}

// A size can make or mend a later row's repeat.
void PriceRowsModel::changedAll() {
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, 1));
    emit edited();
}

}  // namespace ei::gui
