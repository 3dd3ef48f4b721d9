// The rows of 优化 as a table: one feasible candidate a row, cheapest first,
// the front marked; numbers stay numbers for sorting (Qt::UserRole), their
// text comes from the number rules.
#pragma once

#include <vector>

#include <QAbstractTableModel>

#include "explore/optimise_search.h"

namespace ei::gui {

class OptimiserModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<OptimiseRow> rows);
    const std::vector<OptimiseRow>& rows() const { return rows_; }
    // The order changed since the search: the rows are shown grey.
    void setStale(bool stale);
    bool isStale() const { return stale_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<OptimiseRow> rows_;
    bool stale_ = false;
};

}  // namespace ei::gui
