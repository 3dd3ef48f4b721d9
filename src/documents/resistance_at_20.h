// A winding's DC resistance at 20 °C, the temperature incoming inspection
// compares with: the resistance the metal's coefficient gives at the
// temperature it is stated at, moved along the metal's straight line
// R ∝ (k + t), k the metal's inferred zero-resistance temperature below 0 °C.
#pragma once

#include "catalog/wire_materials.h"

namespace ei {

struct MetalTemperatureConstant {
    WireMaterial material;
    double k;  // [°C below 0]
};

// clang-format off
inline constexpr MetalTemperatureConstant kMetalTemperatureConstants[] = {
    // metal                             k [°C]
    {WireMaterial::Copper,               234.5},  // annealed copper, IEEE C57.12.90
    {WireMaterial::CopperCladAluminium,  229},    // 10 % copper by volume: 1/α20 − 20, α20 ≈ 0.00401 /K
    {WireMaterial::Aluminium,            225},    // EC aluminium, IEEE C57.12.90
};
// clang-format on

// Every metal of the sheet has its constant.
static_assert([] {
    for (const WireMaterialRow& metal : kWireMaterials) {
        bool found = false;
        for (const MetalTemperatureConstant& row : kMetalTemperatureConstants)
            found = found || row.material == metal.material;
        if (!found) return false;
    }
    return true;
}());

double temperatureConstantOf(WireMaterial material);

// `resistance` [Ω] at `statedAt` [°C, at least 0 as the data set checks it]
// as it is at 20 °C.
double resistanceAt20(double resistance, double statedAt, WireMaterial material);

}  // namespace ei
