#include "documents/quote.h"

#include "base/number_rules.h"
#include "cost/priced_design.h"
#include "documents/document_text.h"

namespace ei {

namespace {

// The parts beside the copper, in the order of the cost sheet's sum.
constexpr FieldId kPartCosts[] = {costField("txtG13"), costField("txtY4"), costField("txtV3"), costField("txtX12"),
                                  costField("txtX13")};

}  // namespace

Quote quoteOf(const CostSheet& cost, const DesignSheet& design, const Module1& module1,
              const DocumentSettings& settings) {
    Quote q;
    q.priced = hasQuote(cost);
    q.earlierDesign = quoteForEarlierDesign(cost, module1);
    q.date = cost.text(costField("txtRO"));
    q.validityDays = settings.validityDays;
    q.quantityText = design.text(kQuantity);
    if (const auto n = parseNumber(q.quantityText); n && *n > 0) q.quantity = n;
    if (!q.priced) return q;
    for (const CostRowFields& row : kCostRows) {
        if (!cost.text(row.cost).empty())
            q.rows.push_back({std::string(cost.fieldSpec(row.cost).label), cost.text(row.cost)});
    }
    for (FieldId part : kPartCosts) q.rows.push_back({std::string(cost.fieldSpec(part).label), cost.text(part)});
    q.labourFactor = parseNumber(cost.text(costField("cboX9"))).value_or(0);
    q.unitQuote = parseNumber(cost.text(costField("txtQ5"))).value_or(0);
    q.materialCost = q.unitQuote / (1 + q.labourFactor);
    // What the cost rule adds: five fen, then the sum cut to whole fen.
    double rows = 0;
    for (const QuoteRow& row : q.rows) rows += parseNumber(row.amount).value_or(0);
    q.rounding = roundedTo(q.materialCost, 2) - rows;
    if (q.quantity) q.total = q.unitQuote * *q.quantity;
    return q;
}

}  // namespace ei
