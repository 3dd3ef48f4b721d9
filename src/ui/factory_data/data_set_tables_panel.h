// The data set's tables that 工厂资料 shows and edits beside the cores: the
// automatic core choice (自动选芯表), the curve groups with their steps, and
// the steel grades that pick a group by the sheet's 铁心材料 × 心片厚度. The
// rows are kept as typed; the window reads them with the import's checks.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "dataset/data_set.h"

class QLabel;
class QTableView;

namespace ei::gui {

// Rows of texts under a header, each cell as typed; numbers right-aligned,
// the cell of a fault marked with its reason.
class TextRowsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TextRowsModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    void setRows(QStringList header, std::vector<QStringList> rows);
    const std::vector<QStringList>& texts() const { return rows_; }
    QString caption(int column) const { return header_.value(column); }

    // A column whose value belongs to the group named in column 0: typed in
    // one row, it is set on every row of the group.
    void setGroupColumn(int column) { groupColumn_ = column; }
    // An empty row below `row` (at the end for -1).
    void addRow(int row);
    void removeRow(int row);
    // The cell of the fault that blocks saving; row -1 for none.
    void markFault(int row, int column, const QString& reason);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // A cell was typed, or a row added or removed.
    void edited();

private:
    void changedAll();

    QStringList header_;
    std::vector<QStringList> rows_;
    int groupColumn_ = -1;
    int faultRow_ = -1;
    int faultColumn_ = -1;
    QString faultReason_;
};

// One table with a line above it that says whose table it is.
class DataSetTablePanel : public QWidget {
    Q_OBJECT

public:
    explicit DataSetTablePanel(const QString& objectName, QWidget* parent = nullptr);
    // Rows of a set shown: not edited.
    void show(const QString& whose, QStringList header, std::vector<QStringList> rows);
    TextRowsModel& rows() { return model_; }
    const TextRowsModel& rows() const { return model_; }
    QTableView* table() const { return table_; }
    QString whose() const;
    // Whether a row was typed, added or removed since the set was shown.
    bool isEdited() const { return edited_; }

    void addRow();
    void removeRow();

signals:
    void edited();

private:
    TextRowsModel model_;
    QLabel* whose_;
    QTableView* table_;
    bool edited_ = false;
};

// The three tables of a data set, as their panels show them.
struct DataSetTableRows {
    QString whose;
    QStringList header;
    std::vector<QStringList> rows;
};
DataSetTableRows coreChoiceRows(const DataSet& set);
DataSetTableRows curveStepRows(const DataSet& set);
DataSetTableRows steelGradeRows(const DataSet& set);

}  // namespace ei::gui
