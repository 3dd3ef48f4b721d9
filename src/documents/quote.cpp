#include "documents/quote.h"

#include "base/number_rules.h"
#include "cost/priced_design.h"
#include "documents/document_text.h"

namespace ei {

namespace {

std::string labelOf(FieldId field) { return std::string(kCostFields[field].label); }

// The parts beside the copper, in the order of the cost sheet's sum.
struct PartRow {
    FieldId field;
    const CostFigure& amount;
};

}  // namespace

Quote quoteOf(const std::optional<PricedDesign>& priced, const std::string& quantityText, const Module1& module1,
              const DocumentSettings& settings) {
    Quote q;
    q.priced = priced.has_value();
    q.earlierDesign = quoteForEarlierDesign(priced, module1);
    q.validityDays = settings.validityDays;
    q.quantityText = quantityText;
    if (const auto n = parseNumber(q.quantityText); n && *n > 0) q.quantity = n;
    if (!priced) return q;
    const PricedDesign& p = *priced;
    q.date = p.date;
    q.priceList = p.priceList;
    double rows = 0;
    for (std::size_t r = 0; r < kCostRows.size(); ++r) {
        if (const auto& cost = p.windings[r].cost) {
            q.rows.push_back({labelOf(kCostRows[r].cost), cost->text});
            rows += cost->value;
        }
    }
    const PartRow parts[] = {{kCoreCost, p.coreTotal},
                             {kBobbinPrice, p.bobbin.price},
                             {kClampPrice, p.clamp.price},
                             {kLeadOutPrice, p.leadOut.price},
                             {kCasePrice, p.plasticCase.price}};
    for (const PartRow& part : parts) {
        q.rows.push_back({labelOf(part.field), part.amount.text});
        rows += part.amount.value;
    }
    // The figures as the cost sheet shows them, so that the total is the
    // unit quote shown times the quantity.
    q.labourFactor = p.labourFactor.price.value;
    q.unitQuote = p.quote.value;
    q.materialCost = q.unitQuote / (1 + q.labourFactor);
    // What the cost rule adds: five fen, then the sum cut to whole fen.
    q.rounding = roundedTo(q.materialCost, 2) - rows;
    if (q.quantity) q.total = q.unitQuote * *q.quantity;
    return q;
}

}  // namespace ei
