#include <algorithm>

#include "base/number_rules.h"
#include "dataset/company_csv.h"
#include "dataset/core_choice_table.h"
#include "dataset/csv.h"
#include "dataset/data_set_checks.h"
#include "dataset/data_set_columns.h"
#include "dataset/data_set_csv.h"
#include "dataset/data_set_table.h"
#include "dataset/grades_rules_order_csv.h"
#include "dataset/steel_curve_tables.h"
#include "dataset/test_rules_csv.h"
#include "dataset/wire_metal_tables.h"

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

// Every cell of the file, the header's too, against the text rules.
void checkTexts(std::string_view file, const std::vector<CsvRecord>& records, const NewDataSetRules& rules) {
    for (const CsvRecord& record : records) {
        for (std::size_t i = 0; i < record.fields.size(); ++i) {
            const auto why = rules.textFault(record.fields[i]);
            if (!why) continue;
            // Past the header, which has passed, a cell is named by its column.
            const bool named = &record != &records.front() && i < records.front().fields.size();
            throw DataSetFault{std::string(file),
                               record.line,
                               named ? records.front().fields[i] : std::string(),
                               named ? 0 : static_cast<int>(i) + 1,
                               DataSetCheck::TextRule,
                               *why};
        }
    }
}

// A header line with no comma but a ';' or a tab: the spreadsheet chose
// another separator, and the rows would not even parse.
void refuseOtherSeparator(std::string_view file, std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const std::string_view header = text.substr(0, text.find('\n'));
    if (header.find(',') != std::string_view::npos) return;
    for (const char separator : {';', '\t'}) {
        if (header.find(separator) != std::string_view::npos)
            refuse(file, 1, {}, DataSetCheck::WrongSeparator, std::string(1, separator));
    }
}

