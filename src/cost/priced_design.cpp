#include "cost/priced_design.h"

#include <utility>

#include "base/number_rules.h"
#include "cost/apply_pricing.h"

namespace ei {

CostFigure shownFigure(std::string text) {
    const double value = parseNumber(text).value_or(0);
    return {value, std::move(text)};
}

std::optional<PricedDesign> savedPricing(const CostSheet& sheet) {
    if (sheet.text(kCostDate).empty()) return std::nullopt;
    const auto figure = [&sheet](FieldId field) { return shownFigure(sheet.text(field)); };
    PricedDesign p;
    for (std::size_t r = 0; r < kCostRows.size(); ++r) {
        PricedWinding& row = p.windings[r];
        row.diameter = figure(kCostRows[r].diameter);
        row.weight = figure(kCostRows[r].weight);
        row.pricePerKg = figure(kCostRows[r].price);
        if (sheet.isFilledIn(kCostRows[r].price)) row.priceSource = PriceSource::Filled;
        if (!sheet.text(kCostRows[r].cost).empty()) row.cost = figure(kCostRows[r].cost);
    }
    for (const PricedPartField& f : kPricedParts) {
        p.*f.part = {figure(f.field), sheet.isFilledIn(f.field) ? PriceSource::Filled : PriceSource::AsShown};
    }
    p.size = figure(kCostCoreSize);
    p.stack = figure(kCostStackHeight);
    p.coreWeight = figure(kCostCoreWeight);
    p.coreTotal = figure(kCoreCost);
    p.quote = figure(kQuote);
    p.materialCost = p.quote.value / (1 + p.labourFactor.price.value);
    p.date = sheet.text(kCostDate);
    return p;
}

bool pricesDesign(const PricedDesign& p, const Module1& m) {
    const auto shows = [](const CostFigure& figure, float value) { return figure.text == formatSingle(value); };
    bool same = shows(p.coreWeight, m.Gc) && shows(p.stack, m.H) && shows(p.size, m.EI);
    for (std::size_t r = 0; r < kCostRows.size(); ++r)
        same = same && shows(p.windings[r].diameter, m.d[r]) && shows(p.windings[r].weight, m.G[r]);
    return same;
}

bool quoteForEarlierDesign(const std::optional<PricedDesign>& priced, const Module1& m) {
    return priced && !pricesDesign(*priced, m);
}

}  // namespace ei
