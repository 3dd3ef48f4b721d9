// The winding metals: density for the wire weight and the resistance of one
// metre of a 1 mm strand.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ei {

enum class WireMaterial { Copper, CopperCladAluminium, Aluminium };

struct WireMaterialRow {
    WireMaterial material;
    std::string_view option;       // option of 导线种类 that selects it
    std::string_view name;         // as the card and the documents name it
    double metalDensity;           // [g/cm³]
    double resistanceCoefficient;  // [Ω] per metre of a 1 mm strand
    double statedAt;               // the temperature the coefficient holds at [°C]
};

// clang-format off
inline constexpr WireMaterialRow kWireMaterials[] = {
    {WireMaterial::Copper,              "opt14", "铜",     8.9, 0.025,     20},
    {WireMaterial::CopperCladAluminium, "opt15", "铜包铝", 3.1, 0.0339848, 20},
    {WireMaterial::Aluminium,           "opt16", "铝",     2.5, 0.0363364, 20},
};
// clang-format on

// A metal as a catalogue holds it: the built-in row's option, a data set's
// name and values.
struct WireMetal {
    WireMaterial material = WireMaterial::Copper;
    std::string_view option;  // always one of kWireMaterials' options
    std::string name;
    double metalDensity = 0;           // [g/cm³]
    double resistanceCoefficient = 0;  // [Ω] per metre of a 1 mm strand
    double statedAt = 0;               // [°C]

    bool operator==(const WireMetal&) const = default;
};

inline WireMetal wireMetalOf(const WireMaterialRow& row) {
    return {row.material, row.option, std::string(row.name), row.metalDensity, row.resistanceCoefficient, row.statedAt};
}

// The built-in metals, in the order of 导线种类's options.
inline std::vector<WireMetal> builtInWireMetals() {
    std::vector<WireMetal> metals;
    for (const WireMaterialRow& row : kWireMaterials) metals.push_back(wireMetalOf(row));
    return metals;
}

// The built-in row of an option of 导线种类; none for another text.
inline const WireMaterialRow* findBuiltInMetal(std::string_view option) {
    for (const WireMaterialRow& row : kWireMaterials) {
        if (row.option == option) return &row;
    }
    return nullptr;
}

}  // namespace ei
