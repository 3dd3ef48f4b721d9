// The CSV files of a data set and their columns, in the order they are written.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "dataset/data_set.h"

namespace ei {

inline constexpr std::string_view kCoresFile = "cores.csv";
inline constexpr std::string_view kPriceListFile = "price_list.csv";
inline constexpr std::string_view kCopperPricesFile = "copper_prices.csv";
inline constexpr std::string_view kBobbinPricesFile = "bobbin_prices.csv";

enum class CoreColumnKind {
    Dimension,     // lamination [mm] or path [cm], above 0
    SectionWidth,  // a bobbin section's width, above 0 and within the window height [mm]
    SectionDepth,  // a bobbin section's depth, above 0 and within the window width [mm]
    Value,         // above 0
    Stacks,        // increasing stack heights, separated by ";"
    Prompt,        // any text; empty for the one made from the stacks
    CurveGroup,    // a built-in curve group's name
};

struct CoreColumn {
    std::string_view name;
    CoreColumnKind kind;
    double& (*number)(DataCore&);  // for the number kinds
};

std::span<const CoreColumn> coreColumns();

// A column of the one row of price_list.csv: a text or a price that may be empty.
struct PriceListColumn {
    std::string_view name;
    std::string& (*text)(DataSet&);
    std::optional<double>& (*price)(PriceList&);
};

std::span<const PriceListColumn> priceListColumns();

inline constexpr std::string_view kCopperColumns[] = {"above_diameter", "price"};
inline constexpr std::string_view kBobbinPriceColumns[] = {"size", "price"};

}  // namespace ei
