// eicalc --optimise: the cheapest designs of the order within its limits,
// as CSV on standard output, and how many candidates failed which limit on
// standard error.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalog/catalogue.h"
#include "dataset/data_set.h"
#include "explore/optimise_limits.h"
#include "explore/optimise_search.h"
#include "explore/optimise_space.h"
#include "sheets/cost_sheet.h"
#include "sheets/design_sheet.h"
#include "sheets/document_settings.h"

namespace ei {

// The flags of --optimise that take a value.
bool isOptimiseFlag(std::string_view flag);

// What the flags ask for; each limit given replaces the order's default.
struct OptimiseRequest {
    OptimiseSpace space;
    std::vector<std::pair<OptimiseLimit, std::optional<double>>> limits;  // none: the limit lifted
    std::optional<bool> regulationOfLoad;
    unsigned jobs = 0;  // 0: every core
};

// The request of the flags' texts; none, with the reason in Chinese on `err`
// (one line: the caller adds the usage), when a text is not one the flag takes.
std::optional<OptimiseRequest> readOptimiseRequest(const std::vector<std::pair<std::string, std::string>>& values,
                                                   std::ostream& err);

// The order's sheets and data set as the run read them.
struct OptimisedOrder {
    const DesignSheet& sheet;
    const CostSheet& cost;
    const DocumentSettings& settings;
    const std::vector<FieldId>& editedPrices;
    const DataSet& dataSet;
    const Catalogue& catalogue;
    std::string date;
};

// Runs the search and writes the rows; the exit status (2 when a price of
// the cost sheet refuses, told on `err`).
int optimiseSheet(const OptimiseRequest& request, const OptimisedOrder& order, std::ostream& out, std::ostream& err);

// The CSV of the rows, header first (UTF-8, RFC 4180, CRLF).
void writeOptimiseCsv(std::ostream& out, const std::vector<OptimiseRow>& rows);

}  // namespace ei
