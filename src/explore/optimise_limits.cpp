#include "explore/optimise_limits.h"

#include "base/number_rules.h"

namespace ei {

bool OptimiseLimits::inForce(OptimiseLimit limit) const {
    switch (limit) {
        case OptimiseLimit::Fit:
            return true;
        case OptimiseLimit::Rise:
            return rise.has_value();
        case OptimiseLimit::Regulation:
            return regulation.has_value();
        case OptimiseLimit::Efficiency:
            return efficiency.has_value();
        case OptimiseLimit::NoLoad:
            return noLoad.has_value();
        case OptimiseLimit::Weight:
            return weight.has_value();
        case OptimiseLimit::Layers:
            return layers;
        case OptimiseLimit::Count:
            break;
    }
    return false;
}

OptimiseLimits defaultLimits(const DesignSheet& sheet, const DocumentSettings& settings) {
    OptimiseLimits limits;
    limits.rise = kInsulationClasses[settings.insulationClass].temperature - settings.ambient;
    limits.regulation = parseNumber(sheet.text(kAssumedRegulation));
    return limits;
}

std::optional<OptimiseLimit> limitNamed(std::string_view name) {
    for (std::size_t i = 0; i < kOptimiseLimitCount; ++i) {
        if (kOptimiseLimitNames[i] == name) return static_cast<OptimiseLimit>(i);
    }
    return std::nullopt;
}

}  // namespace ei
