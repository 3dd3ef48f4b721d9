#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/number_rules.h"
#include "dataset/csv.h"
#include "dataset/data_set_columns.h"
#include "dataset/data_set_csv.h"

namespace ei {

namespace {

struct DataFault {
    std::string message;
};

[[noreturn]] void refuse(std::string_view file, int line, std::string_view column, const std::string& reason) {
    throw DataFault{std::string(file) + " 第 " + std::to_string(line) + " 行 " + std::string(column) + " 列：" +
                    reason};
}

// A table's rows, their cells in the order of `columns`.
struct Row {
    int line;
    std::vector<std::string> cells;
};

std::vector<Row> readTable(const DataSetFiles& files, std::string_view file,
                           const std::vector<std::string_view>& columns) {
    const auto found = files.find(std::string(file));
    if (found == files.end()) throw DataFault{std::string(file) + "：缺少此文件。"};
    const auto parsed = parseCsv(found->second);
    if (const CsvFault* bad = std::get_if<CsvFault>(&parsed)) {
        refuse(file, bad->line, "第 " + std::to_string(bad->field) + " 个", "引号不成对。");
    }
    const std::vector<CsvRecord>& records = std::get<std::vector<CsvRecord>>(parsed);
    if (records.empty()) refuse(file, 1, columns.front(), "缺少表头。");
    const CsvRecord& header = records.front();
    std::vector<std::size_t> place(columns.size(), header.fields.size());
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string& name = header.fields[i];
        const auto known = std::find(columns.begin(), columns.end(), name);
        if (known == columns.end()) refuse(file, header.line, name, "未知的列。");
        std::size_t& at = place[static_cast<std::size_t>(known - columns.begin())];
        if (at != header.fields.size()) refuse(file, header.line, name, "此列出现两次。");
        at = i;
    }
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (place[c] == header.fields.size() && !optionalColumn(columns[c]))
            refuse(file, header.line, columns[c], "缺少此列。");
    }
    std::vector<Row> rows;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        if (record.fields.size() != header.fields.size()) {
            const std::size_t at = std::min(record.fields.size(), header.fields.size() - 1);
            refuse(file, record.line, header.fields[at], "字段数与表头不符。");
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
    if (text.empty()) refuse(file, line, column, "缺少数值。");
    const std::optional<double> value = parseNumber(text);
    if (!value || !std::isfinite(*value)) refuse(file, line, column, "“" + text + "”不是数字。");
    if (atLeastZero && *value < 0) refuse(file, line, column, "不能为负数。");
    if (!atLeastZero && !(*value > 0)) refuse(file, line, column, "必须大于 0。");
    return *value;
}

std::vector<double> readStacks(std::string_view file, int line, std::string_view column, const std::string& text) {
    std::vector<double> heights;
    std::istringstream list(text);
    std::string item;
    while (std::getline(list, item, ';')) {
        const double height = readNumber(file, line, column, item, false);
        if (!heights.empty() && !(height > heights.back())) refuse(file, line, column, "迭厚必须逐个递增。");
        heights.push_back(height);
    }
    if (heights.empty()) refuse(file, line, column, "缺少数值。");
    return heights;
}

std::string groupList() {
    std::string list;
    for (std::string_view name : curveGroupNames()) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

// The checks between the numbers of one core row.
void checkShape(std::string_view file, const Row& row, const DataCore& core) {
    const CoreDimensions& d = core.core.dimensions;
    if (d.tongueWidth + 2 * d.windowWidth > core.core.size)
        refuse(file, row.line, "tongue_width", "中柱加两个窗口宽于叠片宽度。");
    if (!(d.windowHeight < d.overallHeight)) refuse(file, row.line, "window_height", "窗口不低于叠片高度。");
    DataCore values = core;
    for (const CoreColumn& column : coreColumns()) {
        if (column.kind == CoreColumnKind::SectionWidth && column.number(values) > d.windowHeight)
            refuse(file, row.line, column.name, "胶芯绕线宽度大于窗口高度。");
        const bool depth = column.kind == CoreColumnKind::SectionDepth || column.kind == CoreColumnKind::SmallDepth;
        if (depth && column.number(values) > d.windowWidth)
            refuse(file, row.line, column.name, "胶芯绕线深度大于窗口宽度。");
    }
}

DataCore readCore(const Row& row) {
    constexpr std::string_view file = kCoresFile;
    DataCore core{};
    const std::span<const CoreColumn> columns = coreColumns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const CoreColumn& column = columns[c];
        const std::string& cell = row.cells[c];
        switch (column.kind) {
            case CoreColumnKind::Stacks:
                core.stackHeights = readStacks(file, row.line, column.name, cell);
                break;
            case CoreColumnKind::Prompt:
                core.stackPrompt = cell;
                break;
            case CoreColumnKind::CurveGroup:
                if (!findCurveGroup(cell))
                    refuse(file, row.line, column.name,
                           "未知的铁心曲线组“" + cell + "”（可用：" + groupList() + "）。");
                core.curveGroup = cell;
                break;
            case CoreColumnKind::SmallDepth:
                if (!cell.empty()) column.number(core) = readNumber(file, row.line, column.name, cell, false);
                break;
            default:
                column.number(core) = readNumber(file, row.line, column.name, cell, false);
        }
    }
    core.core.dimensions.overallWidth = core.core.size;
    core.bobbin.size = core.core.size;
    checkShape(file, row, core);
    return core;
}

// Sizes are told apart in single precision, as TxtEI finds them.
void refuseDuplicateSize(std::string_view file, const Row& row, const std::vector<double>& sizes, double size) {
    for (double earlier : sizes) {
        if (sameSingle(toSingle(size), earlier))
            refuse(file, row.line, "size", "尺寸 " + formatDouble(size) + " 重复。");
    }
}

std::vector<DataCore> readCores(const DataSetFiles& files, std::vector<double>& sizes) {
    std::vector<DataCore> cores;
    for (const Row& row : readTable(files, kCoresFile, namesOf(coreColumns()))) {
        DataCore core = readCore(row);
        refuseDuplicateSize(kCoresFile, row, sizes, core.core.size);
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
        refuseDuplicateSize(file, row, sizes, size);
        sizes.push_back(size);
        stackOnly.push_back({size, readStacks(file, row.line, kStackOnlyColumns[1], row.cells[1]), row.cells[2]});
    }
    return stackOnly;
}

// The build limit of a new order: empty, or above 0 and at most kHighestBuildLimit.
std::optional<double> readBuildLimit(int line, std::string_view column, const std::string& cell) {
    if (cell.empty()) return std::nullopt;
    const double limit = readNumber(kPriceListFile, line, column, cell, false);
    if (limit > kHighestBuildLimit)
        refuse(kPriceListFile, line, column, "不能大于 " + formatDouble(kHighestBuildLimit) + "。");
    return limit;
}

void readPriceList(const DataSetFiles& files, DataSet& set) {
    const std::vector<Row> rows = readTable(files, kPriceListFile, namesOf(priceListColumns()));
    if (rows.size() != 1) refuse(kPriceListFile, rows.empty() ? 2 : rows[1].line, "data_set", "价目表须有且只有一行。");
    const std::span<const PriceListColumn> columns = priceListColumns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const std::string& cell = rows[0].cells[c];
        if (columns[c].text) columns[c].text(set) = cell;
        else if (columns[c].buildLimit)
            columns[c].buildLimit(set) = readBuildLimit(rows[0].line, columns[c].name, cell);
        else if (!cell.empty())
            columns[c].price(set.prices) = readNumber(kPriceListFile, rows[0].line, columns[c].name, cell, true);
    }
    if (set.name.empty()) refuse(kPriceListFile, rows[0].line, "data_set", "缺少数据集名称。");
}

