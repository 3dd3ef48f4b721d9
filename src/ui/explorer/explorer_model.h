// The rows of a sweep as a table model, and the filter and sort above it.
#pragma once

#include <optional>
#include <vector>

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include "explore/core_sweep.h"

namespace ei::gui {

class ExplorerModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The number of a cell (a double), or its text where it has none.
    static constexpr int kSortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<SweepRow> rows);
    const std::vector<SweepRow>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<SweepRow> rows_;
};

// Only 能绕下, temperature rise at most, quote at most; numbers sort as
// numbers, cells without one after them.
class ExplorerFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit ExplorerFilter(QObject* parent = nullptr);

    void setOnlyFits(bool only);
    void setMaxTemperatureRise(std::optional<double> limit);
    void setMaxQuote(std::optional<double> limit);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    const ExplorerModel* rowsModel() const;

    bool onlyFits_ = false;
    std::optional<double> maxRise_;
    std::optional<double> maxQuote_;
};

}  // namespace ei::gui
