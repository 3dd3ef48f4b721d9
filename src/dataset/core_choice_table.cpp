#include "dataset/core_choice_table.h"

#include <array>
#include <map>

#include "base/number_rules.h"
#include "dataset/csv.h"
#include "dataset/data_set_table.h"
#include "dataset/steel_curve_tables.h"

namespace ei {

namespace {

constexpr std::string_view kFile = kCoreChoicesFile;
constexpr std::size_t kFirstClassColumn = 3;

const DataCore* coreOfSize(const DataSet& set, double size) {
    for (const DataCore& core : set.cores) {
        if (sameSingle(toSingle(size), core.core.size)) return &core;
    }
    return nullptr;
}

bool hasStack(const DataCore& core, double stack) {
    for (double height : core.stackHeights) {
        if (sameSingle(toSingle(stack), height)) return true;
    }
    return false;
}

double readBound(const TableRow& row, std::size_t column) {
    const std::string& cell = row.cells[column];
    if (cell == kNeverText) return kNever;
    return readCellNumber(kFile, row.line, kCoreChoiceColumns[column], cell, false);
}

CoreChoice readChoice(const TableRow& row, const DataSet& set) {
    CoreChoiceRow choice{};
    choice.size = readCellSize(kFile, row.line, kCoreChoiceColumns[0], row.cells[0]);
    const DataCore* core = coreOfSize(set, choice.size);
    if (!core)
        refuseDataSetCell(kFile, row.line, kCoreChoiceColumns[0], DataSetCheck::NotACoreOfTheSet,
                          formatDouble(choice.size));
    choice.stack = readCellSize(kFile, row.line, kCoreChoiceColumns[1], row.cells[1]);
    if (!hasStack(*core, choice.stack))
        refuseDataSetCell(kFile, row.line, kCoreChoiceColumns[1], DataSetCheck::NotAStackOfTheCore,
                          formatDouble(choice.stack));
    if (!row.cells[2].empty())
        choice.fluxDensity = readCellNumber(kFile, row.line, kCoreChoiceColumns[2], row.cells[2], false);
    for (std::size_t k = 0; k < choice.bound.size(); ++k) choice.bound[k] = readBound(row, kFirstClassColumn + k);
    return makeCoreChoice(choice);
}

std::string boundText(double bound) { return bound == kNever ? std::string(kNeverText) : formatDoubleExactly(bound); }

}  // namespace

void readCoreChoices(const DataSetFiles& files, DataSet& set, const NewDataSetRules* rules) {
    if (!files.contains(std::string(kFile))) return;
    const std::vector<std::string_view> columns(std::begin(kCoreChoiceColumns), std::end(kCoreChoiceColumns));
    const std::vector<TableRow> rows = readDataSetTable(files, kFile, columns, rules);
    if (rows.empty()) refuseDataSetCell(kFile, 1, kCoreChoiceColumns[0], DataSetCheck::NoRows);
    std::vector<CoreChoice> choices;
    // Each class's bounds met so far, with their lines: one class never takes
    // two rows at the same power.
    std::array<std::map<double, int>, 5> lineOfBound;
    for (const TableRow& row : rows) {
        CoreChoice choice = readChoice(row, set);
        for (std::size_t k = 0; k < choice.bound.size(); ++k) {
            if (choice.bound[k] == kNever) continue;
            const auto [at, added] = lineOfBound[k].emplace(choice.bound[k], row.line);
            if (!added)
                refuseDataSetCell(kFile, row.line, kCoreChoiceColumns[kFirstClassColumn + k],
                                  DataSetCheck::RepeatedBound, std::to_string(at->second));
        }
        choices.push_back(std::move(choice));
    }
    set.coreChoices = std::move(choices);
}

std::optional<DataSetFault> checkTablesOfCores(const DataSet& set) {
    DataSet read = set;
    return readEditedTables(read, {});
}

std::optional<DataSetFault> readEditedTables(DataSet& set, const DataSetFiles& edited) {
    DataSetFiles files = dataSetFiles(set);
    for (const auto& [file, text] : edited) files[file] = text;
    DataSet read = set;
    try {
        readCoreChoices(files, read, nullptr);
        readSteelCurves(files, read, nullptr);
    } catch (const DataSetFault& fault) {
        return fault;
    }
    set = std::move(read);
    return std::nullopt;
}

std::string coreChoicesText(const std::vector<CoreChoice>& choices) {
    std::string text = csvRecord({std::begin(kCoreChoiceColumns), std::end(kCoreChoiceColumns)});
    for (const CoreChoice& choice : choices) {
        std::vector<std::string> cells{formatDoubleExactly(choice.size), formatDoubleExactly(choice.stack),
                                       choice.fluxDensity > 0 ? formatDoubleExactly(choice.fluxDensity) : ""};
        for (double bound : choice.bound) cells.push_back(boundText(bound));
        text += csvRecord(cells);
    }
    return text;
}

}  // namespace ei
