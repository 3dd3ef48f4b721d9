#include "cost/apply_pricing.h"

namespace ei {

namespace {

void fillIn(CostSheet& sheet, FieldId field, const CostFigure& price) {
    sheet.setText(field, price.text);
    sheet.setFilledIn(field, true);
}

}  // namespace

void applyPricing(const PricedDesign& priced, CostSheet& sheet) {
    const auto& rows = priced.windings;
    sheet.setText(kCostCoreWeight, priced.coreWeight.text);
    for (std::size_t r = 0; r < kCostRows.size(); ++r) sheet.setText(kCostRows[r].diameter, rows[r].diameter.text);
    sheet.setText(kCostDate, priced.date);
    sheet.setText(kCostStackHeight, priced.stack.text);
    for (const PricedPartField& p : kPricedParts) {
        const PricedPart& part = priced.*p.part;
        if (part.source == PriceSource::Filled) fillIn(sheet, p.field, part.price);
    }
    sheet.setText(kCostCoreSize, priced.size.text);
    for (std::size_t r = 0; r < kCostRows.size(); ++r) sheet.setText(kCostRows[r].weight, rows[r].weight.text);
    for (std::size_t r = 0; r < kCostRows.size(); ++r) {
        const FieldId price = kCostRows[r].price;
        if (rows[r].priceSource == PriceSource::Filled) {
            fillIn(sheet, price, rows[r].pricePerKg);
        } else if (rows[r].priceSource == PriceSource::Unfilled) {
            sheet.setText(price, rows[r].pricePerKg.text);
            sheet.setFilledIn(price, false);
        }
    }
    for (std::size_t r = 0; r < kCostRows.size(); ++r)
        sheet.setText(kCostRows[r].cost, rows[r].cost ? rows[r].cost->text : std::string());
    sheet.setText(kCoreCost, priced.coreTotal.text);
    sheet.setText(kQuote, priced.quote.text);
}

}  // namespace ei
