// Advice beside the verdict: what makes a design that fits (能绕下) unfit
// for use although the sheet's rules let it pass. A regulation above the one
// typed in 调整率, ambient + rise above the insulation class, a flux density
// beyond the last step of the core's curves. The verdict and the stops stay
// the sheet's; the words layer makes the lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "design/press_result.h"
#include "sheets/document_settings.h"

namespace ei {

enum class AdviceKind : std::uint8_t {
    Regulation,        // an output's regulation above 调整率
    ClassTemperature,  // ambient + rise above the insulation class
    FluxDensity,       // B beyond the curves
};

struct Advice {
    AdviceKind kind = AdviceKind::Regulation;
    std::size_t winding = 0;  // k of Sk (Regulation)
    // Regulation: (U0 − U)/U0 [%]; ClassTemperature: ambient + rise [°C]; FluxDensity: B [T].
    double figure = 0;
    // Regulation: 调整率 [%]; ClassTemperature: the class's temperature [°C];
    // FluxDensity: where the last step of the curves starts [T].
    double limit = 0;
    double regulationOfLoad = 0;   // Regulation: (U0 − U)/U [%]
    double ambient = 0;            // ClassTemperature [°C]
    double rise = 0;               // ClassTemperature [K]
    InsulationClass insulation{};  // ClassTemperature
};

// The advice on a press that ended "能绕下", in the order above and the
// outputs in row order; none for any other verdict.
std::vector<Advice> adviseDesign(const FinishedPress& press, const DocumentSettings& settings);

}  // namespace ei
