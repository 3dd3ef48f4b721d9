// The wire metals of a data set (wire_metals.csv: one row for each option of
// 导线种类) and the prices of CCA and aluminium by bare diameter
// (wire_prices.csv, the copper table's form). A folder without either file
// has 出厂资料's: the built-in metals, and no rows, so that every metal is
// priced with the copper table.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/copper_prices.h"
#include "catalog/wire_materials.h"
#include "dataset/data_set_checks.h"

namespace ei {

inline constexpr std::string_view kWireMetalsFile = "wire_metals.csv";
inline constexpr std::string_view kWirePricesFile = "wire_prices.csv";

inline constexpr std::string_view kWireMetalColumns[] = {"metal", "name", "density", "resistance_coefficient",
                                                         "stated_at"};
inline constexpr std::string_view kWirePriceColumns[] = {"metal", "above_diameter", "price"};

// A cell of a metal's row past `metal` (`column` from 1, as in
// kWireMetalColumns) as the import and the window check it: a name not empty
// once trimmed, a density and a coefficient above 0, a temperature of 0 or
// above. The fault of the text, or none.
std::optional<DataSetCheck> checkWireMetalCell(std::size_t column, std::string_view text);
// Sets that cell of `metal` from a text that passed.
void setWireMetalCell(std::size_t column, std::string_view text, WireMetal& metal);

// The metals as rows are read: each row checked as it comes, the whole table
// when all are in. A fault is thrown as the DataSetFault naming file, line
// and column.
class WireMetalReader {
public:
    void addRow(int line, std::span<const std::string> cells);
    // The metals in the order of the options; a missing option is the fault.
    std::vector<WireMetal> finish() const;

private:
    std::vector<WireMetal> metals_;
};

// One row of wire_prices.csv; a row of copper (opt14) is refused, the
// copper table is copper_prices.csv.
MetalPriceRow readWirePriceRow(int line, std::span<const std::string> cells);

std::string wireMetalsText(const std::vector<WireMetal>& metals);
std::string wirePricesText(const std::vector<MetalPriceRow>& prices);

}  // namespace ei
