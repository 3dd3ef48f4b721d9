#include "cost/apply_pricing.h"

namespace ei {

namespace {

constexpr FieldId kCoreWeight = costField("txtG11");
constexpr FieldId kDate = costField("txtRO");
constexpr FieldId kStack = costField("txtH");
constexpr FieldId kSize = costField("TxtEI");
constexpr FieldId kCoreTotal = costField("txtG13");
constexpr FieldId kQuote = costField("txtQ5");

// The fixed prices, in the order the compute fills them in.
struct PartField {
    PricedPart PricedDesign::*part;
    FieldId field;
};

// clang-format off
constexpr PartField kPartFields[] = {
    {&PricedDesign::corePerKg,    costField("txtG12")},
    {&PricedDesign::clamp,        costField("txtV3")},
    {&PricedDesign::leadOut,      costField("txtX12")},
    {&PricedDesign::bobbin,       costField("txtY4")},
    {&PricedDesign::plasticCase,  costField("txtX13")},
    {&PricedDesign::labourFactor, costField("cboX9")},
};
// clang-format on

void fillIn(CostSheet& sheet, FieldId field, const CostFigure& price) {
    sheet.setText(field, price.text);
    sheet.setFilledIn(field, true);
}

}  // namespace

void applyPricing(const PricedDesign& priced, CostSheet& sheet) {
    const auto& rows = priced.windings;
    sheet.setText(kCoreWeight, priced.coreWeight.text);
    for (std::size_t r = 0; r < kCostRows.size(); ++r) sheet.setText(kCostRows[r].diameter, rows[r].diameter.text);
    sheet.setText(kDate, priced.date);
    sheet.setText(kStack, priced.stack.text);
    for (const PartField& p : kPartFields) {
        const PricedPart& part = priced.*p.part;
        if (part.source == PriceSource::Filled) fillIn(sheet, p.field, part.price);
    }
    sheet.setText(kSize, priced.size.text);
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
    sheet.setText(kCoreTotal, priced.coreTotal.text);
    sheet.setText(kQuote, priced.quote.text);
}

}  // namespace ei
