#include "ui/factory_data/wire_metals_model.h"

#include "base/number_rules.h"
#include "dataset/data_set_checks.h"
#include "dataset/wire_metal_tables.h"
#include "ui/factory_data/checked_cell_delegate.h"
#include "words/data_set_words.h"

namespace ei::gui {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The columns past `metal`, which the row itself is.
constexpr int kColumns = 4;

std::string_view columnName(int column) { return kWireMetalColumns[static_cast<std::size_t>(column) + 1]; }

std::string cellText(const WireMetal& metal, int column) {
    switch (column) {
        case 0:
            return metal.name;
        case 1:
            return formatDouble(metal.metalDensity);
        case 2:
            return formatDouble(metal.resistanceCoefficient);
        default:
            return formatDouble(metal.statedAt);
    }
}

}  // namespace

void WireMetalsModel::setMetals(std::vector<WireMetal> metals) {
    beginResetModel();
    metals_ = std::move(metals);
    refused_.clear();
    endResetModel();
}

QString WireMetalsModel::reasonFor(const QModelIndex& index, const QString& text) const {
    const auto fault = checkWireMetalCell(static_cast<std::size_t>(index.column()) + 1, text.toStdString());
    return fault ? qs(dataSetReason(*fault, text.toStdString())) : QString();
}

QString WireMetalsModel::reason(int row, int column) const {
    const auto refused = refused_.find({row, column});
    return refused == refused_.end() ? QString() : refused->second.reason;
}

std::optional<CellReason> WireMetalsModel::firstFault() const {
    if (refused_.empty()) return std::nullopt;
    const auto& [at, refused] = *refused_.begin();
    return CellReason{at.first, at.second, refused.reason};
}

int WireMetalsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(metals_.size());
}

int WireMetalsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant WireMetalsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const WireMetal& metal = metals_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            if (const auto typed = refused_.find({index.row(), index.column()}); typed != refused_.end())
                return typed->second.text;
            return qs(cellText(metal, index.column()));
        case Qt::TextAlignmentRole:
            return index.column() == 0 ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::ToolTipRole:
        case Qt::BackgroundRole:
            return refusedCellMark(role, reason(index.row(), index.column()));
        default:
            return {};
    }
}

QVariant WireMetalsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= rowCount()) return {};
        const std::string_view option = metals_[static_cast<std::size_t>(section)].option;
        return qs(role == Qt::DisplayRole ? std::string(findBuiltInMetal(option)->name) : std::string(option));
    }
    if (section < 0 || section >= kColumns) return {};
    const std::string_view name = columnName(section);
    return qs(role == Qt::DisplayRole ? dataSetColumnCaption(name) : std::string(name));
}

Qt::ItemFlags WireMetalsModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool WireMetalsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    const QString text = value.toString();
    const std::pair<int, int> at{index.row(), index.column()};
    if (const QString why = reasonFor(index, text); !why.isEmpty()) {
        refused_[at] = {text, why};
    } else {
        setWireMetalCell(static_cast<std::size_t>(index.column()) + 1, text.toStdString(),
                         metals_[static_cast<std::size_t>(index.row())]);
        refused_.erase(at);
    }
    emit dataChanged(index, index);
    emit edited();
    return true;
}

}  // namespace ei::gui
