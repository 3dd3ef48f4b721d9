#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/number_rules.h"
#include "dataset/csv.h"
#include "dataset/data_set_checks.h"
#include "dataset/data_set_columns.h"
#include "dataset/data_set_csv.h"

namespace ei {

namespace {

[[noreturn]] void refuse(std::string_view file, int line, std::string_view column, DataSetCheck check,
                         std::string value = {}) {
    throw DataSetFault{std::string(file), line, std::string(column), 0, check, std::move(value)};
}

// A table's rows, their cells in the order of `columns`.
struct Row {
    int line;
    std::vector<std::string> cells;
};

std::vector<Row> readTable(const DataSetFiles& files, std::string_view file,
                           const std::vector<std::string_view>& columns) {
    const auto found = files.find(std::string(file));
    if (found == files.end()) throw DataSetFault{std::string(file), 0, {}, 0, DataSetCheck::MissingFile, {}};
    const auto parsed = parseCsv(found->second);
    if (const CsvFault* bad = std::get_if<CsvFault>(&parsed)) {
        throw DataSetFault{std::string(file), bad->line, {}, bad->field, DataSetCheck::UnpairedQuote, {}};
    }
    const std::vector<CsvRecord>& records = std::get<std::vector<CsvRecord>>(parsed);
    if (records.empty()) refuse(file, 1, columns.front(), DataSetCheck::MissingHeader);
    const CsvRecord& header = records.front();
    std::vector<std::size_t> place(columns.size(), header.fields.size());
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string& name = header.fields[i];
        const auto known = std::find(columns.begin(), columns.end(), name);
        if (known == columns.end()) refuse(file, header.line, name, DataSetCheck::UnknownColumn);
        std::size_t& at = place[static_cast<std::size_t>(known - columns.begin())];
        if (at != header.fields.size()) refuse(file, header.line, name, DataSetCheck::RepeatedColumn);
        at = i;
    }
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (place[c] == header.fields.size() && !optionalColumn(columns[c]))
            refuse(file, header.line, columns[c], DataSetCheck::MissingColumn);
    }
    std::vector<Row> rows;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        if (record.fields.size() != header.fields.size()) {
            const std::size_t at = std::min(record.fields.size(), header.fields.size() - 1);
            refuse(file, record.line, header.fields[at], DataSetCheck::FieldCount);
        }
        Row& row = rows.emplace_back(Row{record.line, {}});
        for (std::size_t c = 0; c < columns.size(); ++c)
            row.cells.push_back(place[c] == header.fields.size() ? std::string() : record.fields[place[c]]);
    }
    return rows;
}

template <class Columns>
std::vector<std::string_view> namesOf(const Columns& columns) {
    std::vector<std::string_view> names;
    for (const auto& column : columns) {
        if constexpr (std::is_convertible_v<decltype(column), std::string_view>) names.push_back(column);
        else names.push_back(column.name);
    }
    return names;
}

// A cell that must hold a number; `atLeastZero` lets 0 pass.
double readNumber(std::string_view file, int line, std::string_view column, const std::string& text, bool atLeastZero) {
    const auto number = checkNumber(text, atLeastZero);
    if (const DataSetCheck* fault = std::get_if<DataSetCheck>(&number)) refuse(file, line, column, *fault, text);
    return std::get<double>(number);
}

std::vector<double> readStacks(std::string_view file, int line, std::string_view column, const std::string& text) {
    auto heights = checkStacks(text);
    if (const CellFault* fault = std::get_if<CellFault>(&heights))
        refuse(file, line, column, fault->check, fault->value);
    return std::get<std::vector<double>>(heights);
}

DataCore readCore(const Row& row) {
    DataCore core{};
    const std::span<const CoreColumn> columns = coreColumns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (const auto fault = setCoreCell(columns[c], core, row.cells[c]))
            refuse(kCoresFile, row.line, columns[c].name, fault->check, fault->value);
    }
    if (const auto fault = checkShape(core)) refuse(kCoresFile, row.line, fault->column, fault->check);
    return core;
}

void refuseRepeatedSize(std::string_view file, const Row& row, const std::vector<double>& sizes, double size) {
    if (isRepeatedSize(sizes, size)) refuse(file, row.line, "size", DataSetCheck::RepeatedSize, formatDouble(size));
}

std::vector<DataCore> readCores(const DataSetFiles& files, std::vector<double>& sizes) {
    std::vector<DataCore> cores;
    for (const Row& row : readTable(files, kCoresFile, namesOf(coreColumns()))) {
        DataCore core = readCore(row);
        refuseRepeatedSize(kCoresFile, row, sizes, core.core.size);
        sizes.push_back(core.core.size);
        cores.push_back(std::move(core));
    }
    return cores;
}