void readPrices(const DataSetFiles& files, PriceList& prices) {
    for (const Row& row : readTable(files, kCopperPricesFile, namesOf(kCopperColumns))) {
        prices.copper.push_back({readNumber(kCopperPricesFile, row.line, kCopperColumns[0], row.cells[0], true),
                                 readNumber(kCopperPricesFile, row.line, kCopperColumns[1], row.cells[1], true)});
    }
    std::vector<double> sizes;
    for (const Row& row : readTable(files, kBobbinPricesFile, namesOf(kBobbinPriceColumns))) {
        const double size = readNumber(kBobbinPricesFile, row.line, kBobbinPriceColumns[0], row.cells[0], false);
        refuseDuplicateSize(kBobbinPricesFile, row, sizes, size);
        sizes.push_back(size);
        prices.bobbins.push_back(
            {size, readNumber(kBobbinPricesFile, row.line, kBobbinPriceColumns[1], row.cells[1], true)});
    }
}

}  // namespace

std::variant<DataSet, std::string> parseDataSet(const DataSetFiles& files) {
    try {
        DataSet set;
        readPriceList(files, set);
        std::vector<double> sizes;
        set.cores = readCores(files, sizes);
        set.stackOnlySizes = readStackOnlySizes(files, sizes);
        readPrices(files, set.prices);
        return set;
    } catch (const DataFault& fault) {
        return fault.message;
    }
}

std::variant<DataSet, std::string> readDataSet(const std::string& dir) {
    DataSetFiles files;
    for (std::string_view name :
         {kCoresFile, kPriceListFile, kCopperPricesFile, kBobbinPricesFile, kStackOnlySizesFile}) {
        const std::filesystem::path path = std::filesystem::path(dir) / name;
        // A folder written before the stack-only sizes has none.
        if (name == kStackOnlySizesFile && !std::filesystem::exists(path)) continue;
        std::ifstream in(path, std::ios::binary);
        if (!in) return path.string() + "：无法打开。";
        std::ostringstream text;
        text << in.rdbuf();
        files.emplace(std::string(name), text.str());
    }
    return parseDataSet(files);
}

}  // namespace ei
