#include "ui/optimiser/optimiser_model.h"

#include <QBrush>
#include <QColor>

#include "base/number_rules.h"

namespace ei::gui {

namespace {

// clang-format off
// One column: its header and the row's figure (none for a text column).
struct Column {
    const char* header;
    double (*figure)(const OptimiseRow&);
};
constexpr Column kColumns[] = {
    {"铁心EI",        [](const OptimiseRow& r) { return *parseNumber(r.candidate.size); }},
    {"迭厚H(mm)",     [](const OptimiseRow& r) { return *parseNumber(r.candidate.stack); }},
    {"B(T)",          [](const OptimiseRow& r) { return r.candidate.B; }},
    {"导线",          nullptr},
    {"胶心",          nullptr},
    {"单价(元)",      [](const OptimiseRow& r) { return r.cost; }},
    {"损耗(W)",       [](const OptimiseRow& r) { return r.loss; }},
    {"温升(℃)",       [](const OptimiseRow& r) { return r.rise; }},
    {"调整率(%)",     [](const OptimiseRow& r) { return r.regulation; }},
    {"效率(%)",       [](const OptimiseRow& r) { return r.efficiency; }},
    {"空载电流(mA)",  [](const OptimiseRow& r) { return r.noLoad; }},
    {"重量(g)",       [](const OptimiseRow& r) { return r.weight; }},
    {"K1",            [](const OptimiseRow& r) { return r.K1; }},
    {"K2",            [](const OptimiseRow& r) { return r.K2; }},
    {"前沿",          [](const OptimiseRow& r) { return r.front ? 1.0 : 0.0; }},
};
constexpr const char* kMetalWords[] = {"铜", "铜包铝", "铝"};
constexpr const char* kShapeWords[] = {"套装", "工字", "王字"};
// clang-format on
constexpr int kMetalColumn = 3, kShapeColumn = 4, kEfficiencyColumn = 9, kFrontColumn = 14;
constexpr int kEfficiencyDigits = 100;  // shown to 0.01 %

QString shapeText(const Candidate& c) {
    QString text = QString::fromUtf8(kShapeWords[static_cast<int>(c.shape)]);
    if (c.section) text += *c.section == 1 ? QStringLiteral(" 次级大") : QStringLiteral(" 初级大");
    return text;
}

}  // namespace

void OptimiserModel::setRows(std::vector<OptimiseRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    stale_ = false;
    endResetModel();
}

void OptimiserModel::setStale(bool stale) {
    if (stale == stale_) return;
    stale_ = stale;
    if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::ForegroundRole});
}

int OptimiserModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int OptimiserModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(std::size(kColumns));
}

QVariant OptimiserModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const OptimiseRow& row = rows_[static_cast<std::size_t>(index.row())];
    const Column& column = kColumns[index.column()];
    switch (role) {
        case Qt::DisplayRole:
            if (index.column() == kMetalColumn)
                return QString::fromUtf8(kMetalWords[static_cast<int>(row.candidate.metal)]);
            if (index.column() == kShapeColumn) return shapeText(row.candidate);
            if (index.column() == kFrontColumn) return row.front ? QStringLiteral("●") : QString();
            if (index.column() == kEfficiencyColumn)
                return QString::fromStdString(
                    formatDouble(Int(row.efficiency * kEfficiencyDigits + 0.5) / kEfficiencyDigits));
            return QString::fromStdString(formatDouble(column.figure(row)));
        case Qt::UserRole:
            if (column.figure) return column.figure(row);
            return index.column() == kMetalColumn
                       ? static_cast<int>(row.candidate.metal)
                       : static_cast<int>(row.candidate.shape) * 2 + row.candidate.section.value_or(0);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(column.figure ? Qt::AlignRight | Qt::AlignVCenter
                                                     : Qt::AlignLeft | Qt::AlignVCenter);
        case Qt::ForegroundRole:
            if (stale_) return QBrush(QColor(Qt::gray));
            return {};
        default:
            return {};
    }
}

QVariant OptimiserModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromUtf8(kColumns[section].header);
}

}  // namespace ei::gui
