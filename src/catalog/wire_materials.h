// The winding metals: density for the wire weight and the resistance of one
// metre of a 1 mm strand.
#pragma once

#include <string_view>

namespace ei {

enum class WireMaterial { Copper, CopperCladAluminium, Aluminium };

struct WireMaterialRow {
    WireMaterial material;
    std::string_view option;       // option of 导线种类 that selects it
    double metalDensity;           // [g/cm³]
    double resistanceCoefficient;  // [Ω] per metre of a 1 mm strand
};

// clang-format off
inline constexpr WireMaterialRow kWireMaterials[] = {
    {WireMaterial::Copper,              "opt14", 8.9, 0.025},
    {WireMaterial::CopperCladAluminium, "opt15", 3.1, 0.0339848},
    {WireMaterial::Aluminium,           "opt16", 2.5, 0.0363364},
};
// clang-format on

}  // namespace ei
