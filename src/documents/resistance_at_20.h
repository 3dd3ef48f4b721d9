// A winding's DC resistance referred to 20 °C, as incoming inspection
// measures it: R₂₀ = R × (k + 20)/(k + t), t the temperature the metal's
// coefficient holds at, k the metal's temperature constant (1/α₂₀ − 20).
#pragma once

#include "catalog/wire_materials.h"

namespace ei {

// [°C]: copper 234.5 (IEC 60028, α₂₀ = 0.00393 /K), aluminium 228 (IEC
// 60287-1-1, α₂₀ = 0.00403 /K), copper-clad aluminium of 10 % copper by
// volume 230 (α₂₀ ≈ 0.0040 /K in makers' tables).
double temperatureConstant(WireMaterial metal);

// `resistance` [Ω] at `statedAt` [°C], at 20 °C.
double resistanceAt20(double resistance, double statedAt, WireMaterial metal);

}  // namespace ei
