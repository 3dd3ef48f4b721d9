#include "cost/priced_design.h"

#include "base/number_rules.h"

namespace ei {

bool hasQuote(const CostSheet& sheet) { return !sheet.text(costField("txtRO")).empty(); }

bool pricesDesign(const CostSheet& sheet, const Module1& m) {
    const auto shows = [&sheet](FieldId id, float value) { return sheet.text(id) == formatSingle(value); };
    bool same = shows(costField("txtG11"), m.Gc) && shows(costField("txtH"), m.H) && shows(costField("TxtEI"), m.EI);
    for (std::size_t r = 0; r < kCostRows.size(); ++r)
        same = same && shows(kCostRows[r].diameter, m.d[r]) && shows(kCostRows[r].weight, m.G[r]);
    return same;
}

bool quoteForEarlierDesign(const CostSheet& sheet, const Module1& m) {
    return hasQuote(sheet) && !pricesDesign(sheet, m);
}

}  // namespace ei
