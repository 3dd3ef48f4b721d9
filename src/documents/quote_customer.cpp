#include "documents/quote_customer.h"

#include "base/money_rules.h"
#include "base/number_rules.h"
#include "cost/priced_design.h"

namespace ei {

CustomerQuote customerQuoteOf(const std::optional<PricedDesign>& priced, const FinishedPress& press,
                              const Module1& module1, const DocumentSettings& settings, const CompanyTexts& company) {
    const PressFigures& f = press.figures;
    CustomerQuote q;
    q.priced = priced.has_value();
    q.earlierDesign = quoteForEarlierDesign(priced, module1);
    q.company = company;
    q.customer = f.inputs.notes.customer;
    q.inputVoltage = f.inputs.U1.value;
    q.frequency = f.inputs.F.value;
    for (std::size_t k = 1; k <= f.inputs.secondariesInUse; ++k)
        q.outputs.push_back({k, f.inputs.U[k - 1].value, f.inputs.I[k - 1].value});
    q.outputPower = f.inputs.P2;
    q.coreSize = press.module1.EI;
    q.stackHeight = press.module1.H;
    q.partNumber = settings.partNumber;
    q.customerPartNumber = settings.customerPartNumber;
    q.quantityText = f.inputs.notes.quantity;
    q.validityDays = settings.validityDays;
    if (!priced) return q;
    q.date = priced->date;
    q.unitPrice = priced->quote.text;
    // On the digits as shown and typed, so that a half fen rounds up as it reads.
    const auto unit = readDecimal(q.unitPrice);
    const auto rate = readDecimal(formatDouble(company.vatRate));
    if (unit && rate) q.unitWithVat = roundedFen(withPercent(*unit, *rate));
    const auto quantity = readDecimal(q.quantityText);
    if (q.unitWithVat && quantity && quantity->digits > 0) {
        q.totalWithVat = roundedFen(timesDecimal({*q.unitWithVat, 2}, *quantity));
        if (q.totalWithVat) q.totalInCapitals = capitalAmount(*q.totalWithVat);
    }
    return q;
}

}  // namespace ei
