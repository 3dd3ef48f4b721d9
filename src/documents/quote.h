// The quote (报价单) for the buyer: the cost sheet's rows and the rounding
// that makes them add up to the material cost, the labour factor behind the
// unit quote, the order's quantity and the total, the date, the validity,
// and whether it priced an earlier design.
// The words layer makes its text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cost/priced_result.h"
#include "sheets/design_sheet.h"
#include "sheets/document_settings.h"
#include "sheets/module1.h"

namespace ei {

struct QuoteRow {
    std::string label;   // as the cost sheet names the field
    std::string amount;  // [元], as the cost sheet shows it
};

struct Quote {
    bool priced = false;  // the cost sheet priced a design
    std::vector<QuoteRow> rows;
    double materialCost = 0;  // unit quote / (1 + labour factor) [元]
    double rounding = 0;      // material cost less the rows' sum: the cost rule's rounding [元]
    double labourFactor = 0;
    double unitQuote = 0;            // [元]
    std::string quantityText;        // Text21 as typed
    std::optional<double> quantity;  // when a positive number
    std::optional<double> total;     // unit quote × quantity [元]
    std::string date;                // of the cost compute
    double validityDays = 0;
    bool earlierDesign = false;
    std::optional<PriceListDate> priceList;  // of the compute; none for a quote read back from a file
};

// The places the rounding is shown with: enough for a price typed finer
// than a fen, so that the rows and it add up to the material cost.
inline constexpr int kRoundingPlaces = 6;

// The quote of `priced` (none: the cost sheet has not priced a design), for
// `quantityText` (数量 as the press read it), whose last press left `module1`.
Quote quoteOf(const std::optional<PricedDesign>& priced, const std::string& quantityText, const Module1& module1,
              const DocumentSettings& settings);

}  // namespace ei
