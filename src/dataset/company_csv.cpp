#include "dataset/company_csv.h"

#include "base/number_rules.h"
#include "dataset/csv.h"
#include "dataset/data_set_table.h"

namespace ei {

namespace {

// The texts in the order of kCompanyColumns; the rate is its own column.
constexpr std::size_t kRateColumn = 3;
constexpr std::string CompanyTexts::*kCompanyTexts[] = {
    &CompanyTexts::name,          &CompanyTexts::address,      &CompanyTexts::telephone, nullptr,
    &CompanyTexts::deliveryTerms, &CompanyTexts::paymentTerms,
};
static_assert(std::size(kCompanyTexts) == std::size(kCompanyColumns));

}  // namespace

CompanyTexts factoryCompany() {
    return {"本厂名称（请在工厂资料中填写）", "本厂地址", "本厂电话", 13, "收到订单后 30 天内交货，运费由买方承担",
            "预付 30 %，余款发货前付清"};
}

void readCompany(const DataSetFiles& files, DataSet& set, const NewDataSetRules* rules) {
    constexpr std::string_view file = kCompanyFile;
    if (!files.contains(std::string(file))) {
        set.company = factoryCompany();
        return;
    }
    const std::vector<TableRow> rows =
        readDataSetTable(files, file, {std::begin(kCompanyColumns), std::end(kCompanyColumns)}, rules);
    if (rows.size() != 1)
        refuseDataSetCell(file, rows.empty() ? 2 : rows[1].line, kCompanyColumns[0], DataSetCheck::CompanyRows);
    const TableRow& row = rows[0];
    CompanyTexts company;
    for (std::size_t c = 0; c < std::size(kCompanyTexts); ++c) {
        if (kCompanyTexts[c]) company.*kCompanyTexts[c] = row.cells[c];
    }
    if (trimmedName(company.name).empty())
        refuseDataSetCell(file, row.line, kCompanyColumns[0], DataSetCheck::MissingText);
    const std::string& rate = row.cells[kRateColumn];
    company.vatRate = readCellNumber(file, row.line, kCompanyColumns[kRateColumn], rate, true);
    if (company.vatRate > kHighestVatRate)
        refuseDataSetCell(file, row.line, kCompanyColumns[kRateColumn], DataSetCheck::VatRateAbove, rate);
    set.company = std::move(company);
}

std::string companyText(const DataSet& set) {
    std::vector<std::string> cells;
    for (std::size_t c = 0; c < std::size(kCompanyTexts); ++c)
        cells.push_back(kCompanyTexts[c] ? set.company.*kCompanyTexts[c] : formatDoubleExactly(set.company.vatRate));
    return csvRecord({std::begin(kCompanyColumns), std::end(kCompanyColumns)}) + csvRecord(cells);
}

}  // namespace ei
