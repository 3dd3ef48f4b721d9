// The data set's tables that 工厂资料 shows as they were read (edited in
// their CSV files and imported): the automatic core choice (自动选芯表), the
// curve groups with their steps, and the steel grades that pick a group by
// the sheet's 铁心材料 × 心片厚度.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "dataset/data_set.h"

class QLabel;
class QTableView;

namespace ei::gui {

// Rows of texts under a header; numbers right-aligned.
class TextRowsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TextRowsModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    void setRows(QStringList header, std::vector<QStringList> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList header_;
    std::vector<QStringList> rows_;
};

// One table with a line above it that says whose table it is.
class DataSetTablePanel : public QWidget {
    Q_OBJECT

public:
    explicit DataSetTablePanel(const QString& objectName, QWidget* parent = nullptr);
    void show(const QString& whose, QStringList header, std::vector<QStringList> rows);
    TextRowsModel& rows() { return model_; }
    QString whose() const;

private:
    TextRowsModel model_;
    QLabel* whose_;
    QTableView* table_;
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
