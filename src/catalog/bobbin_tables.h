// Bobbin data by core size: heat dissipation coefficient, the two bobbin
// dimensions of the turn length, and the winding window of each bobbin shape.
// The small 王字 section of the built-in rows is as deep as the big one.
#pragma once

namespace ei {

struct BobbinRow {
    double size;  // EI [mm]
    double dissipationCoefficient;
    double turnBaseA;                 // [mm]
    double turnBaseC;                 // [mm], equal sections and shared window
    double turnBaseCBigSmall;         // [mm], big and small sections
    double equalWidth, equalDepth;    // 套装 [mm]
    double sharedWidth, sharedDepth;  // 工字 [mm]
    double bigWidth, bigDepth;        // 王字, big section [mm]
    double smallWidth;                // 王字, small section [mm]
    double smallDepth = 0;            // 王字, small section [mm]; 0: as deep as the big section

    // The small section's depth; the built-in rows give none.
    double smallSectionDepth() const { return smallDepth > 0 ? smallDepth : bigDepth; }
    bool operator==(const BobbinRow&) const = default;
};

// clang-format off
inline constexpr BobbinRow kBobbinTable[] = {
    // EI     coeff  A     C     C(王)  套装 w  d      工字 w  d      王 big w d     small w
    {28,    1.7,   10.3, 8.5,  8.5,   6.2,   4.55,  14.9,  4.6,   7.5,  4.1,   6.5},
    {35,    1.53,  12.3, 10.3, 10.3,  7.4,   5.5,   17.4,  6.3,   8.8,  5.5,   7.5},
    {41,    1.5,   15.5, 13.5, 13.5,  7.7,   5.8,   19,    6.25,  9,    5.8,   8.5},
    {48,    1.4,   18.8, 16.6, 16.6,  9,     5.8,   21.6,  6.8,   11,   5.8,   9.2},
    {54,    1.3,   21,   18.5, 18.5,  10.2,  6.2,   23.5,  7.2,   11.2, 6.2,   11.2},
    {57,    1.3,   21.8, 19.8, 19.8,  11,    6.9,   25.6,  7.85,  13.3, 6.9,   11.8},
    {60,    1.25,  22.6, 20.6, 20.6,  11.7,  7.3,   27,    8.35,  13.5, 7.3,   12.4},
    {66,    1.17,  24.5, 22.7, 22.7,  13,    8.3,   30,    9.15,  15.5, 8.3,   13.4},
    {76.2,  1.07,  29,   26.5, 26.5,  15.4,  8.9,   34.6,  10.7,  17.5, 10.5,  16.1},
    {85.8,  1,     32,   29.3, 29.3,  17.5,  11.3,  40,    12,    19.2, 11.3,  19.2},
    {96,    0.95,  35.7, 33,   33,    20,    12.45, 45,    12.45, 21.5, 14.25, 21},
    {105,   0.9,   39,   36,   36,    23,    14,    49,    15.6,  23,   14,    23},
    {114,   0.87,  43,   39.5, 39.5,  25,    15,    52.8,  15.9,  25.4, 15,    25.4},
    {133.2, 0.82,  50,   40,   45.5,  28,    16,    61,    19,    29,   16,    29},
};
// clang-format on

}  // namespace ei
