// The archive's versions as a table for a QTableView: one row per version,
// sortable by every column (numbers by value).
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "archive/order_archive.h"

namespace ei::archive {

class ArchiveTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<ArchiveRow> rows);
    const ArchiveRow& row(int index) const { return rows_[std::size_t(index)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    std::vector<ArchiveRow> rows_;
};

}  // namespace ei::archive
