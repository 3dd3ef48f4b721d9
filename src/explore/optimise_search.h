// The cost optimiser: every candidate of the space pressed as 计算 presses
// it and priced as the cost sheet's 计算 prices it, on copies of the order's
// sheets; the feasible ones ranked by the unit quote with their cost–loss
// front. Workers share the candidates; the result is the same for any
// number of them. No candidate keeps its sheet or its listing.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "catalog/catalogue.h"
#include "dataset/data_set.h"
#include "design/press_result.h"
#include "explore/cost_front.h"
#include "explore/optimise_limits.h"
#include "explore/optimise_space.h"
#include "sheets/cost_sheet.h"
#include "sheets/design_sheet.h"
#include "sheets/document_settings.h"
#include "sheets/field_complaint.h"
#include "sheets/module1.h"

namespace ei {

// What a search reads of the order; it must stay as it is while the search runs.
struct OptimiseOrder {
    const DesignSheet& sheet;
    const Module1& module1;
    const CostSheet& cost;
    const Catalogue& catalogue;
    const PriceList& prices;
    std::vector<FieldId> editedPrices;  // typed by the user: the list does not fill them
    DocumentSettings settings;          // of the winding card's layer check
    bool keepDiameters = false;         // 保留线径: the diameters on the sheet stay
    std::string date;                   // the long date a finished design writes
};

struct OptimiseCounts {
    std::size_t tried = 0;
    std::size_t feasible = 0;
    // How many failed each limit; a press that does not end 能绕下 counts
    // only as failing the verdict.
    std::array<std::size_t, kOptimiseLimitCount> failed{};
};

struct OptimiseResult {
    std::vector<OptimiseRow> rows;  // cheapest first
    OptimiseCounts counts;
    // A price of the cost sheet that refuses (the first candidate's to meet it): no rows then.
    std::optional<FieldComplaint> refused;
    bool cancelled = false;  // no rows then
};

// Told by the workers as they go; `cancel` ends the search early.
struct OptimiseControl {
    std::atomic<std::size_t> total{0};  // candidates of the space, set as the search starts
    std::atomic<std::size_t> done{0};
    std::atomic<bool> cancel{false};
};

// The order's sheet with a candidate typed: the twelve fields of 清零 at 0
// (the diameters kept with `keepDiameters`), then size, stack, B, metal, shape.
void typeCandidate(DesignSheet& sheet, const Candidate& candidate, bool keepDiameters);
// The answer a candidate gives to a question of its press: the section for
// 王字, the size the press offers for a bobbin size; empty (cancelled) otherwise.
std::string answerCandidate(const PressQuestion& question, const Candidate& candidate);

// `jobs` workers (0: one for each core of the machine).
OptimiseResult optimiseOrder(const OptimiseOrder& order, const OptimiseSpace& space, const OptimiseLimits& limits,
                             unsigned jobs = 0, OptimiseControl* control = nullptr);

}  // namespace ei
