#include "ui/factory_data/core_table_model.h"

#include <QBrush>
#include <QColor>

#include "base/number_rules.h"
#include "dataset/data_set_checks.h"
#include "dataset/data_set_columns.h"
#include "words/data_set_words.h"

namespace ei::gui {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

const CoreColumn& columnAt(int column) { return coreColumns()[static_cast<std::size_t>(column)]; }

bool isNumberColumn(int column) {
    const CoreColumnKind kind = columnAt(column).kind;
    return kind != CoreColumnKind::Prompt && kind != CoreColumnKind::CurveGroup;
}

int columnOf(std::string_view name) {
    const auto columns = coreColumns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].name == name) return static_cast<int>(c);
    }
    return 0;
}

}  // namespace

void CoreTableModel::setCores(std::vector<DataCore> cores) {
    beginResetModel();
    rows_.clear();
    for (DataCore& core : cores) rows_.push_back({std::move(core), {}});
    endResetModel();
}

std::vector<DataCore> CoreTableModel::cores() const {
    std::vector<DataCore> cores;
    for (const Row& row : rows_) cores.push_back(row.core);
    return cores;
}

void CoreTableModel::addCore() {
    const int at = rowCount();
    beginInsertRows({}, at, at);
    Row row{DataCore{}, {}};
    for (int c = 0; c < columnCount(); ++c) {
        if (const auto fault = setCoreCell(columnAt(c), row.core, "")) row.refused[c] = refusal(*fault, {});
    }
    rows_.push_back(std::move(row));
    endInsertRows();
    changedAll();
}

void CoreTableModel::copyCore(int row) {
    if (row < 0 || row >= rowCount()) return;
    beginInsertRows({}, row + 1, row + 1);
    Row copy = rows_[static_cast<std::size_t>(row)];
    rows_.insert(rows_.begin() + row + 1, std::move(copy));
    endInsertRows();
    changedAll();
}

void CoreTableModel::removeCore(int row) {
    if (row < 0 || row >= rowCount()) return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
    changedAll();
}

std::optional<CellReason> CoreTableModel::rowFault(int row) const {
    const Row& r = rows_[static_cast<std::size_t>(row)];
    if (!r.refused.empty()) return std::nullopt;
    if (const auto shape = checkShape(r.core))
        return CellReason{row, columnOf(shape->column), qs(dataSetReason(shape->check, {}))};
    std::vector<double> earlier;
    for (int i = 0; i < row; ++i) earlier.push_back(rows_[static_cast<std::size_t>(i)].core.core.size);
    if (isRepeatedSize(earlier, r.core.core.size))
        return CellReason{row, columnOf("size"),
                          qs(dataSetReason(DataSetCheck::RepeatedSize, formatDouble(r.core.core.size)))};
    return std::nullopt;
}

std::optional<CellReason> CoreTableModel::firstFault() const {
    for (int row = 0; row < rowCount(); ++row) {
        const Row& r = rows_[static_cast<std::size_t>(row)];
        if (!r.refused.empty()) return CellReason{row, r.refused.begin()->first, r.refused.begin()->second.reason};
        if (auto fault = rowFault(row)) return fault;
    }
    return std::nullopt;
}

QString CoreTableModel::reason(int row, int column) const {
    const Row& r = rows_[static_cast<std::size_t>(row)];
    if (const auto refused = r.refused.find(column); refused != r.refused.end()) return refused->second.reason;
    if (const auto fault = rowFault(row); fault && fault->column == column) return fault->reason;
    return {};
}

QString CoreTableModel::reasonFor(const QModelIndex& index, const QString& text) const {
    if (!index.isValid()) return {};
    DataCore tried = rows_[static_cast<std::size_t>(index.row())].core;
    const auto fault = setCoreCell(columnAt(index.column()), tried, text.toStdString());
    return fault ? qs(dataSetReason(fault->check, fault->value)) : QString();
}

int CoreTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CoreTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(coreColumns().size());
}

QVariant CoreTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            if (const auto typed = row.refused.find(column); typed != row.refused.end()) return typed->second.text;
            return qs(coreCellText(columnAt(column), row.core));
        case Qt::TextAlignmentRole:
            return isNumberColumn(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        case Qt::ToolTipRole: {
            const QString why = reason(index.row(), column);
            return why.isEmpty() ? QVariant() : QVariant(why);
        }
        case Qt::BackgroundRole:
            return reason(index.row(), column).isEmpty() ? QVariant() : QVariant(QBrush(QColor(255, 200, 200)));
        default:
            return {};
    }
}

QVariant CoreTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    if (section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole) return qs(dataSetColumnCaption(columnAt(section).name));
    if (role == Qt::ToolTipRole) return qs(std::string(columnAt(section).name));
    return {};
}

Qt::ItemFlags CoreTableModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool CoreTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    Row& row = rows_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    const QString text = value.toString();
    DataCore tried = row.core;
    if (const auto fault = setCoreCell(columnAt(column), tried, text.toStdString())) {
        row.refused[column] = refusal(*fault, text);
    } else {
        row.core = std::move(tried);
        row.refused.erase(column);
    }
    changedAll();
    return true;
}

CoreTableModel::Refused CoreTableModel::refusal(const CellFault& fault, const QString& text) const {
    return {text, qs(dataSetReason(fault.check, fault.value))};
}

// A cell can make or mend a fault of its row or of a later row's size.
void CoreTableModel::changedAll() {
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    emit edited();
}

}  // namespace ei::gui
