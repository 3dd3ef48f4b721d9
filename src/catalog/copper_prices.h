// Default copper prices by bare wire diameter: a price holds for diameters
// greater than its threshold; the last threshold exceeded wins.
#pragma once

#include <string_view>

namespace ei {

struct CopperPriceRow {
    double above;  // bare diameter greater than [mm]
    double price;  // [yuan/kg]

    bool operator==(const CopperPriceRow&) const = default;
};

// clang-format off
inline constexpr CopperPriceRow kCopperPrices[] = {
    {0.04, 57},   {0.05, 52},   {0.06, 42},   {0.07, 37},   {0.08, 36.5},
    {0.09, 35},   {0.1, 33},    {0.11, 32},   {0.12, 31},   {0.14, 30},
    {0.16, 29.5}, {0.2, 29},    {0.22, 29},   {0.25, 28.5}, {0.29, 28},
    {0.35, 27.5}, {0.49, 27.3}, {0.59, 27},   {0.8, 26.5},  {1.25, 26.5},
};
// clang-format on

// A price row of another metal than copper, in the copper table's form;
// `metal` is its option of 导线种类. A metal without rows is priced with the
// copper table.
struct MetalPriceRow {
    std::string_view metal;  // one of kWireMaterials' options
    double above;            // bare diameter greater than [mm]
    double price;            // [yuan/kg]

    bool operator==(const MetalPriceRow&) const = default;
};

}  // namespace ei
