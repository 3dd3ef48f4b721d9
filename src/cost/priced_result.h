// What one compute of the cost sheet returns: every figure it shows, each
// with the text the sheet shows it in, and the quote. Nothing of it has
// reached the sheet yet; apply_pricing.h puts it there.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "sheets/field_complaint.h"

namespace ei {

// A figure as the cost sheet shows it: its text and the number the text reads as.
struct CostFigure {
    double value = 0;
    std::string text;
};

// Where a price the compute used comes from, and so what it does to its field.
enum class PriceSource : std::uint8_t {
    AsShown,   // typed (or filled in before and not listed now): the field stays
    Filled,    // from the copper table or the price list: written and marked filled in
    Unfilled,  // filled in before, now none in the table: "0", typed
};

// One winding row: Module1's wire and weight, the copper price and cost.
struct PricedWinding {
    CostFigure diameter;    // bare [mm]
    CostFigure weight;      // [g]
    CostFigure pricePerKg;  // [元/Kg]
    PriceSource priceSource = PriceSource::AsShown;
    std::optional<CostFigure> cost;  // [元]; none from the first row without a wire
};

// A fixed price of the sheet: core per kg, bobbin, clamp, lead-out, case, labour factor.
struct PricedPart {
    CostFigure price;
    PriceSource source = PriceSource::AsShown;  // AsShown or Filled
};

// The price list a compute priced with: its date and its age at the compute.
struct PriceListDate {
    std::string validFrom;       // empty: the list gives none
    bool factoryList = false;    // 出厂资料's own list, which has no date
    std::optional<int> ageDays;  // from validFrom to the compute's day; none when either is no date
};

struct PricedDesign {
    std::array<PricedWinding, 8> windings;           // P1, S1 … S7
    CostFigure size;                                 // EI
    CostFigure stack;                                // H [mm]
    CostFigure coreWeight;                           // [Kg]
    PricedPart corePerKg;                            // [元/Kg]
    CostFigure coreTotal;                            // [元]
    PricedPart bobbin, clamp, leadOut, plasticCase;  // [元]
    PricedPart labourFactor;
    double materialCost = 0;                 // not shown [元]
    CostFigure quote;                        // [元]
    std::string date;                        // of the compute
    std::optional<PriceListDate> priceList;  // none for a quote read back from a file
};

// A compute that priced, or the price that stopped it before anything was written.
using CostResult = std::variant<PricedDesign, FieldComplaint>;

}  // namespace ei
