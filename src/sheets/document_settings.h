// What the documents of an order are set to: the winding card's tapes,
// margin, winding tightness and build limit, the insulation class and the
// ambient of the datasheet, the quote's validity. The design file
// keeps each one that differs from its default.
#pragma once

#include <string_view>

namespace ei {

// An insulation class and the highest temperature it takes [°C].
struct InsulationClass {
    std::string_view name;
    int temperature;
};

// clang-format off
inline constexpr InsulationClass kInsulationClasses[] = {
    // name  temperature [°C]
    {"A",    105},
    {"E",    120},
    {"B",    130},
    {"F",    155},
    {"H",    180},
};
// clang-format on

inline constexpr std::size_t kDefaultInsulationClass = 2;  // B: polyester enamel (QZ, PEW) and film

struct DocumentSettings {
    double layerTape = 0.025;                               // between two layers of a winding [mm]
    double windingTape = 0.1;                               // after each winding [mm]
    double margin = 0.2;                                    // at each flange of a section [mm]
    double tightness = 0.95;                                // turns a layer takes / turns its width would take
    double buildLimit = 0.9;                                // build / section depth above which the card warns
    std::size_t insulationClass = kDefaultInsulationClass;  // index into kInsulationClasses
    double ambient = 40;                                    // [°C]
    double validityDays = 30;                               // of the quote [days]

    bool operator==(const DocumentSettings&) const = default;
};

}  // namespace ei
