#include "explore/cost_front.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace ei {

void rankRows(std::vector<OptimiseRow>& rows) {
    std::sort(rows.begin(), rows.end(), [](const OptimiseRow& a, const OptimiseRow& b) {
        return std::tie(a.cost, a.loss, a.index) < std::tie(b.cost, b.loss, b.index);
    });
}

void markFront(std::vector<OptimiseRow>& rows) {
    // Within one cost only the least loss can be on the front, and only when
    // every cheaper row loses more.
    double cheaperLoss = std::numeric_limits<double>::infinity();
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t end = first;
        while (end < rows.size() && rows[end].cost == rows[first].cost) ++end;
        const double least = rows[first].loss;
        for (std::size_t i = first; i < end; ++i) rows[i].front = rows[i].loss == least && least < cheaperLoss;
        cheaperLoss = std::min(cheaperLoss, least);
        first = end;
    }
}

}  // namespace ei
