// The data set's enamel grades (shown; they come in by 导入…), its design
// rules and the texts 新建 fills a new order with (edited here).
#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "dataset/data_set.h"

class QCheckBox;
class QLineEdit;
class QTableWidget;

namespace ei::gui {

class GradesOrderPanel : public QWidget {
    Q_OBJECT

public:
    explicit GradesOrderPanel(QWidget* parent = nullptr);

    void setTables(const DataSet& set);
    // `set` with the rules and the new-order texts as they stand.
    void takeInto(DataSet& set) const;
    // The first field that blocks saving, said in Chinese.
    std::optional<QString> firstFault() const;

signals:
    void edited();

private:
    QTableWidget* grades_;
    QCheckBox* fillByGrade_;
    std::vector<QLineEdit*> order_;  // in the order of new_order.csv's columns
};

}  // namespace ei::gui
