// A price table of two number columns as a table model: copper by bare
// diameter (threshold rows) or bobbin price by core size. A cell whose text
// fails its check keeps the text, marked, with the reason as its tooltip.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <QAbstractTableModel>
#include <QString>

#include "dataset/price_change.h"
#include "ui/factory_data/core_table_model.h"

namespace ei::gui {

class PriceRowsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using Pair = std::pair<double, double>;

    // `sizes`: the first column is a core size, above 0 and not repeated;
    // else it is a bare diameter, 0 or above.
    PriceRowsModel(std::span<const std::string_view> columns, bool sizes, QObject* parent = nullptr);

    void setRows(std::vector<Pair> rows);
    // The rows as they stand; with a fault, the values that passed.
    const std::vector<Pair>& rows() const { return rows_; }
    void addRow();
    void removeRow(int row);
    std::optional<CellReason> firstFault() const;
    // Every price of the column changed at once, as one change of the model;
    // nothing changes and the reason names the row when a price cell does not
    // pass or a new price would be 0 or below.
    std::optional<QString> changeAllPrices(PriceChange change);
    // Why `text` could not stand in a cell, checked alone; empty when it could.
    QString reasonFor(const QModelIndex& index, const QString& text) const {
        double unused = 0;
        return check(index.column(), text, unused);
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void edited();

private:
    struct Refused {
        QString text;  // as typed
        QString reason;
    };
    QString reason(int row, int column) const;
    // The reason a text cannot stand in a cell; empty when it can.
    QString check(int column, const QString& text, double& value) const;
    void changedAll();

    std::array<std::string_view, 2> columns_;
    bool sizes_;
    std::vector<Pair> rows_;
    std::map<std::pair<int, int>, Refused> refused_;  // by row and column
};

}  // namespace ei::gui
