// The wire metals of a data set as a table: one row for each option of
// 导线种类, in their order, and its name, density, resistance coefficient and
// the temperature the coefficient holds at. A cell whose text fails its
// check keeps the text, marked, with the reason as its tooltip.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <QAbstractTableModel>
#include <QString>

#include "catalog/wire_materials.h"
#include "ui/factory_data/core_table_model.h"

namespace ei::gui {

class WireMetalsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setMetals(std::vector<WireMetal> metals);
    // The metals as they stand; with a fault, the values that passed.
    const std::vector<WireMetal>& metals() const { return metals_; }
    std::optional<CellReason> firstFault() const;
    // Why `text` could not stand in a cell; empty when it could.
    QString reasonFor(const QModelIndex& index, const QString& text) const;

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

    std::vector<WireMetal> metals_;
    std::map<std::pair<int, int>, Refused> refused_;  // by row and column
};

}  // namespace ei::gui
