// The lamination geometry of the fourteen EI core sizes, the stack heights
// suggested for each size when the sheet gives none, and the design flux
// density by size.
#pragma once

#include <array>
#include <string_view>

namespace ei {

struct CoreDimensions {
    double overallHeight;       // E and I together [mm]
    double tongueWidth;         // centre tongue [mm]
    double windowWidth;         // one winding window [mm]
    double windowHeight;        // [mm]
    double overallWidth;        // equal to the size [mm]
    double magneticPathLength;  // mean magnetic path [cm]

    bool operator==(const CoreDimensions&) const = default;
};

struct EiCoreRow {
    double size;  // EI [mm]
    CoreDimensions dimensions;

    bool operator==(const EiCoreRow&) const = default;
};

// clang-format off
inline constexpr EiCoreRow kEiCoreCatalogue[] = {
    // EI      height  tongue  winW   winH   width  path [cm]
    {28,     {25,    8,      6,     17,    28,    5.85}},
    {35,     {29.5,  9.6,    7.7,   19.5,  35,    6.81}},
    {41,     {33,    13,     8,     21,    41,    8.15}},
    {48,     {40,    16,     8,     24,    48,    8.91}},
    {54,     {45,    18,     9,     27,    54,    10}},
    {57,     {47.5,  19,     9.5,   28.5,  57,    10.58}},
    {60,     {50,    20,     10,    30,    60,    11.14}},
    {66,     {55,    22,     11,    33,    66,    12.26}},
    {76.2,   {63.5,  25.4,   12.7,  38.1,  76.2,  14.15}},
    {85.8,   {71.5,  28.6,   14.3,  42.9,  85.8,  15.93}},
    {96,     {80,    32,     16,    48,    96,    17.83}},
    {105,    {87.5,  35,     17.5,  52.5,  105,   19.5}},
    {114,    {95,    38,     19,    57,    114,   21.17}},
    {133.2,  {111,   44.4,   22.2,  66.6,  133.2, 24.7}},
};
// clang-format on

// The stack heights offered for a size and the prompt that asks for one
// when the sheet gives none. The prompt lists them as the user reads them:
// 54 names its size, 60 has the text of 57, and 120 has no core.
struct StackHeightRow {
    double size;                    // EI [mm]
    std::array<double, 8> heights;  // [mm], the list ends at the first 0
    std::string_view prompt;
};

// clang-format off
inline constexpr StackHeightRow kStackHeights[] = {
    // EI   stack heights [mm]                       prompt
    {28,    {11.5},                                  "输入铁芯迭厚 H=(11.5)"},
    {35,    {11.5, 13.5, 15.5},                      "输入铁芯迭厚 H=(11.5,13.5,15.5)"},
    {41,    {13.5, 16.5, 20, 24.5, 26.5},            "输入铁芯迭厚 H=(13.5,16.5,20,24.5,26.5)"},
    {48,    {16, 21, 23.5, 26.5, 30.5, 34, 40},      "输入铁芯迭厚 H=(16,21,23.5,26.5,30.5,34,40)"},
    {54,    {18, 22, 25},                            "输入铁芯迭厚EI-54 H=(18,22,25)"},
    {57,    {19, 22, 25, 30},                        "输入铁芯迭厚 H=(19,22,25,30)"},
    {60,    {19, 22, 25, 30},                        "输入铁芯迭厚 H=(19,22,25,30)"},
    {66,    {25, 28, 32, 36, 45, 50},                "输入铁芯迭厚 H=(25,28,32,36,45,50)"},
    {76.2,  {24, 33, 35.5, 40.5, 42.5, 50.5, 56.5},  "输入铁芯迭厚 H=(24,33,35.5,40.5,42.5,50.5,56.5)"},
    {85.8,  {42, 45, 50, 57},                        "输入铁芯迭厚 H=(42,45,50,57)"},
    {96,    {30, 40, 45, 50, 55, 60, 65},            "输入铁芯迭厚 H=(30,40,45,50,55,60,65)"},
    {105,   {50, 65},                                "输入铁芯迭厚 H=(50,65)"},
    {114,   {40, 50, 60, 70, 80},                    "输入铁芯迭厚 H=(40,50,60,70,80)"},
    {120,   {60, 65, 73},                            "输入铁芯迭厚 H=(60,65,73)"},
    {133.2, {52, 55, 60, 65, 70, 75, 80, 85},        "输入铁芯迭厚 H=(52,55,60,65,70,75,80,85)"},
};
// clang-format on

// The design flux density when the sheet gives none: each row whose size
// the core exceeds overrides the rows before it.
struct FluxDensityRow {
    double above;  // EI greater than [mm]
    double B;      // [T]
};

// clang-format off
inline constexpr FluxDensityRow kDefaultFluxDensities[] = {
    // EI above  B [T]
    {0,          1.9},
    {34,         1.7},
    {40,         1.55},
    {85,         1.2},
};
// clang-format on

}  // namespace ei
