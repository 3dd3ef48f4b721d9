// The price list of a data set: its date, note and single prices (any may
// be left empty), copper by bare diameter and bobbin price by core size, and
// the data set's build limit for the winding card.
#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "dataset/data_set.h"
#include "ui/factory_data/price_rows_model.h"

class QLineEdit;
class QTableView;

namespace ei::gui {

// A price table with its 添加行 and 删除行 buttons; the table is named `name`,
// the buttons `name` + "Add" and "Remove".
QWidget* priceRowsBox(PriceRowsModel& model, const QString& name, QWidget* parent);

class PriceListPanel : public QWidget {
    Q_OBJECT

public:
    explicit PriceListPanel(QWidget* parent = nullptr);

    // The price list and the build limit a new order's winding card starts
    // with (both of the data set's one row of price_list.csv).
    void setPrices(const PriceList& prices, std::optional<double> buildLimit = std::nullopt);
    // The prices as they stand; with a fault, the values that passed.
    PriceList prices() const;
    // The build limit as it stands: none when empty or not passing.
    std::optional<double> buildLimit() const;
    // The first field or cell that blocks saving, said in Chinese.
    std::optional<QString> firstFault() const;

    PriceRowsModel& copper() { return copper_; }
    PriceRowsModel& bobbins() { return bobbins_; }

signals:
    void edited();

private:
    struct Field {
        QLineEdit* edit;
        std::size_t column;  // in priceListColumns()
    };
    // Why a field's text cannot stand; empty when it can.
    QString fieldReason(const Field& field) const;
    void markField(const Field& field);
    QWidget* tableWithRows(PriceRowsModel& model, const QString& name);

    std::vector<Field> fields_;
    PriceList shown_;  // what the fields do not hold
    PriceRowsModel copper_;
    PriceRowsModel bobbins_;
};

}  // namespace ei::gui