std::vector<Row> readTable(const DataSetFiles& files, std::string_view file,
                           const std::vector<std::string_view>& columns, const NewDataSetRules* rules) {
    const auto found = files.find(std::string(file));
    if (found == files.end()) throw DataSetFault{std::string(file), 0, {}, 0, DataSetCheck::MissingFile, {}};
    refuseOtherSeparator(file, found->second);
    const auto parsed = parseCsv(found->second);
    if (const CsvFault* bad = std::get_if<CsvFault>(&parsed)) {
        throw DataSetFault{std::string(file), bad->line, {}, bad->field, DataSetCheck::UnpairedQuote, {}};
    }
    const std::vector<CsvRecord>& records = std::get<std::vector<CsvRecord>>(parsed);
    if (records.empty()) refuse(file, 1, columns.front(), DataSetCheck::MissingHeader);
    if (rules) checkTexts(file, records, *rules);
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

double numberOf(std::string_view file, int line, std::string_view column, const std::string& text,
                const std::variant<double, DataSetCheck>& number) {
    if (const DataSetCheck* fault = std::get_if<DataSetCheck>(&number)) refuse(file, line, column, *fault, text);
    return std::get<double>(number);
}

// A cell that must hold a number; `atLeastZero` lets 0 pass.
double readNumber(std::string_view file, int line, std::string_view column, const std::string& text, bool atLeastZero) {
    return numberOf(file, line, column, text, checkNumber(text, atLeastZero));
}

// A size of the press, which reads it in single precision.
double readSize(std::string_view file, int line, std::string_view column, const std::string& text) {
    return numberOf(file, line, column, text, checkSingleNumber(text));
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

void addSize(std::string_view file, const Row& row, SizeSet& sizes, double size) {
    if (!sizes.add(size)) refuse(file, row.line, "size", DataSetCheck::RepeatedSize, formatDouble(size));
}

std::vector<DataCore> readCores(const DataSetFiles& files, SizeSet& sizes, const NewDataSetRules* rules) {
    std::vector<DataCore> cores;
    for (const Row& row : readTable(files, kCoresFile, namesOf(coreColumns()), rules)) {
        DataCore core = readCore(row);
        addSize(kCoresFile, row, sizes, core.core.size);
        cores.push_back(std::move(core));
    }
    return cores;
}

// The sizes with stacks and no core; `sizes` holds those of the cores.
std::vector<StackOnlySize> readStackOnlySizes(const DataSetFiles& files, SizeSet& sizes, const NewDataSetRules* rules) {
    constexpr std::string_view file = kStackOnlySizesFile;
    std::vector<StackOnlySize> stackOnly;
    if (!files.contains(std::string(file))) return stackOnly;
    for (const Row& row : readTable(files, file, namesOf(kStackOnlyColumns), rules)) {
        const double size = readSize(file, row.line, kStackOnlyColumns[0], row.cells[0]);
        addSize(file, row, sizes, size);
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

// A set to be stored: its name without the spaces around it, its date a real one.
void applyNewRules(const Row& row, DataSet& set) {
    set.name = trimmedName(set.name);
    if (set.name.empty()) refuse(kPriceListFile, row.line, "data_set", DataSetCheck::MissingName);
    if (!isDateOrEmpty(set.prices.validFrom))
        refuse(kPriceListFile, row.line, "valid_from", DataSetCheck::BadDate, set.prices.validFrom);
}

void readPriceList(const DataSetFiles& files, DataSet& set, const NewDataSetRules* rules) {
    const std::vector<Row> rows = readTable(files, kPriceListFile, namesOf(priceListColumns()), rules);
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
    if (rules) applyNewRules(rows[0], set);
}

void readPrices(const DataSetFiles& files, PriceList& prices, const NewDataSetRules* rules) {
    for (const Row& row : readTable(files, kCopperPricesFile, namesOf(kCopperColumns), rules)) {
        prices.copper.push_back({readNumber(kCopperPricesFile, row.line, kCopperColumns[0], row.cells[0], true),
                                 readNumber(kCopperPricesFile, row.line, kCopperColumns[1], row.cells[1], true)});
    }
    SizeSet sizes;
    for (const Row& row : readTable(files, kBobbinPricesFile, namesOf(kBobbinPriceColumns), rules)) {
        const double size = readSize(kBobbinPricesFile, row.line, kBobbinPriceColumns[0], row.cells[0]);
        addSize(kBobbinPricesFile, row, sizes, size);
        prices.bobbins.push_back(
            {size, readNumber(kBobbinPricesFile, row.line, kBobbinPriceColumns[1], row.cells[1], true)});
    }
}

// The wire metals and the prices of the other metals; a folder without a
// file has 出厂资料's table.
void readWireMetals(const DataSetFiles& files, DataSet& set, const NewDataSetRules* rules) {
    if (files.contains(std::string(kWireMetalsFile))) {
        WireMetalReader metals;
        for (const Row& row : readTable(files, kWireMetalsFile, namesOf(kWireMetalColumns), rules))
            metals.addRow(row.line, row.cells);
        set.wireMetals = metals.finish();
    }
    if (!files.contains(std::string(kWirePricesFile))) return;
    for (const Row& row : readTable(files, kWirePricesFile, namesOf(kWirePriceColumns), rules))
        set.metalPrices.push_back(readWirePriceRow(row.line, row.cells));
}

}  // namespace

std::variant<DataSet, DataSetFault> parseDataSet(const DataSetFiles& files, const NewDataSetRules* newRules) {
    try {
        DataSet set;
        readPriceList(files, set, newRules);
        SizeSet sizes;
        set.cores = readCores(files, sizes, newRules);
        set.stackOnlySizes = readStackOnlySizes(files, sizes, newRules);
        readPrices(files, set.prices, newRules);
        readCoreChoices(files, set, newRules);
        readSteelCurves(files, set, newRules);
        readWireMetals(files, set, newRules);
        readEnamelGrades(files, set, newRules);
        readDesignRules(files, set, newRules);
        readNewOrder(files, set, newRules);
        readTestRules(files, set, newRules);
        readCompany(files, set, newRules);
        return set;
    } catch (const DataSetFault& fault) {
        return fault;
    }
}

std::vector<TableRow> readDataSetTable(const DataSetFiles& files, std::string_view file,
                                       const std::vector<std::string_view>& columns, const NewDataSetRules* rules) {
    std::vector<TableRow> rows;
    for (Row& row : readTable(files, file, columns, rules)) rows.push_back({row.line, std::move(row.cells)});
    return rows;
}

void refuseDataSetCell(std::string_view file, int line, std::string_view column, DataSetCheck check,
                       std::string value) {
    refuse(file, line, column, check, std::move(value));
}

double readCellNumber(std::string_view file, int line, std::string_view column, const std::string& text,
                      bool atLeastZero) {
    return readNumber(file, line, column, text, atLeastZero);
}

double readCellSize(std::string_view file, int line, std::string_view column, const std::string& text) {
    return readSize(file, line, column, text);
}

}  // namespace ei
