// The figures of the design formulas. Each keeps the type of the literal it
// names (a decimal is a double, a whole number an int), so that the formulas
// keep their single and double precision.
#pragma once

namespace ei {

// Core
inline constexpr double kPi = 3.1416;
inline constexpr double kSteelDensity = 7.85;    // [g/cm³], as 7.85 × 10⁻⁶ kg/mm³
inline constexpr double kStackingFactor = 0.96;  // iron share of the stack height
inline constexpr double kEmfFactor = 4.44;       // EMF per turn over F × flux of a sine wave (2π / √2)

// Iron loss curves
inline constexpr double kLossCurveFluxDensity = 1.5;    // [T] at which the specific iron loss is given
inline constexpr int kLossCurveFrequency = 50;          // [Hz] at which the specific iron loss is given
inline constexpr double kLossFrequencyExponent = 1.33;  // iron loss grows as F to this power

// Bobbin window
inline constexpr double kSharedWindowUse = 0.45;   // window share the wire choice may fill, shared window
inline constexpr double kSectionWindowUse = 0.9;   // the same for a window of its own
inline constexpr double kDissipationScale = 1.35;  // dissipation factor per dissipation coefficient

// Windings
inline constexpr double kStrandClearance = 0.07;     // enamel allowance over the largest strand [mm]
inline constexpr double kSecondaryShare = 0.98;      // part of its window share a secondary's wire may take
inline constexpr double kTurnGrowthPerBuild = 3.5;   // mean turn growth per mm of build depth (not π)
inline constexpr double kQuarterPi = 0.7854;         // cross-section per diameter² of a round wire
inline constexpr double kEnamelMassFactor = 1570.8;  // enamel mass per build × diameter (1000 × 3.1416 × 0.5)

// Temperature
inline constexpr double kCoreSurfaceWeight = 1.5;    // how much more a core cm² sheds than a coil cm²
inline constexpr double kSpreadBelowOne = 0.707;     // loss spread factor when copper loss is the smaller share
inline constexpr double kSpreadAboveOne = 1.414;     // loss spread factor when copper loss is the larger share
inline constexpr int kAdapterHeatScale = 600;        // adapter housing: heat over surface, in hundredths
inline constexpr double kAdapterCopperWeight = 1.1;  // copper weight against core weight in the heat
inline constexpr double kAdapterCopperShare = 0.59;  // copper weight against surface in the dissipation
inline constexpr double kAdapterIronShare = 0.48;    // core weight against surface in the dissipation
inline constexpr double kAdapterRiseScale = 0.0095;  // hundredths back to kelvin, times 0.95
inline constexpr int kAdapterRiseLimit = 150;        // [K] an adapter above this stops the calculation
// Copper resistance from the temperature rise: (234.5 + 40 °C ambient + rise) / (234.5 + 20 °C).
inline constexpr double kHotCopperBase = 274.5;
inline constexpr double kColdCopperBase = 254.5;
inline constexpr int kHotTestIterations = 4;  // temperature loops of a hot test in one pass

// Regulation
inline constexpr double kRegulationTolerance = 0.7;  // [%] assumed and computed regulation agree
inline constexpr int kSettledLookupCount = 10;       // curve lookups after which the regulation may settle
inline constexpr int kMaxRegulationPasses = 3;       // regulation rounds before the last pass

}  // namespace ei
