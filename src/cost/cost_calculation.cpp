#include "cost/cost_calculation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "base/number_rules.h"
#include "cost/apply_pricing.h"
#include "cost/price_list_age.h"
#include "cost/priced_design.h"

namespace ei {

namespace {

// A figure as the cost sheet shows it: its text and the value of that text.
CostFigure singleFigure(float x) {
    ShownNumber shown = showSingle(x);
    return {shown.value, std::move(shown.text)};
}

CostFigure doubleFigure(double x) {
    ShownNumber shown = showDouble(x);
    return {shown.value, std::move(shown.text)};
}

// A price's text as a number of at least 0; otherwise the complaint.
std::optional<FieldComplaint> readNumber(const CostSheet& sheet, FieldId field, double& value) {
    const auto number = parseNumber(sheet.text(field));
    if (!number) return FieldComplaint{field, sheet.text(field), Complaint::NotANumber};
    if (*number < 0) return FieldComplaint{field, sheet.text(field), Complaint::Negative};
    value = *number;
    return std::nullopt;
}

// A copper price as typed; a price filled in from the table counts as 0.
std::optional<FieldComplaint> readCopperPrice(const CostSheet& sheet, FieldId field, double& value) {
    value = 0;
    return sheet.isFilledIn(field) ? std::nullopt : readNumber(sheet, field, value);
}

// A fixed price: from the price list when the list has it and the user has
// not edited the field (still the fresh sheet's text, or filled in before);
// otherwise as typed. `used` is the figure priced with: a listed price's
// own, which its text may show to fewer digits.
struct FixedPrice {
    FieldId field;
    std::optional<double> listed;
    PricedPart* part;
    double used = 0;
};

std::optional<FieldComplaint> readFixedPrice(const CostSheet& sheet, std::span<const FieldId> edited, FixedPrice& p) {
    const bool typed = std::find(edited.begin(), edited.end(), p.field) != edited.end();
    const bool untouched =
        sheet.isFilledIn(p.field) || (!typed && sheet.text(p.field) == sheet.fieldSpec(p.field).defaultText);
    if (p.listed && untouched) {
        *p.part = {doubleFigure(*p.listed), PriceSource::Filled};
        p.used = *p.listed;
        return std::nullopt;
    }
    *p.part = {{0, sheet.text(p.field)}, PriceSource::AsShown};
    auto bad = readNumber(sheet, p.field, p.part->price.value);
    p.used = p.part->price.value;
    return bad;
}

}  // namespace

CostResult quoteDesign(const CostSheet& sheet, const Module1& m, const std::string& date, const Catalogue& catalogue,
                       const PriceList& prices, std::span<const FieldId> edited, const CostFacts& facts) {
    PricedDesign p;
    // Every price is read before anything is computed.
    std::array<double, 8> copperPrice{};
    for (std::size_t r = 0; r < kCostRows.size(); ++r) {
        if (auto bad = readCopperPrice(sheet, kCostRows[r].price, copperPrice[r])) return *bad;
    }
    std::array<FixedPrice, 6> fixed = {{{kCorePricePerKg, prices.corePerKg, &p.corePerKg},
                                        {kClampPrice, prices.clamp, &p.clamp},
                                        {kLeadOutPrice, prices.leadOut, &p.leadOut},
                                        {kBobbinPrice, prices.bobbinPrice(m.EI), &p.bobbin},
                                        {kCasePrice, prices.plasticCase, &p.plasticCase},
                                        {kLabourFactor, prices.labourFactor, &p.labourFactor}}};
    for (FixedPrice& f : fixed) {
        if (auto bad = readFixedPrice(sheet, edited, f)) return *bad;
    }
    const double corePrice = fixed[0].used, clampPrice = fixed[1].used, leadPrice = fixed[2].used,
                 bobbinPrice = fixed[3].used, casePrice = fixed[4].used, labourFactor = fixed[5].used;

    // Copper cost of the rows P1, S1, ... up to the first without a wire; a
    // row without a typed price takes the price of its diameter in its metal's table.
    std::array<std::optional<double>, 8> cost{};
    for (std::size_t r = 0; r < kCostRows.size() && m.d[r] != 0; ++r) {
        if (copperPrice[r] == 0) {
            if (const auto price = catalogue.wirePrice(facts.metal, m.d[r])) {
                copperPrice[r] = *price;
                p.windings[r].priceSource = PriceSource::Filled;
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
        return FieldComplaint{field, sheet.text(field), Complaint::CostOverflow};
    };
    if (!std::isfinite(materialCost)) {
        std::vector<std::pair<double, FieldId>> parts = {{coreCost, kCorePricePerKg},
                                                         {leadPrice, kLeadOutPrice},
                                                         {casePrice, kCasePrice},
                                                         {clampPrice, kClampPrice},
                                                         {bobbinPrice, kBobbinPrice}};
        for (std::size_t r = 0; r < kCostRows.size(); ++r) parts.emplace_back(cost[r].value_or(0), kCostRows[r].price);
        const auto largest = std::max_element(parts.begin(), parts.end(), [](const auto& x, const auto& y) {
            return std::fabs(x.first) < std::fabs(y.first);
        });
        return overflow(largest->second);
    }
    if (!std::isfinite(quote)) return overflow(kLabourFactor);

    // The design as Module1 holds it, the copper prices and costs as the rows show them.
    for (std::size_t r = 0; r < kCostRows.size(); ++r) {
        PricedWinding& row = p.windings[r];
        row.diameter = singleFigure(m.d[r]);
        row.weight = singleFigure(m.G[r]);
        const FieldId price = kCostRows[r].price;
        if (row.priceSource == PriceSource::Filled) {
            row.pricePerKg = doubleFigure(copperPrice[r]);
        } else if (sheet.isFilledIn(price)) {  // no wire now, or none in the table
            row.priceSource = PriceSource::Unfilled;
            row.pricePerKg = {0, "0"};
        } else {
            row.pricePerKg = {copperPrice[r], sheet.text(price)};
        }
        if (cost[r]) row.cost = doubleFigure(*cost[r]);
    }
    p.size = singleFigure(m.EI);
    p.stack = singleFigure(m.H);
    p.coreWeight = singleFigure(m.Gc);
    p.coreTotal = doubleFigure(coreCost);
    p.materialCost = materialCost;
    p.quote = doubleFigure(quote);
    p.date = date;
    p.priceList = priceListDate(prices, catalogue.metalPrices, facts.day);
    return p;
}

CostResult computeCost(CostSheet& sheet, const Module1& module1, const std::string& date, const Catalogue& catalogue,
                       const PriceList& prices, std::span<const FieldId> edited, const CostFacts& facts) {
    CostResult result = quoteDesign(sheet, module1, date, catalogue, prices, edited, facts);
    if (const auto* priced = std::get_if<PricedDesign>(&result)) applyPricing(*priced, sheet);
    return result;
}

}  // namespace ei
