// The price list of a data set: its date, note and single prices (any may
// be left empty), copper by bare diameter and bobbin price by core size.
#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "dataset/data_set.h"
#include "ui/factory_data/price_rows_model.h"

class QLineEdit;
class QTableView;

namespace ei::gui {

class PriceListPanel : public QWidget {
    Q_OBJECT

public:
    explicit PriceListPanel(QWidget* parent = nullptr);

    void setPrices(const PriceList& prices);
    // The prices as they stand; with a fault, the values that passed.
    PriceList prices() const;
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
