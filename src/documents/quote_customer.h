// The quote for the customer (报价单): the factory's letterhead, the
// customer, the product by its ratings, core and part number, the unit price
// without and with VAT, the quantity, the total with VAT in figures and in
// capitals, the terms and the validity. Of the priced result and the press it
// priced; the internal rows and the labour factor stay on 报价核算 (quote.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cost/priced_result.h"
#include "dataset/company.h"
#include "design/press_result.h"
#include "sheets/document_settings.h"
#include "sheets/module1.h"

namespace ei {

struct QuotedOutput {
    std::size_t winding = 0;  // k of Sk
    double voltage = 0;       // [V]
    double current = 0;       // [A]
};

struct CustomerQuote {
    bool priced = false;
    bool earlierDesign = false;  // the cost sheet priced an earlier design
    CompanyTexts company;
    std::string customer;  // 定货单位 at the press
    // The product.
    double inputVoltage = 0;  // [V]
    double frequency = 0;     // [Hz]
    std::vector<QuotedOutput> outputs;
    double outputPower = 0;          // [VA]
    double coreSize = 0;             // EI [mm]
    double stackHeight = 0;          // [mm]
    std::string partNumber;          // 本厂料号; empty: not printed
    std::string customerPartNumber;  // 客户料号; empty: not printed
    // The price.
    std::string unitPrice;                       // txtQ5 as the cost sheet shows it [元], without VAT
    std::optional<std::int64_t> unitWithVat;     // [fen]; none when txtQ5 is no plain decimal
    std::string quantityText;                    // Text21 at the press
    std::optional<std::int64_t> totalWithVat;    // [fen]; none without a positive quantity
    std::optional<std::string> totalInCapitals;  // 大写金额; none beyond its range
    std::string date;                            // of the cost compute
    double validityDays = 0;
};

// The quote of `priced` for the design of `press`, which ended "能绕下";
// `module1` tells whether the priced design is still the press's.
CustomerQuote customerQuoteOf(const std::optional<PricedDesign>& priced, const FinishedPress& press,
                              const Module1& module1, const DocumentSettings& settings, const CompanyTexts& company);

}  // namespace ei
