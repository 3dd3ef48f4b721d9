// The cores of a data set as a table: one row per core, a column per value
// of cores.csv. A cell whose text fails its check keeps the text, marked,
// with the reason as its tooltip; the checks between the numbers of a row
// and the repeated sizes are the import's own.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include <QAbstractTableModel>
#include <QString>

#include "dataset/data_set.h"
#include "dataset/data_set_checks.h"

namespace ei::gui {

// A cell that blocks saving and why, in Chinese.
struct CellReason {
    int row = 0;
    int column = 0;
    QString reason;
};

class CoreTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setCores(std::vector<DataCore> cores);
    // The cores as they stand; with a fault, the values that passed.
    std::vector<DataCore> cores() const;

    // A new core, every cell still to be typed.
    void addCore();
    // A copy of `row` below it, to be changed into a new size.
    void copyCore(int row);
    void removeCore(int row);

    // The first cell that blocks saving, row by row.
    std::optional<CellReason> firstFault() const;
    // Why a cell blocks saving; empty when it does not.
    QString reason(int row, int column) const;
    // Why `text` could not stand in a cell, checked alone; empty when it could.
    QString reasonFor(const QModelIndex& index, const QString& text) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // A cell was typed, or a core added, copied or removed.
    void edited();

private:
    struct Refused {
        QString text;  // as typed
        QString reason;
    };
    struct Row {
        DataCore core;                   // the values that passed
        std::map<int, Refused> refused;  // by column
    };
    // The fault of a row whose cells all passed: between its numbers, or a
    // size an earlier row has.
    std::optional<CellReason> rowFault(int row) const;
    Refused refusal(const CellFault& fault, const QString& text) const;
    void changedAll();

    std::vector<Row> rows_;
};

}  // namespace ei::gui
