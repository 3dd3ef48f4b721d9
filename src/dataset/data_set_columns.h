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
// Sizes with stacks and no core; a folder without the file has none.
inline constexpr std::string_view kStackOnlySizesFile = "stack_only_sizes.csv";

enum class CoreColumnKind {
    Size,          // the lamination width [mm], above 0 also in single precision, as TxtEI reads it
    Dimension,     // lamination [mm] or path [cm], above 0
    SectionWidth,  // a bobbin section's width, above 0 and within the window height [mm]
    SectionDepth,  // a bobbin section's depth, above 0 and within the window width [mm]
    SmallDepth,    // as SectionDepth, or empty: as deep as the big section
    Value,         // above 0
    Stacks,        // increasing stack heights, separated by ";"
    Prompt,        // any text; empty for the one made from the stacks
    CurveGroup,    // the name of one of the set's curve groups
};

struct CoreColumn {
    std::string_view name;
    CoreColumnKind kind;
    double& (*number)(DataCore&);  // for the number kinds
};

std::span<const CoreColumn> coreColumns();

// A column of the one row of price_list.csv: a text, a price that may be
// empty, or the build limit (empty, or above 0 and at most kHighestBuildLimit).
struct PriceListColumn {
    std::string_view name;
    std::string& (*text)(DataSet&);
    std::optional<double>& (*price)(PriceList&);
    std::optional<double>& (*buildLimit)(DataSet&) = nullptr;
};

std::span<const PriceListColumn> priceListColumns();

inline constexpr std::string_view kCopperColumns[] = {"above_diameter", "price"};
inline constexpr std::string_view kBobbinPriceColumns[] = {"size", "price"};
inline constexpr std::string_view kStackOnlyColumns[] = {"size", "stack_heights", "stack_prompt"};

// Columns that files written before them lack: missing, they read as empty,
// and they are written only when a row fills them.
inline constexpr std::string_view kOptionalColumns[] = {"wang_small_depth", "build_limit"};
bool optionalColumn(std::string_view name);

}  // namespace ei
