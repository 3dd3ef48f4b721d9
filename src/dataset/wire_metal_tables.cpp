#include "dataset/wire_metal_tables.h"

#include <algorithm>

#include "base/number_rules.h"
#include "dataset/csv.h"

namespace ei {

namespace {

[[noreturn]] void refuse(std::string_view file, int line, std::string_view column, DataSetCheck check,
                         std::string value) {
    throw DataSetFault{std::string(file), line, std::string(column), 0, check, std::move(value)};
}

double readNumberCell(std::string_view file, int line, std::string_view column, const std::string& text,
                      bool atLeastZero) {
    const auto number = checkNumber(text, atLeastZero);
    if (const DataSetCheck* fault = std::get_if<DataSetCheck>(&number)) refuse(file, line, column, *fault, text);
    return std::get<double>(number);
}

// The built-in row of a metal cell: one of 导线种类's options.
const WireMaterialRow& readMetal(std::string_view file, int line, const std::string& text) {
    const WireMaterialRow* row = findBuiltInMetal(text);
    if (row == nullptr) refuse(file, line, "metal", DataSetCheck::UnknownMetal, text);
    return *row;
}

}  // namespace

void WireMetalReader::addRow(int line, std::span<const std::string> cells) {
    constexpr std::string_view file = kWireMetalsFile;
    const WireMaterialRow& row = readMetal(file, line, cells[0]);
    const auto same = [&row](const WireMetal& m) { return m.option == row.option; };
    if (std::any_of(metals_.begin(), metals_.end(), same))
        refuse(file, line, "metal", DataSetCheck::RepeatedMetal, cells[0]);
    WireMetal metal = wireMetalOf(row);
    for (std::size_t c = 1; c < std::size(kWireMetalColumns); ++c) {
        if (const auto fault = checkWireMetalCell(c, cells[c]))
            refuse(file, line, kWireMetalColumns[c], *fault, cells[c]);
        setWireMetalCell(c, cells[c], metal);
    }
    metals_.push_back(std::move(metal));
}

std::optional<DataSetCheck> checkWireMetalCell(std::size_t column, std::string_view text) {
    if (column == 1) return trimmedName(text).empty() ? std::optional(DataSetCheck::MissingText) : std::nullopt;
    const auto number = checkNumber(text, column == 4);
    if (const DataSetCheck* fault = std::get_if<DataSetCheck>(&number)) return *fault;
    return std::nullopt;
}

void setWireMetalCell(std::size_t column, std::string_view text, WireMetal& metal) {
    if (column == 1) {
        metal.name = trimmedName(text);
        return;
    }
    const double value = std::get<double>(checkNumber(text, column == 4));
    if (column == 2) metal.metalDensity = value;
    else if (column == 3) metal.resistanceCoefficient = value;
    else metal.statedAt = value;
}

std::vector<WireMetal> WireMetalReader::finish() const {
    std::vector<WireMetal> metals;
    for (const WireMaterialRow& row : kWireMaterials) {
        const auto same = [&row](const WireMetal& m) { return m.option == row.option; };
        const auto found = std::find_if(metals_.begin(), metals_.end(), same);
        if (found == metals_.end())
            refuse(kWireMetalsFile, 0, "metal", DataSetCheck::MissingMetal, std::string(row.option));
        metals.push_back(*found);
    }
    return metals;
}

MetalPriceRow readWirePriceRow(int line, std::span<const std::string> cells) {
    constexpr std::string_view file = kWirePricesFile;
    const WireMaterialRow& row = readMetal(file, line, cells[0]);
    if (row.material == WireMaterial::Copper) refuse(file, line, "metal", DataSetCheck::CopperInMetalPrices, cells[0]);
    return {row.option, readNumberCell(file, line, kWirePriceColumns[1], cells[1], true),
            readNumberCell(file, line, kWirePriceColumns[2], cells[2], true)};
}

std::string wireMetalsText(const std::vector<WireMetal>& metals) {
    std::string text = csvRecord({std::begin(kWireMetalColumns), std::end(kWireMetalColumns)});
    for (const WireMetal& m : metals) {
        text += csvRecord({std::string(m.option), m.name, formatDoubleExactly(m.metalDensity),
                           formatDoubleExactly(m.resistanceCoefficient), formatDoubleExactly(m.statedAt)});
    }
    return text;
}

std::string wirePricesText(const std::vector<MetalPriceRow>& prices) {
    std::string text = csvRecord({std::begin(kWirePriceColumns), std::end(kWirePriceColumns)});
    for (const MetalPriceRow& row : prices)
        text += csvRecord({std::string(row.metal), formatDoubleExactly(row.above), formatDoubleExactly(row.price)});
    return text;
}

}  // namespace ei
