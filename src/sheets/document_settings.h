// What the documents of an order are set to: the winding card's tapes,
// margin, winding tightness and build limit, each winding's style and finish
// lead colour, the close packing and the winding direction, the insulation
// class and the ambient of the datasheet, the quote's validity, the part
// numbers the datasheet prints, the insulation type of the test plan. The
// design file keeps each one that differs from its default.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "base/number_rules.h"
#include "dataset/test_rules.h"
#include "sheets/design_sheet.h"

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

// How a winding is laid: 自动 chooses by the bare diameter (kCloseBelowBare).
enum class WindingStyle : std::uint8_t { Auto, Layered, Close };  // 自动, 层绕, 密绕

// Nested layers sit in the grooves of the layer below: one layer more adds
// √3/2 of a diameter (the rows of circles packed hexagonally).
inline constexpr double kDefaultClosePacking = 0.866;
// 自动 winds a wire thinner than this [mm bare] close, without tape between
// layers: fine wire settles into the grooves of the layer below at winding
// tension; stiffer wire does not, and is laid in layers with tape between.
inline constexpr double kCloseBelowBare = 0.5;

struct DocumentSettings {
    double layerTape = 0.025;                                // between two layers of a winding [mm]
    double windingTape = 0.1;                                // after each winding [mm]
    double margin = 0.2;                                     // at each flange of a section [mm]
    double tightness = 0.95;                                 // turns a layer takes / turns its width would take
    double buildLimit = 0.9;                                 // build / section depth above which the card warns
    std::size_t insulationClass = kDefaultInsulationClass;   // index into kInsulationClasses
    double ambient = 40;                                     // [°C]
    double validityDays = 30;                                // of the quote [days]
    std::array<WindingStyle, kWindingCount> styles{};        // by winding, P1 first
    double closePacking = kDefaultClosePacking;              // a 密绕 layer over the one below / diameter
    bool counterClockwise = false;                           // winding direction, seen from the start flange
    std::array<std::string, kWindingCount> finishColours{};  // of each winding's finish lead; empty: as its start
    std::string partNumber;                                  // 本厂料号; empty: none
    std::string customerPartNumber;                          // 客户料号; empty: none
    InsulationType insulationType = InsulationType::Basic;   // between primary and secondaries: the hi-pot tests

    bool operator==(const DocumentSettings&) const = default;
};

// A numeric setting, what it is, and the values it may take (above `low`
// when `lowOpen`, else from it, up to `high`; `whole`: a whole number). The
// design file and the settings form read them by this one table.
struct SettingRange {
    double DocumentSettings::*member;
    const char* what;
    double low;
    bool lowOpen;
    double high;
    bool whole;

    bool takes(double value) const {
        const bool above = lowOpen ? value > low : value >= low;
        return above && value <= high && (!whole || value == Int(value));
    }
};

// clang-format off
inline constexpr SettingRange kSettingRanges[] = {
    // member                              what                 low  lowOpen high   whole
    {&DocumentSettings::layerTape,    "层间胶带厚度(mm)",   0,   false,  5,     false},
    {&DocumentSettings::windingTape,  "绕组间胶带厚度(mm)", 0,   false,  5,     false},
    {&DocumentSettings::margin,       "边距(mm)",           0,   false,  20,    false},
    {&DocumentSettings::tightness,    "排线系数",           0,   true,   1,     false},
    {&DocumentSettings::buildLimit,   "叠厚限度",           0,   true,   2,     false},
    {&DocumentSettings::ambient,      "环境温度(℃)",        -60, false,  150,   false},
    {&DocumentSettings::validityDays, "报价有效期(天)",     1,   false,  3650,  true},
};
// clang-format on

// The close packing is kept apart from the table, which the comparison of
// versions lists whole.
inline constexpr SettingRange kClosePackingRange = {&DocumentSettings::closePacking, "密绕系数", 0.5, false, 1, false};

// No member has two rows.
static_assert([] {
    for (std::size_t i = 0; i < std::size(kSettingRanges); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (kSettingRanges[i].member == kSettingRanges[j].member) return false;
        }
    }
    return true;
}());

// The range of a setting, found by its member: a member without a row does not build.
consteval const SettingRange& settingRange(double DocumentSettings::*member) {
    for (const SettingRange& range : kSettingRanges) {
        if (range.member == member) return range;
    }
    throw "a numeric setting without a range";
}

}  // namespace ei
