// The wire metals of a data set and the prices of CCA and aluminium by bare
// diameter (a metal without rows is priced with the copper table).
#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "dataset/data_set.h"
#include "ui/factory_data/price_rows_model.h"
#include "ui/factory_data/wire_metals_model.h"

namespace ei::gui {

class WireMetalsPanel : public QWidget {
    Q_OBJECT

public:
    explicit WireMetalsPanel(QWidget* parent = nullptr);

    void setTables(const std::vector<WireMetal>& metals, const std::vector<MetalPriceRow>& prices);
    // As they stand; with a fault, the values that passed.
    std::vector<WireMetal> metals() const { return metals_.metals(); }
    std::vector<MetalPriceRow> prices() const;
    // The first cell that blocks saving, said in Chinese.
    std::optional<QString> firstFault() const;

    WireMetalsModel& metalTable() { return metals_; }
    // The price rows of CCA (opt15) or aluminium (opt16).
    PriceRowsModel& pricesOf(WireMaterial material) { return material == WireMaterial::Aluminium ? aluminium_ : cca_; }
    const PriceRowsModel& pricesOf(WireMaterial material) const {
        return material == WireMaterial::Aluminium ? aluminium_ : cca_;
    }

signals:
    void edited();

private:
    WireMetalsModel metals_;
    PriceRowsModel cca_;
    PriceRowsModel aluminium_;
};

}  // namespace ei::gui
