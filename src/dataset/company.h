// The factory as its customer's quote names it: the letterhead, the VAT rate
// the price is quoted with, the terms of delivery and payment.
#pragma once

#include <string>

namespace ei {

struct CompanyTexts {
    std::string name;
    std::string address;
    std::string telephone;
    double vatRate = 13;  // [%] of the price without VAT
    std::string deliveryTerms;
    std::string paymentTerms;

    bool operator==(const CompanyTexts&) const = default;
};

// 出厂资料's: a placeholder to be filled with the factory's own, VAT 13 %.
CompanyTexts factoryCompany();

// The highest VAT rate a data set may give [%].
inline constexpr double kHighestVatRate = 100;

}  // namespace ei
