#include "dataset/data_set.h"

#include <algorithm>

#include "base/number_rules.h"

namespace ei {

namespace {

struct NamedCurveGroup {
    std::string_view name;
    const CoreCurveGroup* group;
};

// clang-format off
inline constexpr NamedCurveGroup kNamedCurveGroups[] = {
    // name     group
    {"28",      &kCoreCurves28},
    {"35",      &kCoreCurves35},
    {"41",      &kCoreCurves41},
    {"48",      &kCoreCurves48},
    {"large",   &kCoreCurvesLarge},
};
// clang-format on

// The group the built-in curve rows give a size: the first row it matches.
std::string_view builtInCurveGroup(double size) {
    for (const CurveGroupRow& row : kCurveGroups) {
        const bool matches = row.everySizeAbove ? toSingle(size) > row.size : sameSingle(toSingle(size), row.size);
        if (!matches) continue;
        for (const NamedCurveGroup& named : kNamedCurveGroups) {
            if (named.group->steps.data() == row.group.steps.data()) return named.name;
        }
    }
    return {};
}

DataCore factoryCore(const EiCoreRow& row) {
    DataCore core{row,
                  {},
                  {},
                  builtInCatalogue().defaultFluxDensity(toSingle(row.size)),
                  std::string(builtInCurveGroup(row.size)),
                  {}};
    for (const StackHeightRow& stack : kStackHeights) {
        if (!sameSingle(toSingle(row.size), stack.size)) continue;
        for (double height : stack.heights) {
            if (height == 0) break;
            core.stackHeights.push_back(height);
        }
        core.stackPrompt = stack.prompt;
    }
    if (const BobbinRow* bobbin = builtInCatalogue().findBobbin(toSingle(row.size))) core.bobbin = *bobbin;
    return core;
}

// The stack rows of sizes without a core.
std::vector<StackOnlySize> factoryStackOnlySizes() {
    std::vector<StackOnlySize> sizes;
    for (const StackHeightRow& row : kStackHeights) {
        if (builtInCatalogue().findCore(toSingle(row.size))) continue;
        const std::span<const double> heights = builtInCatalogue().stackHeights(toSingle(row.size));
        sizes.push_back({row.size, {heights.begin(), heights.end()}, std::string(row.prompt)});
    }
    return sizes;
}

DataSet makeFactoryDataSet() {
    DataSet set;
    set.name = std::string(kFactoryDataSetName);
    set.stackOnlySizes = factoryStackOnlySizes();
    for (const EiCoreRow& row : kEiCoreCatalogue) set.cores.push_back(factoryCore(row));
    set.prices.version = std::string("1");
    set.prices.note = "内置表格";
    set.prices.copper.assign(std::begin(kCopperPrices), std::end(kCopperPrices));
    set.coreChoices = builtInCatalogue().coreChoices;
    set.curveGroups.emplace();
    for (const NamedCurveGroup& named : kNamedCurveGroups) {
        const CoreCurveGroup& group = *named.group;
        set.curveGroups->push_back(
            {std::string(named.name), group.specificIronLoss, {group.steps.begin(), group.steps.end()}});
    }
    set.enamelGrades = builtInEnamelGrades();
    set.newOrder = factoryNewOrderTexts();
    return set;
}

// Each core's own flux density as threshold rows: a row above the next
// smaller size, so that a size of the data set reaches its own row last.
std::vector<FluxDensityRow> fluxDensityRows(const std::vector<DataCore>& cores) {
    std::vector<const DataCore*> bySize;
    for (const DataCore& core : cores) bySize.push_back(&core);
    std::sort(bySize.begin(), bySize.end(), [](auto* a, auto* b) { return a->core.size < b->core.size; });
    std::vector<FluxDensityRow> rows;
    double above = 0;
    for (const DataCore* core : bySize) {
        rows.push_back({above, core->fluxDensity});
        above = core->core.size;
    }
    return rows;
}

// The prompt as given, or made from the stack heights when left empty.
std::string promptOf(const std::string& prompt, std::span<const double> heights) {
    return prompt.empty() ? makeStackPrompt(heights) : prompt;
}

}  // namespace

std::optional<double> PriceList::bobbinPrice(float size) const {
    for (const SizePrice& row : bobbins) {
        if (sameSingle(size, row.size)) return row.price;
    }
    return std::nullopt;
}

std::vector<std::string_view> curveGroupNames() {
    std::vector<std::string_view> names;
    for (const NamedCurveGroup& named : kNamedCurveGroups) names.push_back(named.name);
    return names;
}

const CoreCurveGroup* findCurveGroup(std::string_view name) {
    for (const NamedCurveGroup& named : kNamedCurveGroups) {
        if (named.name == name) return named.group;
    }
    return nullptr;
}

std::string makeStackPrompt(std::span<const double> heights) {
    std::string list;
    for (double height : heights) {
        if (!list.empty()) list += ',';
        list += formatDouble(height);
    }
    return "输入铁芯迭厚 H=(" + list + ")";
}

const DataSet& factoryDataSet() {
    static const DataSet set = makeFactoryDataSet();
    return set;
}

const std::vector<CoreChoice>& coreChoicesOf(const DataSet& dataSet) {
    return dataSet.coreChoices ? *dataSet.coreChoices : *factoryDataSet().coreChoices;
}

const std::vector<NamedCurves>& curveGroupsOf(const DataSet& dataSet) {
    return dataSet.curveGroups ? *dataSet.curveGroups : *factoryDataSet().curveGroups;
}

const NamedCurves* findCurves(const DataSet& dataSet, std::string_view group) {
    for (const NamedCurves& curves : curveGroupsOf(dataSet)) {
        if (curves.name == group) return &curves;
    }
    return nullptr;
}

Catalogue makeCatalogue(const DataSet& dataSet) {
    std::vector<EiCoreRow> cores;
    std::vector<BobbinRow> bobbins;
    for (const DataCore& core : dataSet.cores) {
        cores.push_back(core.core);
        bobbins.push_back(core.bobbin);
    }
    const std::vector<FluxDensityRow> fluxDensities = fluxDensityRows(dataSet.cores);
    Catalogue catalogue(CatalogueRows{cores,
                                      {},
                                      fluxDensities,
                                      bobbins,
                                      {},
                                      kFittingDiameterTable,
                                      kEnamelBuildTable,
                                      kInsulatedDiameterTable,
                                      kWireMaterials,
                                      {},
                                      dataSet.prices.copper});
    catalogue.coreChoices = coreChoicesOf(dataSet);
    for (const DataCore& core : dataSet.cores) {
        catalogue.stacks.push_back({core.core.size, core.stackHeights, promptOf(core.stackPrompt, core.stackHeights)});
        if (const NamedCurves* group = findCurves(dataSet, core.curveGroup))
            catalogue.curveGroups.push_back({core.core.size, false, group->specificIronLoss, group->steps});
    }
    for (const SteelGrade& grade : dataSet.steelGrades) {
        if (const NamedCurves* group = findCurves(dataSet, grade.group))
            catalogue.steelGrades.push_back(
                {grade.material, grade.thickness, {0, false, group->specificIronLoss, group->steps}});
    }
    catalogue.wireMaterials = dataSet.wireMetals;
    catalogue.metalPrices = dataSet.metalPrices;
    for (const StackOnlySize& size : dataSet.stackOnlySizes) {
        catalogue.stacks.push_back({size.size, size.stackHeights, promptOf(size.stackPrompt, size.stackHeights)});
    }
    catalogue.enamelGrades = dataSet.enamelGrades;
    catalogue.fillByGrade = dataSet.designRules.fillByGrade;
    catalogue.verdictByLayers = dataSet.designRules.verdictByLayers;
    return catalogue;
}

}  // namespace ei
