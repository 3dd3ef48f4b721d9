#include "archive/archive_table_model.h"

#include <QDateTime>
#include <algorithm>

namespace ei::archive {

namespace {

enum Column {
    Stored,
    Customer,
    Contact,
    OrderDate,
    DeliveryDate,
    Quantity,
    U1,
    Windings,
    P2,
    Core,
    Verdict,
    Rise,
    Quote,
    File,
    Status,
    Revision,
    Author,
    Reason,
    ColumnCount
};

const char* const kHeaders[ColumnCount] = {"存档时间", "定货单位", "联系人", "定货日期", "交货日期", "数量",
                                           "U1(V)",    "次级",     "P2(W)",  "铁心",     "结论",     "温升",
                                           "报价",     "文件",     "状态",   "版本",     "作者",     "变更说明"};

const QString& textOf(const ArchiveRow& r, int column) {
    static const QString none;
    switch (column) {
        case Stored:
            return r.storedAt;
        case Customer:
            return r.customer;
        case Contact:
            return r.contact;
        case OrderDate:
            return r.orderDate;
        case DeliveryDate:
            return r.deliveryDate;
        case Quantity:
            return r.quantity;
        case U1:
            return r.u1;
        case Windings:
            return r.windings;
        case P2:
            return r.p2;
        case Core:
            return r.core;
        case Verdict:
            return r.verdict;
        case Rise:
            return r.rise;
        case Quote:
            return r.quote;
        case File:
            return r.filePath;
        case Revision:
            return r.revision;
        case Author:
            return r.author;
        case Reason:
            return r.reason;
        default:
            return none;
    }
}

// Columns compared by number where both rows hold one.
std::optional<double> numberOf(const ArchiveRow& r, int column) {
    if (column == U1) return r.u1Value;
    if (column == P2) return r.p2Value;
    if (column == Quantity || column == Rise || column == Quote) {
        bool ok = false;
        const double v = textOf(r, column).toDouble(&ok);
        if (ok) return v;
    }
    return std::nullopt;
}

}  // namespace

void ArchiveTableModel::setRows(std::vector<ArchiveRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int ArchiveTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int ArchiveTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant ArchiveTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    const ArchiveRow& r = row(index.row());
    if (index.column() == Stored)
        return QDateTime::fromString(r.storedAt, Qt::ISODateWithMs)
            .toLocalTime()
            .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    if (index.column() == Quote && r.quote.isEmpty()) return QStringLiteral("未计价");
    if (index.column() == Status) return statusName(r.status);
    return textOf(r, index.column());
}

QVariant ArchiveTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount) return {};
    return QString::fromUtf8(kHeaders[section]);
}

void ArchiveTableModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount) return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    auto less = [column](const ArchiveRow& a, const ArchiveRow& b) {
        if (column == Stored) return a.id < b.id;
        if (column == Status) return a.status < b.status;
        const auto x = numberOf(a, column), y = numberOf(b, column);
        if (x && y) return *x < *y;
        if (x || y) return bool(x);  // numbers before texts
        return textOf(a, column).localeAwareCompare(textOf(b, column)) < 0;
    };
    if (order == Qt::AscendingOrder) std::stable_sort(rows_.begin(), rows_.end(), less);
    else
        std::stable_sort(rows_.begin(), rows_.end(),
                         [&](const ArchiveRow& a, const ArchiveRow& b) { return less(b, a); });
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace ei::archive
