// The data set's enamel grades (enamel_grades.csv), its design rules
// (design_rules.csv) and a new order's texts (new_order.csv): their files,
// read row by row and written back. A set without one of these files takes
// 出厂资料's table; the checks of a file apply when it is there.
#pragma once

#include <iterator>
#include <string>
#include <string_view>

#include "dataset/data_set.h"
#include "dataset/data_set_csv.h"

namespace ei {

inline constexpr std::string_view kEnamelGradesFile = "enamel_grades.csv";
inline constexpr std::string_view kDesignRulesFile = "design_rules.csv";
inline constexpr std::string_view kNewOrderFile = "new_order.csv";

inline constexpr std::string_view kEnamelGradeColumns[] = {"grade", "bare_diameter", "overall_diameter"};
inline constexpr std::string_view kDesignRuleColumns[] = {"key", "value"};
inline constexpr std::string_view kNewOrderColumns[] = {"customer", "contact",    "telephone",    "fax",
                                                        "quantity", "order_date", "delivery_date"};

// The texts of a new order in the order of kNewOrderColumns.
inline constexpr std::string NewOrderTexts::*kNewOrderTexts[] = {
    &NewOrderTexts::customer, &NewOrderTexts::contact,   &NewOrderTexts::telephone,    &NewOrderTexts::fax,
    &NewOrderTexts::quantity, &NewOrderTexts::orderDate, &NewOrderTexts::deliveryDate,
};
static_assert(std::size(kNewOrderTexts) == std::size(kNewOrderColumns));

// Each sets its part of `set`: from the file, or 出厂资料's without it.
void readEnamelGrades(const DataSetFiles& files, DataSet& set, const NewDataSetRules* rules);
void readDesignRules(const DataSetFiles& files, DataSet& set, const NewDataSetRules* rules);
void readNewOrder(const DataSetFiles& files, DataSet& set, const NewDataSetRules* rules);

std::string enamelGradesText(const DataSet& set);
std::string designRulesText(const DataSet& set);
std::string newOrderText(const DataSet& set);

}  // namespace ei
