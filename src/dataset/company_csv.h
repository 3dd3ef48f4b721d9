// The data set's company.csv: one row, the factory's letterhead, VAT rate
// [%] and terms. A set without the file has 出厂资料's row.
#pragma once

#include <iterator>
#include <string>
#include <string_view>

#include "dataset/data_set.h"
#include "dataset/data_set_csv.h"

namespace ei {

inline constexpr std::string_view kCompanyFile = "company.csv";
inline constexpr std::string_view kCompanyColumns[] = {"name",     "address",        "telephone",
                                                       "vat_rate", "delivery_terms", "payment_terms"};

void readCompany(const DataSetFiles& files, DataSet& set, const NewDataSetRules* rules);
std::string companyText(const DataSet& set);

}  // namespace ei
