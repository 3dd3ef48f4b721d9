#include "base/number_rules.h"
#include "dataset/company_csv.h"
#include "dataset/core_choice_table.h"
#include "dataset/csv.h"
#include "dataset/data_set_checks.h"
#include "dataset/data_set_columns.h"
#include "dataset/data_set_csv.h"
#include "dataset/grades_rules_order_csv.h"
#include "dataset/steel_curve_tables.h"
#include "dataset/test_rules_csv.h"
#include "dataset/wire_metal_tables.h"

namespace ei {

namespace {

std::string optionalText(const std::optional<double>& price) {
    return price ? formatDoubleExactly(*price) : std::string();
}

// The columns of cores.csv that are written: an optional one only when a core fills it.
std::vector<const CoreColumn*> writtenCoreColumns(const DataSet& dataSet) {
    std::vector<const CoreColumn*> columns;
    for (const CoreColumn& column : coreColumns()) {
        bool filled = !optionalColumn(column.name);
        for (const DataCore& core : dataSet.cores) filled = filled || !coreCellText(column, core).empty();
        if (filled) columns.push_back(&column);
    }
    return columns;
}

std::string coresText(const DataSet& dataSet) {
    const std::vector<const CoreColumn*> columns = writtenCoreColumns(dataSet);
    std::vector<std::string> header;
    for (const CoreColumn* column : columns) header.emplace_back(column->name);
    std::string text = csvRecord(header);
    for (const DataCore& core : dataSet.cores) {
        std::vector<std::string> cells;
        for (const CoreColumn* column : columns) cells.push_back(coreCellText(*column, core));
        text += csvRecord(cells);
    }
    return text;
}

std::string priceListText(DataSet dataSet) {
    std::vector<std::string> header, cells;
    for (const PriceListColumn& column : priceListColumns()) {
        std::string cell = column.text         ? column.text(dataSet)
                           : column.buildLimit ? optionalText(column.buildLimit(dataSet))
                                               : optionalText(column.price(dataSet.prices));
        if (cell.empty() && optionalColumn(column.name)) continue;
        header.emplace_back(column.name);
        cells.push_back(std::move(cell));
    }
    return csvRecord(header) + csvRecord(cells);
}

std::string stackOnlyText(const DataSet& dataSet) {
    std::string text = csvRecord({std::begin(kStackOnlyColumns), std::end(kStackOnlyColumns)});
    for (const StackOnlySize& size : dataSet.stackOnlySizes)
        text += csvRecord({formatDoubleExactly(size.size), stackHeightsText(size.stackHeights), size.stackPrompt});
    return text;
}

template <class Row>
std::string pairsText(std::span<const std::string_view> columns, const std::vector<Row>& rows, auto first,
                      auto second) {
    std::string text = csvRecord({std::string(columns[0]), std::string(columns[1])});
    for (const Row& row : rows) text += csvRecord({formatDoubleExactly(row.*first), formatDoubleExactly(row.*second)});
    return text;
}

}  // namespace

DataSetFiles dataSetFiles(const DataSet& dataSet) {
    DataSetFiles files{
        {std::string(kCoresFile), coresText(dataSet)},
        {std::string(kPriceListFile), priceListText(dataSet)},
        {std::string(kCopperPricesFile),
         pairsText(kCopperColumns, dataSet.prices.copper, &CopperPriceRow::above, &CopperPriceRow::price)},
        {std::string(kBobbinPricesFile),
         pairsText(kBobbinPriceColumns, dataSet.prices.bobbins, &SizePrice::size, &SizePrice::price)},
        {std::string(kStackOnlySizesFile), stackOnlyText(dataSet)},
        {std::string(kWireMetalsFile), wireMetalsText(dataSet.wireMetals)},
        {std::string(kWirePricesFile), wirePricesText(dataSet.metalPrices)},
        {std::string(kEnamelGradesFile), enamelGradesText(dataSet)},
        {std::string(kDesignRulesFile), designRulesText(dataSet)},
        {std::string(kNewOrderFile), newOrderText(dataSet)},
        {std::string(kTestRulesFile), testRulesText(dataSet)},
        {std::string(kCompanyFile), companyText(dataSet)},
    };
    if (dataSet.coreChoices) files[std::string(kCoreChoicesFile)] = coreChoicesText(*dataSet.coreChoices);
    if (dataSet.curveGroups) {
        files[std::string(kCurveGroupsFile)] = curveGroupsText(*dataSet.curveGroups);
        files[std::string(kCurveStepsFile)] = curveStepsText(*dataSet.curveGroups);
    }
    files[std::string(kSteelGradesFile)] = steelGradesText(dataSet.steelGrades);
    return files;
}

}  // namespace ei
