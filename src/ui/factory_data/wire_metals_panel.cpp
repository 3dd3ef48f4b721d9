#include "ui/factory_data/wire_metals_panel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "dataset/data_set_columns.h"
#include "dataset/wire_metal_tables.h"
#include "ui/factory_data/checked_cell_delegate.h"
#include "ui/factory_data/price_list_panel.h"
#include "words/data_set_words.h"

namespace ei::gui {

namespace {

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// The two metals priced by their own rows, in the order of the options.
struct PricedMetal {
    WireMaterial material;
    const char* objectName;
};
constexpr PricedMetal kPricedMetals[] = {{WireMaterial::CopperCladAluminium, "ccaPrices"},
                                         {WireMaterial::Aluminium, "aluminiumPrices"}};

std::string_view optionOf(WireMaterial material) {
    for (const WireMaterialRow& row : kWireMaterials) {
        if (row.material == material) return row.option;
    }
    return {};
}

QString nameOf(WireMaterial material) {
    for (const WireMaterialRow& row : kWireMaterials) {
        if (row.material == material) return qs(row.name);
    }
    return {};
}

}  // namespace

WireMetalsPanel::WireMetalsPanel(QWidget* parent)
    : QWidget(parent), cca_(kCopperColumns, false, this), aluminium_(kCopperColumns, false, this) {
    auto* table = new QTableView(this);
    table->setObjectName(QStringLiteral("wireMetals"));
    table->setModel(&metals_);
    table->setItemDelegate(new CheckedCellDelegate(
        [this](const QModelIndex& index, const QString& text) { return metals_.reasonFor(index, text); }, -1, {},
        table));
    table->horizontalHeader()->setStretchLastSection(true);
    auto* prices = new QHBoxLayout;
    for (const PricedMetal& metal : kPricedMetals) {
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(nameOf(metal.material) + QStringLiteral("单价（无行时按铜价）"), this));
        column->addWidget(priceRowsBox(pricesOf(metal.material), QString::fromLatin1(metal.objectName), this), 1);
        prices->addLayout(column);
        connect(&pricesOf(metal.material), &PriceRowsModel::edited, this, &WireMetalsPanel::edited);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addLayout(prices, 1);
    connect(&metals_, &WireMetalsModel::edited, this, &WireMetalsPanel::edited);
}

void WireMetalsPanel::setTables(const std::vector<WireMetal>& metals, const std::vector<MetalPriceRow>& prices) {
    metals_.setMetals(metals);
    for (const PricedMetal& metal : kPricedMetals) {
        std::vector<PriceRowsModel::Pair> rows;
        for (const MetalPriceRow& row : prices) {
            if (row.metal == optionOf(metal.material)) rows.emplace_back(row.above, row.price);
        }
        pricesOf(metal.material).setRows(std::move(rows));
    }
}

std::vector<MetalPriceRow> WireMetalsPanel::prices() const {
    std::vector<MetalPriceRow> rows;
    for (const PricedMetal& metal : kPricedMetals) {
        for (const auto& [above, price] : pricesOf(metal.material).rows())
            rows.push_back({optionOf(metal.material), above, price});
    }
    return rows;
}

std::optional<QString> WireMetalsPanel::firstFault() const {
    if (const auto cell = metals_.firstFault()) {
        const std::string_view column = kWireMetalColumns[static_cast<std::size_t>(cell->column) + 1];
        return QStringLiteral("导线 %1 %2：%3")
            .arg(metals_.headerData(cell->row, Qt::Vertical, Qt::DisplayRole).toString(),
                 QString::fromStdString(dataSetColumnCaption(column)), cell->reason);
    }
    for (const PricedMetal& metal : kPricedMetals) {
        if (const auto cell = pricesOf(metal.material).firstFault()) {
            return QStringLiteral("%1单价 第 %2 行 %3：%4")
                .arg(nameOf(metal.material))
                .arg(cell->row + 1)
                .arg(QString::fromStdString(dataSetColumnCaption(kCopperColumns[cell->column])), cell->reason);
        }
    }
    return std::nullopt;
}

}  // namespace ei::gui