// The sizes with stacks and no core; `sizes` holds those of the cores.
std::vector<StackOnlySize> readStackOnlySizes(const DataSetFiles& files, std::vector<double>& sizes) {
    constexpr std::string_view file = kStackOnlySizesFile;
    std::vector<StackOnlySize> stackOnly;
    if (!files.contains(std::string(file))) return stackOnly;
    for (const Row& row : readTable(files, file, namesOf(kStackOnlyColumns))) {
        const double size = readNumber(file, row.line, kStackOnlyColumns[0], row.cells[0], false);
        refuseRepeatedSize(file, row, sizes, size);
        sizes.push_back(size);
        stackOnly.push_back({size, readStacks(file, row.line, kStackOnlyColumns[1], row.cells[1]), row.cells[2]});
    }
    return stackOnly;
}

// The build limit of a new order: empty, or above 0 and at most kHighestBuildLimit.
std::optional<double> readBuildLimit(int line, std::string_view column, const std::string& cell) {
    if (cell.empty()) return std::nullopt;
    const double limit = readNumber(kPriceListFile, line, column, cell, false);
    if (limit > kHighestBuildLimit) refuse(kPriceListFile, line, column, DataSetCheck::AboveHighest, cell);
    return limit;
}

void readPriceList(const DataSetFiles& files, DataSet& set) {
    const std::vector<Row> rows = readTable(files, kPriceListFile, namesOf(priceListColumns()));
    if (rows.size() != 1)
        refuse(kPriceListFile, rows.empty() ? 2 : rows[1].line, "data_set", DataSetCheck::PriceListRows);
    const std::span<const PriceListColumn> columns = priceListColumns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const std::string& cell = rows[0].cells[c];
        if (columns[c].text) columns[c].text(set) = cell;
        else if (columns[c].buildLimit)
            columns[c].buildLimit(set) = readBuildLimit(rows[0].line, columns[c].name, cell);
        else if (!cell.empty())
            columns[c].price(set.prices) = readNumber(kPriceListFile, rows[0].line, columns[c].name, cell, true);
    }
    if (set.name.empty()) refuse(kPriceListFile, rows[0].line, "data_set", DataSetCheck::MissingName);
}

void readPrices(const DataSetFiles& files, PriceList& prices) {
    for (const Row& row : readTable(files, kCopperPricesFile, namesOf(kCopperColumns))) {
        prices.copper.push_back({readNumber(kCopperPricesFile, row.line, kCopperColumns[0], row.cells[0], true),
                                 readNumber(kCopperPricesFile, row.line, kCopperColumns[1], row.cells[1], true)});
    }
    std::vector<double> sizes;
    for (const Row& row : readTable(files, kBobbinPricesFile, namesOf(kBobbinPriceColumns))) {
        const double size = readNumber(kBobbinPricesFile, row.line, kBobbinPriceColumns[0], row.cells[0], false);
        refuseRepeatedSize(kBobbinPricesFile, row, sizes, size);
        sizes.push_back(size);
        prices.bobbins.push_back(
            {size, readNumber(kBobbinPricesFile, row.line, kBobbinPriceColumns[1], row.cells[1], true)});
    }
}

}  // namespace

std::variant<DataSet, DataSetFault> parseDataSet(const DataSetFiles& files) {
    try {
        DataSet set;
        readPriceList(files, set);
        std::vector<double> sizes;
        set.cores = readCores(files, sizes);
        set.stackOnlySizes = readStackOnlySizes(files, sizes);
        readPrices(files, set.prices);
        return set;
    } catch (const DataSetFault& fault) {
        return fault;
    }
}

std::variant<DataSet, DataSetFault> readDataSet(const std::string& dir) {
    DataSetFiles files;
    for (std::string_view name :
         {kCoresFile, kPriceListFile, kCopperPricesFile, kBobbinPricesFile, kStackOnlySizesFile}) {
        const std::filesystem::path path = std::filesystem::path(dir) / name;
        // A folder written before the stack-only sizes has none.
        if (name == kStackOnlySizesFile && !std::filesystem::exists(path)) continue;
        std::ifstream in(path, std::ios::binary);
        if (!in) return DataSetFault{path.string(), 0, {}, 0, DataSetCheck::CannotOpen, {}};
        std::ostringstream text;
        text << in.rdbuf();
        files.emplace(std::string(name), text.str());
    }
    return parseDataSet(files);
}

}  // namespace ei
