// The data set's company.csv: bad rows refused naming file, line and column,
// a set without the file has 出厂资料's row, a factory's own row read back.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>

#include "dataset/company_csv.h"
#include "dataset/data_set.h"
#include "dataset/data_set_csv.h"

namespace ei {
namespace {

using C = DataSetCheck;

constexpr const char* kHeader = "name,address,telephone,vat_rate,delivery_terms,payment_terms\r\n";

struct BadCompany {
    const char* name;
    const char* rows;  // after the header
    int line;
    const char* column;
    DataSetCheck check;
};

void PrintTo(const BadCompany& c, std::ostream* os) { *os << c.name; }

class RefusedCompanyFile : public ::testing::TestWithParam<BadCompany> {};

TEST_P(RefusedCompanyFile, NamesFileLineAndColumn) {
    const BadCompany& c = GetParam();
    DataSetFiles files = dataSetFiles(factoryDataSet());
    files[std::string(kCompanyFile)] = std::string(kHeader) + c.rows;
    const auto read = parseDataSet(files);
    ASSERT_TRUE(std::holds_alternative<DataSetFault>(read));
    const DataSetFault& fault = std::get<DataSetFault>(read);
    EXPECT_EQ(fault.file, kCompanyFile);
    EXPECT_EQ(fault.line, c.line);
    EXPECT_EQ(fault.column, c.column);
    EXPECT_EQ(fault.check, c.check);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    BadRows, RefusedCompanyFile,
    ::testing::Values(
        BadCompany{"NoRow", "", 2, "name", C::CompanyRows},
        BadCompany{"TwoRows", "甲厂,,,13,,\r\n乙厂,,,13,,\r\n", 3, "name", C::CompanyRows},
        BadCompany{"NoName", " ,杭州,,13,,\r\n", 2, "name", C::MissingText},
        BadCompany{"RateNotANumber", "甲厂,,,百分之十三,,\r\n", 2, "vat_rate", C::NotANumber},
        BadCompany{"RateEmpty", "甲厂,,,,,\r\n", 2, "vat_rate", C::MissingNumber},
        BadCompany{"RateNegative", "甲厂,,,-1,,\r\n", 2, "vat_rate", C::Negative},
        BadCompany{"RateAboveAHundred", "甲厂,,,100.5,,\r\n", 2, "vat_rate", C::VatRateAbove},
        BadCompany{"FieldMissing", "甲厂,,,13,\r\n", 2, "payment_terms", C::FieldCount}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(CompanyFile, ASetWithoutItHasTheFactorysRow) {
    DataSetFiles files = dataSetFiles(factoryDataSet());
    files.erase(std::string(kCompanyFile));
    const auto read = parseDataSet(files);
    ASSERT_TRUE(std::holds_alternative<DataSet>(read));
    EXPECT_EQ(std::get<DataSet>(read).company, factoryCompany());
    EXPECT_EQ(factoryCompany().vatRate, 13);
}

TEST(CompanyFile, AFactorysOwnRowIsReadAndWrittenBack) {
    DataSetFiles files = dataSetFiles(factoryDataSet());
    files[std::string(kCompanyFile)] =
        std::string(kHeader) + "\"华光变压器厂, 杭州\",杭州市某路 1 号,0571-1234,9,\"出厂交货\",月结 30 天\r\n";
    const auto read = parseDataSet(files);
    ASSERT_TRUE(std::holds_alternative<DataSet>(read));
    const DataSet& set = std::get<DataSet>(read);
    EXPECT_EQ(set.company,
              (CompanyTexts{"华光变压器厂, 杭州", "杭州市某路 1 号", "0571-1234", 9, "出厂交货", "月结 30 天"}));
    const auto again = parseDataSet(dataSetFiles(set));
    ASSERT_TRUE(std::holds_alternative<DataSet>(again));
    EXPECT_EQ(std::get<DataSet>(again).company, set.company);
}

}  // namespace
}  // namespace ei
