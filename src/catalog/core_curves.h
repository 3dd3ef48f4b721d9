// Core steel by size group: the specific iron loss and the magnetising force
// as a step function of the flux density.
#pragma once

#include <span>

namespace ei {

struct CurveStep {
    double fromB;  // [T]
    double force;  // magnetising force from there on [A/cm]
    bool strict;   // B must exceed fromB (otherwise B >= fromB)

    bool operator==(const CurveStep&) const = default;
};

struct CoreCurveGroup {
    double specificIronLoss;  // [W/kg] at 1.5 T and 50 Hz
    std::span<const CurveStep> steps;
};

// clang-format off
inline constexpr CurveStep kCurve28[] = {
    {1.02, 4.6, false},   {1.245, 5.04, false}, {1.32, 5.8, false},   {1.37, 6.4, false},
    {1.395, 6.6, false},  {1.42, 6.7, false},   {1.445, 6.8, false},  {1.47, 7, false},
    {1.495, 7.2, false},  {1.52, 7.5, false},   {1.545, 8, false},    {1.57, 8.5, false},
    {1.595, 9, false},    {1.62, 10, false},    {1.645, 11, false},   {1.67, 11.5, false},
    {1.695, 12.2, false}, {1.72, 13, false},    {1.77, 15, false},    {1.9, 30, false},
};
inline constexpr CurveStep kCurve35[] = {
    {1, 3, false},        {1.225, 3.6, false},  {1.275, 4.2, false},  {1.325, 4.7, false},
    {1.375, 5.8, false},  {1.41, 6, false},     {1.425, 6.2, false},  {1.451, 6.5, false},
    {1.475, 8.3, false},  {1.5, 8.2, false},    {1.525, 8.7, true},   {1.551, 9.4, true},
    {1.575, 10, false},   {1.61, 10.5, false},  {1.625, 11.5, false}, {1.651, 12, false},
    {1.675, 14, false},   {1.71, 15, false},    {1.751, 17.9, false},
};
inline constexpr CurveStep kCurve41[] = {
    {1, 3, false},        {1.225, 4, false},    {1.275, 4.8, false},  {1.31, 5.2, false},
    {1.375, 6.2, false},  {1.41, 6.6, false},   {1.425, 6.8, false},  {1.451, 7, false},
    {1.475, 7.3, false},  {1.51, 7.5, false},   {1.525, 8, false},    {1.55, 8.5, false},
    {1.575, 9.5, false},  {1.6, 10.2, false},   {1.625, 12, false},   {1.65, 13, false},
    {1.7, 17, false},     {1.751, 18.5, false},
};
inline constexpr CurveStep kCurve48[] = {
    {1, 2, false},        {1.225, 2.8, false},  {1.275, 3, false},    {1.325, 3.4, false},
    {1.351, 3.8, false},  {1.41, 4.4, false},   {1.425, 4.7, false},  {1.451, 4.9, false},
    {1.475, 5.6, false},  {1.51, 6.1, false},   {1.525, 6.3, false},  {1.551, 6.5, false},
    {1.575, 7.2, false},  {1.61, 7.5, false},   {1.625, 8.2, false},  {1.651, 8.5, false},
    {1.675, 9.2, false},  {1.71, 10, false},    {1.75, 12.5, false},
};
inline constexpr CurveStep kCurveLarge[] = {
    {1, 2, false},        {1.215, 2.6, false},  {1.25, 2.8, false},   {1.31, 3.2, false},
    {1.325, 3.5, false},  {1.351, 3.75, false}, {1.41, 3.9, false},   {1.425, 4.2, false},
    {1.451, 4.4, false},  {1.475, 4.7, false},  {1.51, 4.9, false},   {1.525, 5.3, false},
    {1.551, 5.5, false},  {1.575, 5.8, false},  {1.61, 6.2, false},   {1.625, 6.8, false},
    {1.651, 7, false},    {1.675, 7.7, false},  {1.71, 8, false},     {1.725, 8.7, false},
    {1.751, 9, false},
};
// clang-format on

inline constexpr CoreCurveGroup kCoreCurves28{8.4, kCurve28};
inline constexpr CoreCurveGroup kCoreCurves35{8.1, kCurve35};
inline constexpr CoreCurveGroup kCoreCurves41{8.1, kCurve41};
inline constexpr CoreCurveGroup kCoreCurves48{6.6, kCurve48};
inline constexpr CoreCurveGroup kCoreCurvesLarge{6.42, kCurveLarge};  // sizes above 49

// The sizes that take a group: the first row that the size matches holds.
struct CurveGroupRow {
    double size;          // EI [mm]
    bool everySizeAbove;  // every size above `size`, otherwise `size` alone
    CoreCurveGroup group;
};

// clang-format off
inline constexpr CurveGroupRow kCurveGroups[] = {
    // EI  above  group
    {28,   false, kCoreCurves28},
    {35,   false, kCoreCurves35},
    {41,   false, kCoreCurves41},
    {48,   false, kCoreCurves48},
    {49,   true,  kCoreCurvesLarge},
};
// clang-format on

// The results of the lookups of one calculation; each lookup that finds
// nothing leaves them as they were.
struct CoreCurveLookup {
    double specificIronLoss = 0;  // [W/kg]
    double magnetisingForce = 0;  // [A/cm]
    int curveLookupCount = 0;     // lookups made in this calculation
};

}  // namespace ei
