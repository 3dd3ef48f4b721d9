// Everything a design or a cost sheet looks up: the cores with their stack
// heights and prompts, the bobbins, the core steel, the default flux density,
// the wire, the automatic core choice and the copper prices. The built-in
// tables are one catalogue; a data set of another maker is another, built
// from its own rows.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/bobbin_tables.h"
#include "catalog/copper_prices.h"
#include "catalog/core_curves.h"
#include "catalog/core_selection_table.h"
#include "catalog/ei_core_catalogue.h"
#include "catalog/enamel_grades.h"
#include "catalog/rising_rows.h"
#include "catalog/wire_materials.h"
#include "catalog/wire_tables.h"

namespace ei {

// The rows a catalogue is built from, one span per table.
struct CatalogueRows {
    std::span<const EiCoreRow> cores;
    std::span<const StackHeightRow> stackHeights;
    std::span<const FluxDensityRow> defaultFluxDensities;
    std::span<const BobbinRow> bobbins;
    std::span<const CurveGroupRow> curveGroups;
    std::span<const FittingRow> fittingDiameters;
    std::span<const EnamelBuildRow> enamelBuilds;
    std::span<const InsulatedRow> insulatedDiameters;
    std::span<const WireMaterialRow> wireMaterials;
    std::span<const CoreChoiceRow> coreChoices;
    std::span<const CopperPriceRow> copperPrices;
    std::span<const MetalPriceRow> metalPrices = {};
};

// The stack heights of a size and its prompt, as the catalogue keeps them.
struct StackHeights {
    double size = 0;              // EI [mm]
    std::vector<double> heights;  // [mm]
    std::string prompt;
};

// The steel of the sizes a curve group row names.
struct CurveGroup {
    double size = 0;  // EI [mm]
    bool everySizeAbove = false;
    double specificIronLoss = 0;  // [W/kg] at 1.5 T and 50 Hz
    std::vector<CurveStep> steps;
};

// A choice of the automatic core choice: its numbers and the texts the
// sheet is written with.
struct CoreChoice {
    double size = 0;                // EI [mm]
    double stack = 0;               // [mm]
    double fluxDensity = 0;         // [T]; 0 when the choice sets none
    std::array<double, 5> bound{};  // largest P2 [W] of each regulation class, or kNever
    std::string sizeText;           // for TxtEI
    std::string stackText;          // for txtH [mm]
    std::string fluxDensityText;    // for txtB [T], empty when none

    bool operator==(const CoreChoice&) const = default;
};

// The choice of a row, its texts written by the number rules.
CoreChoice makeCoreChoice(const CoreChoiceRow& row);

// A curve group chosen by the steel of the sheet (铁心材料 × 心片厚度)
// instead of the one of the core's size.
struct SteelGradeCurves {
    std::string material;  // 铁心材料 as the sheet holds it, trimmed
    double thickness = 0;  // 心片厚度 [mm]
    CurveGroup group;
};

struct Catalogue {
    explicit Catalogue(const CatalogueRows& rows);

    // Sizes are matched exactly in single precision.
    const EiCoreRow* findCore(float size) const;
    const BobbinRow* findBobbin(float size) const;
    // The sizes of the cores in their order, as "28, 35, …, 133.2".
    std::string listSizes() const;
    // The prompt of a size; a size without one gets the text of the first row.
    std::string_view stackPrompt(float size) const;
    // The stack heights offered for a size [mm]; none for a size without a row.
    std::span<const double> stackHeights(float size) const;
    double defaultFluxDensity(float size) const;  // [T], 0 for a size of 0 or less

    // Sets the specific iron loss and the magnetising force at B [T] and
    // counts the lookup; a size of no group leaves them as they were.
    void findCurves(float size, double fluxDensity, CoreCurveLookup& lookup) const;
    // The group of the sheet's steel, when the steel grades hold its pair;
    // none: the group of the core's size.
    const CurveGroup* findSteelCurves(std::string_view material, std::string_view thickness) const;
    // The group a lookup of `size` reads: `steel` when given, else the
    // size's; none for a size of no group.
    const CurveGroup* curveGroupFor(float size, const CurveGroup* steel) const;
    // As findCurves, with the steel's group in place of the size's when given.
    void findCurves(float size, const CurveGroup* steel, double fluxDensity, CoreCurveLookup& lookup) const;
    // The largest bound of a regulation class [W]; 0 when the class takes no choice.
    double largestBound(std::size_t classIndex) const;

    // Available diameter (double) to the largest standard bare diameter that fits.
    void fitWire(double availableDiameter, WireLookup& wire) const;
    // Bare diameter (single, as held in Module1) to its enamel build.
    void findEnamelBuild(float bareDiameter, WireLookup& wire) const;
    // Bare diameter (single) to its insulated diameter and row bare diameter.
    void findInsulatedDiameter(float bareDiameter, WireLookup& wire) const;
    // The largest insulated-diameter bound: a bare diameter above it has no row [mm].
    double largestWireBound() const;
    const WireMetal* findWireMaterial(std::string_view option) const;

    // Index (0..4) of the regulation class of an assumed regulation [%]: the
    // first class not below it; above 30 the strictest class, 10.
    std::size_t regulationClass(double regulationPercent) const;
    // The choice of the smallest bound of the class that is not below P2 [W];
    // none when P2 exceeds every bound of the class.
    std::optional<std::size_t> chooseCore(std::size_t classIndex, double outputPower) const;

    // The price for a bare diameter held in single precision [yuan/kg]; none
    // at or below the first threshold.
    std::optional<double> copperPrice(float bareDiameter) const;
    // The price of the metal `option` for a bare diameter: its own rows, or
    // the copper table's price when it has none (or `option` names no metal).
    std::optional<double> wirePrice(std::string_view option, float bareDiameter) const;

    std::vector<EiCoreRow> cores;
    std::vector<StackHeights> stacks;
    std::vector<FluxDensityRow> defaultFluxDensities;
    std::vector<BobbinRow> bobbins;
    std::vector<CurveGroup> curveGroups;
    RisingRows<FittingRow> fittingDiameters;
    RisingRows<EnamelBuildRow> enamelBuilds;
    RisingRows<InsulatedRow> insulatedDiameters;
    std::vector<WireMetal> wireMaterials;
    std::vector<CoreChoice> coreChoices;
    std::array<int, 5> regulationClasses = kRegulationClasses;
    std::vector<CopperPriceRow> copperPrices;
    std::vector<SteelGradeCurves> steelGrades;  // empty: every core by its size
    std::vector<MetalPriceRow> metalPrices;     // of CCA and aluminium, by metal
    GradeTable enamelGrades;                    // the overall diameters by grade
    bool fillByGrade = false;                   // the press takes the grade's diameter for the sheet's table
    bool verdictByLayers = false;               // the layer check is part of the verdict
};

// The wire look-ups row by row, as any table can be read: the answers the
// catalogue's look-ups give, and their way where a table's bounds do not rise.
void scanFittingDiameters(std::span<const FittingRow> rows, double availableDiameter, WireLookup& wire);
void scanEnamelBuilds(std::span<const EnamelBuildRow> rows, float bareDiameter, WireLookup& wire);
void scanInsulatedDiameters(std::span<const InsulatedRow> rows, float bareDiameter, WireLookup& wire);

// The catalogue of the built-in tables.
const Catalogue& builtInCatalogue();

}  // namespace ei
