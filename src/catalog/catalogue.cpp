#include "catalog/catalogue.h"

#include <algorithm>
#include <iterator>

#include "base/number_rules.h"

namespace ei {

namespace {

// The one way a size is found in a table: exact equality in single precision.
template <class Row>
const Row* findSize(const std::vector<Row>& rows, float size) {
    for (const Row& row : rows) {
        if (sameSingle(size, row.size)) return &row;
    }
    return nullptr;
}

template <class Row>
std::vector<Row> copyRows(std::span<const Row> rows) {
    return {rows.begin(), rows.end()};
}

std::vector<StackHeights> stacksOf(std::span<const StackHeightRow> rows) {
    std::vector<StackHeights> stacks;
    for (const StackHeightRow& row : rows) {
        StackHeights& s = stacks.emplace_back(StackHeights{row.size, {}, std::string(row.prompt)});
        for (double height : row.heights) {
            if (height == 0) break;
            s.heights.push_back(height);
        }
    }
    return stacks;
}

std::vector<WireMetal> metalsOf(std::span<const WireMaterialRow> rows) {
    std::vector<WireMetal> metals;
    for (const WireMaterialRow& row : rows) metals.push_back(wireMetalOf(row));
    return metals;
}

// The price of the last threshold exceeded among `rows` of `metal`.
template <class Row, class Belongs>
std::optional<double> priceOf(const std::vector<Row>& rows, float bareDiameter, Belongs belongs) {
    std::optional<double> price;
    for (const Row& row : rows) {
        if (belongs(row) && bareDiameter > toSingle(row.above)) price = row.price;
    }
    return price;
}

std::vector<CurveGroup> curveGroupsOf(std::span<const CurveGroupRow> rows) {
    std::vector<CurveGroup> groups;
    for (const CurveGroupRow& row : rows) {
        groups.push_back({row.size, row.everySizeAbove, row.group.specificIronLoss,
                          std::vector<CurveStep>(row.group.steps.begin(), row.group.steps.end())});
    }
    return groups;
}

// A text without the spaces around it, as a list field's entry is matched.
std::string_view trimmedText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<CoreChoice> coreChoicesOf(std::span<const CoreChoiceRow> rows) {
    std::vector<CoreChoice> choices;
    for (const CoreChoiceRow& row : rows) choices.push_back(makeCoreChoice(row));
    return choices;
}

// The curve value at B: the last step B reaches, in the group's order; below
// the first step the force stays as it was.
void readCurve(const CurveGroup& group, double fluxDensity, CoreCurveLookup& lookup) {
    lookup.specificIronLoss = group.specificIronLoss;
    for (auto step = group.steps.rbegin(); step != group.steps.rend(); ++step) {
        const bool reached = step->strict ? fluxDensity > step->fromB : fluxDensity >= step->fromB;
        if (reached) {
            lookup.magnetisingForce = step->force;
            return;
        }
    }
}

// The bounds as the wire look-ups compare them.
double fittingBound(const FittingRow& row) { return row.from; }
float enamelBound(const EnamelBuildRow& row) { return toSingle(row.from); }
float insulatedBound(const InsulatedRow& row) { return toSingle(row.upTo); }

void takeInsulated(const InsulatedRow& row, WireLookup& wire) {
    wire.insulatedDiameter = row.insulated;
    wire.bareDiameter = row.bare;
    // The thin 0.056 wire carries a thicker enamel than its build row.
    if (row.bare == 0.056) wire.enamelBuild = 0.015;
}

}  // namespace

CoreChoice makeCoreChoice(const CoreChoiceRow& row) {
    return {row.size,
            row.stack,
            row.fluxDensity,
            row.bound,
            formatDouble(row.size),
            formatDouble(row.stack),
            row.fluxDensity > 0 ? formatDouble(row.fluxDensity) : std::string()};
}

Catalogue::Catalogue(const CatalogueRows& rows)
    : cores(copyRows(rows.cores)),
      stacks(stacksOf(rows.stackHeights)),
      defaultFluxDensities(copyRows(rows.defaultFluxDensities)),
      bobbins(copyRows(rows.bobbins)),
      curveGroups(curveGroupsOf(rows.curveGroups)),
      fittingDiameters(rows.fittingDiameters, fittingBound, 1),  // the first row takes any positive diameter
      enamelBuilds(rows.enamelBuilds, enamelBound),
      insulatedDiameters(rows.insulatedDiameters, insulatedBound),
      wireMaterials(metalsOf(rows.wireMaterials)),
      coreChoices(coreChoicesOf(rows.coreChoices)),
      copperPrices(copyRows(rows.copperPrices)),
      metalPrices(copyRows(rows.metalPrices)) {}

const EiCoreRow* Catalogue::findCore(float size) const { return findSize(cores, size); }

const BobbinRow* Catalogue::findBobbin(float size) const { return findSize(bobbins, size); }

std::string Catalogue::listSizes() const {
    std::string list;
    for (const EiCoreRow& row : cores) {
        if (!list.empty()) list += ", ";
        list += formatDouble(row.size);
    }
    return list;
}

std::string_view Catalogue::stackPrompt(float size) const {
    if (const StackHeights* row = findSize(stacks, size)) return row->prompt;
    return stacks.empty() ? std::string_view() : std::string_view(stacks.front().prompt);
}

std::span<const double> Catalogue::stackHeights(float size) const {
    if (const StackHeights* row = findSize(stacks, size)) return row->heights;
    return {};
}

double Catalogue::defaultFluxDensity(float size) const {
    double B = 0;
    for (const FluxDensityRow& row : defaultFluxDensities) {
        if (size > row.above) B = row.B;
    }
    return B;
}

void Catalogue::findCurves(float size, double fluxDensity, CoreCurveLookup& lookup) const {
    findCurves(size, nullptr, fluxDensity, lookup);
}

const CurveGroup* Catalogue::findSteelCurves(std::string_view material, std::string_view thickness) const {
    if (steelGrades.empty()) return nullptr;
    const std::string_view trimmed = trimmedText(material);
    const std::optional<double> mm = parseNumber(trimmedText(thickness));
    if (!mm) return nullptr;
    for (const SteelGradeCurves& grade : steelGrades) {
        if (grade.material == trimmed && grade.thickness == *mm) return &grade.group;
    }
    return nullptr;
}

const CurveGroup* Catalogue::curveGroupFor(float size, const CurveGroup* steel) const {
    if (steel) return steel;
    for (const CurveGroup& group : curveGroups) {
        if (group.everySizeAbove ? size > group.size : sameSingle(size, group.size)) return &group;
    }
    return nullptr;
}

void Catalogue::findCurves(float size, const CurveGroup* steel, double fluxDensity, CoreCurveLookup& lookup) const {
    ++lookup.curveLookupCount;
    if (const CurveGroup* group = curveGroupFor(size, steel)) readCurve(*group, fluxDensity, lookup);
}

double Catalogue::largestBound(std::size_t classIndex) const {
    double largest = 0;
    for (const CoreChoice& choice : coreChoices) largest = std::max(largest, choice.bound[classIndex]);
    return largest;
}

void scanFittingDiameters(std::span<const FittingRow> rows, double availableDiameter, WireLookup& wire) {
    bool first = true;
    for (const FittingRow& row : rows) {
        // The first row takes any positive diameter.
        const bool reached = first ? availableDiameter > 0 : availableDiameter >= row.from;
        first = false;
        if (reached) wire.bareDiameter = row.bare;
    }
}

void scanEnamelBuilds(std::span<const EnamelBuildRow> rows, float bareDiameter, WireLookup& wire) {
    // Each bound is rounded to single precision, so a diameter equal to a
    // bound reaches it.
    for (const EnamelBuildRow& row : rows) {
        if (bareDiameter >= enamelBound(row)) wire.enamelBuild = row.build;
    }
}

void scanInsulatedDiameters(std::span<const InsulatedRow> rows, float bareDiameter, WireLookup& wire) {
    for (const InsulatedRow& row : rows) {
        if (bareDiameter <= insulatedBound(row)) return takeInsulated(row, wire);
    }
}

// Rising bounds: the rows a diameter reaches are the first ones (a NaN
// reaches none), and the last of them is the wire's.
void Catalogue::fitWire(double availableDiameter, WireLookup& wire) const {
    if (!fittingDiameters.rising()) return scanFittingDiameters(fittingDiameters.rows(), availableDiameter, wire);
    if (fittingDiameters.empty()) return;
    const auto after = fittingDiameters.begin() + 1;
    const auto beyond = std::partition_point(after, fittingDiameters.end(), [availableDiameter](const FittingRow& row) {
        return availableDiameter >= row.from;
    });
    if (beyond != after) wire.bareDiameter = std::prev(beyond)->bare;
    else if (availableDiameter > 0) wire.bareDiameter = fittingDiameters.front().bare;
}

void Catalogue::findEnamelBuild(float bareDiameter, WireLookup& wire) const {
    if (!enamelBuilds.rising()) return scanEnamelBuilds(enamelBuilds.rows(), bareDiameter, wire);
    const auto beyond =
        std::partition_point(enamelBuilds.begin(), enamelBuilds.end(),
                             [bareDiameter](const EnamelBuildRow& row) { return bareDiameter >= enamelBound(row); });
    if (beyond != enamelBuilds.begin()) wire.enamelBuild = std::prev(beyond)->build;
}

// Rising bounds: the rows below the diameter come first (a NaN is below none
// of them), and the first row after them is the wire's.
void Catalogue::findInsulatedDiameter(float bareDiameter, WireLookup& wire) const {
    if (!insulatedDiameters.rising()) return scanInsulatedDiameters(insulatedDiameters.rows(), bareDiameter, wire);
    const auto row =
        std::partition_point(insulatedDiameters.begin(), insulatedDiameters.end(),
                             [bareDiameter](const InsulatedRow& r) { return !(bareDiameter <= insulatedBound(r)); });
    if (row != insulatedDiameters.end()) takeInsulated(*row, wire);
}

double Catalogue::largestWireBound() const { return insulatedDiameters.empty() ? 0 : insulatedDiameters.back().upTo; }

const WireMetal* Catalogue::findWireMaterial(std::string_view option) const {
    for (const WireMetal& row : wireMaterials) {
        if (row.option == option) return &row;
    }
    return nullptr;
}

std::size_t Catalogue::regulationClass(double regulationPercent) const {
    for (std::size_t i = 0; i < regulationClasses.size(); ++i) {
        if (!(regulationClasses[i] < regulationPercent)) return i;
    }
    return 0;
}

std::optional<std::size_t> Catalogue::chooseCore(std::size_t classIndex, double outputPower) const {
    // The bounds of a class rise in the order the class considers its
    // choices, so the smallest bound not below P2 is the one to take.
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < coreChoices.size(); ++i) {
        const double bound = coreChoices[i].bound[classIndex];
        if (bound == kNever || outputPower > bound) continue;
        if (!best || bound < coreChoices[*best].bound[classIndex]) best = i;
    }
    return best;
}

std::optional<double> Catalogue::copperPrice(float bareDiameter) const {
    return priceOf(copperPrices, bareDiameter, [](const CopperPriceRow&) { return true; });
}

std::optional<double> Catalogue::wirePrice(std::string_view option, float bareDiameter) const {
    const auto own = [option](const MetalPriceRow& row) { return row.metal == option; };
    if (std::none_of(metalPrices.begin(), metalPrices.end(), own)) return copperPrice(bareDiameter);
    return priceOf(metalPrices, bareDiameter, own);
}

const Catalogue& builtInCatalogue() {
    static const Catalogue catalogue = [] {
        Catalogue built(CatalogueRows{kEiCoreCatalogue, kStackHeights, kDefaultFluxDensities, kBobbinTable,
                                      kCurveGroups, kFittingDiameterTable, kEnamelBuildTable, kInsulatedDiameterTable,
                                      kWireMaterials, kCoreSelectionTable, kCopperPrices});
        built.enamelGrades = builtInEnamelGrades();
        return built;
    }();
    return catalogue;
}

}  // namespace ei
