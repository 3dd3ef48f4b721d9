#include "cost/cost_calculation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "base/number_rules.h"

namespace ei {

namespace {

// A price as typed; a price filled in from the table counts as 0.
double readPrice(const CostSheet& sheet, FieldId field) {
    if (sheet.isFilledIn(field)) return 0;
    const auto value = parseNumber(sheet.text(field));
    if (!value) throw FieldComplaint{field, sheet.text(field), Complaint::NotANumber};
    if (*value < 0) throw FieldComplaint{field, sheet.text(field), Complaint::Negative};
    return *value;
}

// A fixed price: from the price list when the list has it and the user has
// not edited the field (still the fresh sheet's text, or filled in before);
// otherwise as typed.
struct FixedPrice {
    FieldId field;
    std::optional<double> listed;
    double value = 0;
    bool fromList = false;
};

void readFixedPrice(const CostSheet& sheet, std::span<const FieldId> edited, FixedPrice& p) {
    const bool typed = std::find(edited.begin(), edited.end(), p.field) != edited.end();
    const bool untouched =
        sheet.isFilledIn(p.field) || (!typed && sheet.text(p.field) == sheet.fieldSpec(p.field).defaultText);
    if (p.listed && untouched) {
        p.value = *p.listed;
        p.fromList = true;
        return;
    }
    const auto value = parseNumber(sheet.text(p.field));
    if (!value) throw FieldComplaint{p.field, sheet.text(p.field), Complaint::NotANumber};
    if (*value < 0) throw FieldComplaint{p.field, sheet.text(p.field), Complaint::Negative};
    p.value = *value;
}

}  // namespace

CostOutcome computeCost(CostSheet& sheet, const Module1& m, const std::string& date, const Catalogue& catalogue,
                        const PriceList& prices, std::span<const FieldId> edited) {
    // Every price is read before the first write.
    std::array<double, 8> copperPrice{};
    std::array<FixedPrice, 6> fixed = {{{costField("txtG12"), prices.corePerKg},
                                        {costField("txtV3"), prices.clamp},
                                        {costField("txtX12"), prices.leadOut},
                                        {costField("txtY4"), prices.bobbinPrice(m.EI)},
                                        {costField("txtX13"), prices.plasticCase},
                                        {costField("cboX9"), prices.labourFactor}}};
    try {
        for (std::size_t r = 0; r < kCostRows.size(); ++r) copperPrice[r] = readPrice(sheet, kCostRows[r].price);
        for (FixedPrice& p : fixed) readFixedPrice(sheet, edited, p);
    } catch (const FieldComplaint& bad) {
        return {false, bad};
    }
    const double corePrice = fixed[0].value, clampPrice = fixed[1].value, leadPrice = fixed[2].value,
                 bobbinPrice = fixed[3].value, casePrice = fixed[4].value, labourFactor = fixed[5].value;

    // Copper cost of the rows P1, S1, ... up to the first without a wire; a
    // row without a typed price takes the default price of its diameter.
    std::array<std::optional<double>, 8> cost{};
    std::array<bool, 8> defaultPrice{};
    for (std::size_t r = 0; r < kCostRows.size() && m.d[r] != 0; ++r) {
        if (copperPrice[r] == 0) {
            if (const auto price = catalogue.copperPrice(m.d[r])) {
                copperPrice[r] = *price;
                defaultPrice[r] = true;
            }
        }
        cost[r] = Int((m.G[r] * copperPrice[r] * 0.001 + 0.005) * 100) * 0.01;
    }
    double copperCostTotal = 0;
    for (const auto& c : cost) copperCostTotal += c.value_or(0);
    const double coreCost = Int(corePrice * (m.Gc * 100) + 0.5) * 0.01;  // Gc × 100 in single
    // Five hundredths of a yuan are added before cutting to 0.01.
    const double materialCost =
        Int((coreCost + copperCostTotal + leadPrice + casePrice + clampPrice + bobbinPrice) * 100 + 5) * 0.01;
    const double quote = materialCost * (1 + labourFactor);

    // A price so large that a figure overflows stops before anything is
    // written, naming the price of the largest part of the material cost
    // (an overflowing part is the largest), or else the labour factor.
    const auto overflow = [&sheet](FieldId field) {
        return CostOutcome{false, FieldComplaint{field, sheet.text(field), Complaint::CostOverflow}};
    };
    if (!std::isfinite(materialCost)) {
        std::vector<std::pair<double, FieldId>> parts = {{coreCost, costField("txtG12")},
                                                         {leadPrice, costField("txtX12")},
                                                         {casePrice, costField("txtX13")},
                                                         {clampPrice, costField("txtV3")},
                                                         {bobbinPrice, costField("txtY4")}};
        for (std::size_t r = 0; r < kCostRows.size(); ++r) parts.emplace_back(cost[r].value_or(0), kCostRows[r].price);
        const auto largest = std::max_element(parts.begin(), parts.end(), [](const auto& x, const auto& y) {
            return std::fabs(x.first) < std::fabs(y.first);
        });
        return overflow(largest->second);
    }
    if (!std::isfinite(quote)) return overflow(costField("cboX9"));

    // Show the design as Module1 holds it.
    sheet.setText(costField("txtG11"), formatSingle(m.Gc));
    for (std::size_t r = 0; r < kCostRows.size(); ++r) sheet.setText(kCostRows[r].diameter, formatSingle(m.d[r]));
    sheet.setText(costField("txtRO"), date);
    sheet.setText(costField("txtH"), formatSingle(m.H));
    for (const FixedPrice& p : fixed) {
        if (!p.fromList) continue;
        sheet.setText(p.field, formatDouble(p.value));
        sheet.setFilledIn(p.field, true);
    }
    sheet.setText(costField("TxtEI"), formatSingle(m.EI));
    for (std::size_t r = 0; r < kCostRows.size(); ++r) sheet.setText(kCostRows[r].weight, formatSingle(m.G[r]));
    for (std::size_t r = 0; r < kCostRows.size(); ++r) {
        const FieldId price = kCostRows[r].price;
        if (defaultPrice[r]) {
            sheet.setText(price, formatDouble(copperPrice[r]));
            sheet.setFilledIn(price, true);
        } else if (sheet.isFilledIn(price)) {  // no wire now, or none in the table
            sheet.setText(price, "0");
            sheet.setFilledIn(price, false);
        }
    }
    for (std::size_t r = 0; r < kCostRows.size(); ++r) {
        sheet.setText(kCostRows[r].cost, cost[r] ? formatDouble(*cost[r]) : std::string());
    }
    sheet.setText(costField("txtG13"), formatDouble(coreCost));
    sheet.setText(costField("txtQ5"), formatDouble(quote));
    return {};
}

}  // namespace ei
