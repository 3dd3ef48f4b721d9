#include "dataset/data_set_columns.h"

#include <algorithm>

namespace ei {

namespace {

using K = CoreColumnKind;

// clang-format off
const CoreColumn kCoreColumns[] = {
    // name               kind             value
    {"size",              K::Size,         [](DataCore& c) -> double& { return c.core.size; }},
    {"height",            K::Dimension,    [](DataCore& c) -> double& { return c.core.dimensions.overallHeight; }},
    {"tongue_width",      K::Dimension,    [](DataCore& c) -> double& { return c.core.dimensions.tongueWidth; }},
    {"window_width",      K::Dimension,    [](DataCore& c) -> double& { return c.core.dimensions.windowWidth; }},
    {"window_height",     K::Dimension,    [](DataCore& c) -> double& { return c.core.dimensions.windowHeight; }},
    {"path_length_cm",    K::Dimension,    [](DataCore& c) -> double& { return c.core.dimensions.magneticPathLength; }},
    {"stack_heights",     K::Stacks,       nullptr},
    {"stack_prompt",      K::Prompt,       nullptr},
    {"flux_density",      K::Value,        [](DataCore& c) -> double& { return c.fluxDensity; }},
    {"curve_group",       K::CurveGroup,   nullptr},
    {"dissipation",       K::Value,        [](DataCore& c) -> double& { return c.bobbin.dissipationCoefficient; }},
    {"turn_base_a",       K::Value,        [](DataCore& c) -> double& { return c.bobbin.turnBaseA; }},
    {"turn_base_c",       K::Value,        [](DataCore& c) -> double& { return c.bobbin.turnBaseC; }},
    {"turn_base_c_wang",  K::Value,        [](DataCore& c) -> double& { return c.bobbin.turnBaseCBigSmall; }},
    {"equal_width",       K::SectionWidth, [](DataCore& c) -> double& { return c.bobbin.equalWidth; }},
    {"equal_depth",       K::SectionDepth, [](DataCore& c) -> double& { return c.bobbin.equalDepth; }},
    {"shared_width",      K::SectionWidth, [](DataCore& c) -> double& { return c.bobbin.sharedWidth; }},
    {"shared_depth",      K::SectionDepth, [](DataCore& c) -> double& { return c.bobbin.sharedDepth; }},
    {"wang_big_width",    K::SectionWidth, [](DataCore& c) -> double& { return c.bobbin.bigWidth; }},
    {"wang_big_depth",    K::SectionDepth, [](DataCore& c) -> double& { return c.bobbin.bigDepth; }},
    {"wang_small_width",  K::SectionWidth, [](DataCore& c) -> double& { return c.bobbin.smallWidth; }},
    {"wang_small_depth",  K::SmallDepth,   [](DataCore& c) -> double& { return c.bobbin.smallDepth; }},
};

const PriceListColumn kPriceListColumns[] = {
    // name               text of the data set or price of the list
    {"data_set",          [](DataSet& d) -> std::string& { return d.name; }, nullptr},
    {"version",           [](DataSet& d) -> std::string& { return d.prices.version; }, nullptr},
    {"valid_from",        [](DataSet& d) -> std::string& { return d.prices.validFrom; }, nullptr},
    {"note",              [](DataSet& d) -> std::string& { return d.prices.note; }, nullptr},
    {"core_price_per_kg", nullptr, [](PriceList& p) -> std::optional<double>& { return p.corePerKg; }},
    {"clamp_price",       nullptr, [](PriceList& p) -> std::optional<double>& { return p.clamp; }},
    {"lead_out_price",    nullptr, [](PriceList& p) -> std::optional<double>& { return p.leadOut; }},
    {"case_price",        nullptr, [](PriceList& p) -> std::optional<double>& { return p.plasticCase; }},
    {"labour_factor",     nullptr, [](PriceList& p) -> std::optional<double>& { return p.labourFactor; }},
    {"build_limit",       nullptr, nullptr, [](DataSet& d) -> std::optional<double>& { return d.buildLimit; }},
};
// clang-format on

}  // namespace

std::span<const CoreColumn> coreColumns() { return kCoreColumns; }

std::span<const PriceListColumn> priceListColumns() { return kPriceListColumns; }

bool optionalColumn(std::string_view name) {
    return std::find(std::begin(kOptionalColumns), std::end(kOptionalColumns), name) != std::end(kOptionalColumns);
}

}  // namespace ei
