// The limits a candidate of the cost optimiser must keep: the verdict
// 能绕下 always; the temperature rise and the regulation by default; the
// efficiency, no-load current, total weight and the winding card's layer
// check when asked for.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "sheets/design_sheet.h"
#include "sheets/document_settings.h"

namespace ei {

enum class OptimiseLimit : std::size_t { Fit, Rise, Regulation, Efficiency, NoLoad, Weight, Layers, Count };
inline constexpr std::size_t kOptimiseLimitCount = static_cast<std::size_t>(OptimiseLimit::Count);

// clang-format off
// Each limit's name on the command line and in the counts (failed-NAME).
inline constexpr std::array<std::string_view, kOptimiseLimitCount> kOptimiseLimitNames = {
    "fit", "rise", "regulation", "efficiency", "noload", "weight", "layers",
};
// clang-format on

struct OptimiseLimits {
    std::optional<double> rise;        // at most [K]
    std::optional<double> regulation;  // the largest of the outputs in use at most [%]
    bool regulationOfLoad = false;     // regulation as (U0 − U)/U, else the sheet's (U0 − U)/U0
    std::optional<double> efficiency;  // at least [%]
    std::optional<double> noLoad;      // no-load current at most [mA]
    std::optional<double> weight;      // core and copper at most [g]
    bool layers = false;               // the winding card lays every section within its build limit

    // Whether the limit is checked at all (the verdict always is).
    bool inForce(OptimiseLimit limit) const;
};

// The limits an order starts with: the rise its insulation class allows
// above its ambient, the regulation typed in 调整率; the others off.
OptimiseLimits defaultLimits(const DesignSheet& sheet, const DocumentSettings& settings);

std::optional<OptimiseLimit> limitNamed(std::string_view name);

}  // namespace ei
