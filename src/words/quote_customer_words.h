// The words of the customer's quote (报价单): its letterhead, the product,
// the prices without and with VAT, the totals in figures and in capitals,
// the terms; the page lays them out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "documents/quote_customer.h"
#include "words/language.h"

namespace ei {

struct CustomerQuoteText {
    std::vector<std::string> letterhead;  // the factory's name, then address and telephone
    std::vector<std::string> notes;       // a quote for an earlier design, or none priced (red)
    std::vector<std::string> product;     // the customer, the product, its part number
    std::vector<std::string> price;       // units, quantity, total, capitals
    std::vector<std::string> terms;       // delivery, payment, validity, date
};

// 报价单
std::string_view customerQuoteTitle(Language language = Language::Chinese);

CustomerQuoteText customerQuoteText(const CustomerQuote& quote, Language language = Language::Chinese);

}  // namespace ei
