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
    const std::string name = trimmedName(cells[1]);
    if (name.empty()) refuse(file, line, "name", DataSetCheck::MissingText, cells[1]);
    metals_.push_back({row.material, row.option, name,
                       readNumberCell(file, line, kWireMetalColumns[2], cells[2], false),
                       readNumberCell(file, line, kWireMetalColumns[3], cells[3], false),
                       readNumberCell(file, line, kWireMetalColumns[4], cells[4], true)});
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
