// The design sheet 新建 starts from: the sheet's own texts, its head filled
// with the data set's texts for a new order.
#pragma once

#include <chrono>

#include "dataset/new_order.h"
#include "sheets/design_sheet.h"

namespace ei {

// The sheet of a new order made on `today`.
DesignSheet newOrderSheet(const NewOrderTexts& texts, std::chrono::year_month_day today);

}  // namespace ei
