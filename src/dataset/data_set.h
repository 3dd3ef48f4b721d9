// A factory's data set: its cores with their bobbins, and the price list it
// quotes with. The built-in tables are the data set 出厂资料; another data set
// starts as a copy of it. The press, the cost sheet and the sweep see a data
// set through the catalogue it makes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalogue.h"
#include "dataset/company.h"
#include "dataset/design_rules.h"
#include "dataset/new_order.h"
#include "dataset/test_rules.h"

namespace ei {

inline constexpr std::string_view kFactoryDataSetName = "出厂资料";

// One core of the data set: lamination, stacks, flux density, steel, bobbin.
struct DataCore {
    EiCoreRow core;                    // core.size is the lamination width, as TxtEI holds it
    std::vector<double> stackHeights;  // [mm], increasing
    std::string stackPrompt;           // empty: made from the stack heights
    double fluxDensity = 0;            // default B [T]
    std::string curveGroup;            // name of a curve group of the data set
    BobbinRow bobbin;                  // bobbin.size equals core.size

    bool operator==(const DataCore&) const = default;
};

// A size that offers stack heights without a core of its own (120 of the
// built-in tables); a press typing it stops at the size, as at any size
// without a core.
struct StackOnlySize {
    double size = 0;                   // EI [mm]
    std::vector<double> stackHeights;  // [mm], increasing
    std::string stackPrompt;           // empty: made from the stack heights

    bool operator==(const StackOnlySize&) const = default;
};

struct SizePrice {
    double size;   // EI [mm]
    double price;  // [yuan]

    bool operator==(const SizePrice&) const = default;
};

// Any entry may be left empty: it then fills nothing on the cost sheet.
struct PriceList {
    std::string version;
    std::string validFrom;  // the date from which the prices apply
    std::string note;
    std::vector<CopperPriceRow> copper;                 // by bare diameter, as the built-in table
    std::optional<double> corePerKg;                    // [yuan/kg]
    std::vector<SizePrice> bobbins;                     // by core size
    std::optional<double> clamp, leadOut, plasticCase;  // [yuan]
    std::optional<double> labourFactor;

    // The bobbin price of a size held in single precision; none without a row.
    std::optional<double> bobbinPrice(float size) const;
    bool operator==(const PriceList&) const = default;
};

// A curve group of the data set: the steel's loss and magnetising curve.
struct NamedCurves {
    std::string name;
    double specificIronLoss = 0;   // [W/kg] at 1.5 T and 50 Hz
    std::vector<CurveStep> steps;  // ascending fromB

    bool operator==(const NamedCurves&) const = default;
};

// The group of the sheet's 铁心材料 × 心片厚度, used in place of the core's.
struct SteelGrade {
    std::string material;  // as 铁心材料 holds it
    double thickness = 0;  // 心片厚度 [mm]
    std::string group;     // a curve group of the data set

    bool operator==(const SteelGrade&) const = default;
};

// The highest build limit a data set may give [build / section depth].
inline constexpr double kHighestBuildLimit = 1.5;

struct DataSet {
    std::string name;
    std::vector<DataCore> cores;
    PriceList prices;
    std::vector<StackOnlySize> stackOnlySizes;
    std::optional<double> buildLimit;  // a new order's winding-card build limit; none: the documents' own
    std::optional<std::vector<CoreChoice>> coreChoices;       // the automatic choice; none: 出厂资料's
    std::optional<std::vector<NamedCurves>> curveGroups;      // none: 出厂资料's
    std::vector<SteelGrade> steelGrades;                      // empty: each core's own group
    std::vector<WireMetal> wireMetals = builtInWireMetals();  // one for each option of 导线种类
    std::vector<MetalPriceRow> metalPrices;                   // of CCA and aluminium; none: the copper table
    // The overall diameters by grade, as the card lays the turns.
    std::vector<EnamelGradeRow> enamelGrades;
    DesignRules designRules;
    // What 新建 fills the head of the sheet with.
    NewOrderTexts newOrder;
    // The routine tests' tolerances and insulation tests (test_rules.csv).
    std::vector<TestRule> testRules = builtInTestRules();
    // The letterhead, VAT rate and terms of the customer's quote.
    CompanyTexts company = factoryCompany();

    bool operator==(const DataSet&) const = default;
};

// The names of the built-in core-curve groups, in their order.
std::vector<std::string_view> curveGroupNames();
const CoreCurveGroup* findCurveGroup(std::string_view name);

// "输入铁芯迭厚 H=(a,b,…)" of the stack heights.
std::string makeStackPrompt(std::span<const double> heights);

// The built-in tables as a data set; its price list holds only the copper table.
const DataSet& factoryDataSet();

// The set's automatic core choice and curve groups, 出厂资料's when it has none.
const std::vector<CoreChoice>& coreChoicesOf(const DataSet& dataSet);
const std::vector<NamedCurves>& curveGroupsOf(const DataSet& dataSet);
// The set's curve group of that name; none when it has no such group.
const NamedCurves* findCurves(const DataSet& dataSet, std::string_view group);

// The catalogue of a data set: its cores, bobbins, stacks, flux densities,
// curve groups, steel grades, automatic core choice, copper prices, wire metals and wire prices; the
// wire tables stay the built-in ones.
Catalogue makeCatalogue(const DataSet& dataSet);

}  // namespace ei
