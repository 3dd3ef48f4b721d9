// The wire metals and the prices of CCA and aluminium as CSV files: 出厂资料's
// values written and read back, a folder without the files, and the rows an
// import refuses.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "catalog/catalogue.h"
#include "dataset/data_set.h"
#include "dataset/data_set_checks.h"
#include "dataset/data_set_csv.h"

namespace ei {
namespace {

constexpr const char* kMetalsHeader = "metal,name,density,resistance_coefficient,stated_at\r\n";
constexpr const char* kFactoryMetals =
    "opt14,铜,8.9,0.025,20\r\nopt15,铜包铝,3.1,0.0339848,20\r\nopt16,铝,2.5,0.0363364,20\r\n";

DataSet parsed(const DataSetFiles& files) {
    auto read = parseDataSet(files);
    if (const DataSetFault* fault = std::get_if<DataSetFault>(&read))
        ADD_FAILURE() << fault->file << " line " << fault->line << " column " << fault->column;
    return std::holds_alternative<DataSet>(read) ? std::get<DataSet>(read) : DataSet{};
}

TEST(WireMetals, FactoryValuesAreWrittenStatedAt20AndReadBack) {
    const DataSetFiles files = dataSetFiles(factoryDataSet());
    EXPECT_EQ(files.at("wire_metals.csv"), std::string(kMetalsHeader) + kFactoryMetals);
    EXPECT_EQ(files.at("wire_prices.csv"), "metal,above_diameter,price\r\n");
    const DataSet back = parsed(files);
    EXPECT_EQ(back, factoryDataSet());
    const Catalogue made = makeCatalogue(back);
    for (const WireMaterialRow& row : kWireMaterials) {
        const WireMetal* metal = made.findWireMaterial(row.option);
        ASSERT_NE(metal, nullptr) << row.option;
        EXPECT_EQ(*metal, wireMetalOf(row));
        // Every metal is priced with the copper table.
        for (float d : {0.03f, 0.05f, 0.3f, 1.3f}) EXPECT_EQ(made.wirePrice(row.option, d), made.copperPrice(d)) << d;
    }
}

TEST(WireMetals, AFolderWithoutTheFilesHasTheFactoryTables) {
    DataSetFiles files = dataSetFiles(factoryDataSet());
    files.erase("wire_metals.csv");
    files.erase("wire_prices.csv");
    EXPECT_EQ(parsed(files), factoryDataSet());
}

TEST(WireMetals, ASetsOwnValuesReachTheCatalogue) {
    DataSetFiles files = dataSetFiles(factoryDataSet());
    files["wire_metals.csv"] =
        std::string(kMetalsHeader) +
        "opt16,纯铝,2.7,0.0359,20\r\nopt14,铜,8.89,0.02195,20\r\nopt15,铜包铝,3.63,0.0339848,20\r\n";
    files["wire_prices.csv"] = "metal,above_diameter,price\r\nopt15,0.1,60\r\nopt15,0.4,55\r\n";
    const Catalogue made = makeCatalogue(parsed(files));
    ASSERT_EQ(made.wireMaterials.size(), 3u);
    // In the order of the options, whatever the order of the rows.
    EXPECT_EQ(made.wireMaterials[0].option, "opt14");
    EXPECT_EQ(made.wireMaterials[0].resistanceCoefficient, 0.02195);
    EXPECT_EQ(made.findWireMaterial("opt16")->name, "纯铝");
    EXPECT_EQ(made.findWireMaterial("opt16")->metalDensity, 2.7);
    EXPECT_EQ(made.wirePrice("opt15", 0.3f), std::optional<double>(60));
    EXPECT_EQ(made.wirePrice("opt15", 0.5f), std::optional<double>(55));
    EXPECT_EQ(made.wirePrice("opt15", 0.1f), std::nullopt);  // at the first threshold: no price
    // Aluminium has no rows: the copper table.
    EXPECT_EQ(made.wirePrice("opt16", 0.3f), std::optional<double>(28));
    EXPECT_EQ(made.wirePrice("opt14", 0.3f), std::optional<double>(28));
}

struct BadTable {
    const char* name;
    const char* file;
    const char* text;  // the file's rows below its header
    int line;          // the line and column the fault names; line 0: the file as a whole
    const char* column;
    DataSetCheck check;
    const char* value;
};

using C = DataSetCheck;

class RefusedMetalTable : public ::testing::TestWithParam<BadTable> {};

TEST_P(RefusedMetalTable, NamesFileLineAndColumn) {
    const BadTable& c = GetParam();
    DataSetFiles files = dataSetFiles(factoryDataSet());
    const std::string header =
        std::string(c.file) == "wire_metals.csv" ? kMetalsHeader : "metal,above_diameter,price\r\n";
    files[c.file] = header + c.text;
    const auto read = parseDataSet(files);
    ASSERT_TRUE(std::holds_alternative<DataSetFault>(read));
    const DataSetFault& fault = std::get<DataSetFault>(read);
    EXPECT_EQ(fault.file, c.file);
    EXPECT_EQ(fault.line, c.line);
    EXPECT_EQ(fault.column, c.column);
    EXPECT_EQ(fault.check, c.check);
    EXPECT_EQ(fault.value, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    BadRows, RefusedMetalTable,
    ::testing::Values(
        BadTable{"MissingMetal", "wire_metals.csv", "opt14,铜,8.9,0.025,20\r\nopt15,铜包铝,3.1,0.034,20\r\n", 0,
                 "metal", C::MissingMetal, "opt16"},
        BadTable{"DuplicateMetal", "wire_metals.csv",
                 "opt14,铜,8.9,0.025,20\r\nopt15,铜包铝,3.1,0.034,20\r\nopt14,紫铜,8.9,0.022,20\r\n", 4, "metal",
                 C::RepeatedMetal, "opt14"},
        BadTable{"UnknownMetal", "wire_metals.csv", "opt17,银,10.5,0.02,20\r\n", 2, "metal", C::UnknownMetal, "opt17"},
        BadTable{"EmptyName", "wire_metals.csv", "opt14,　,8.9,0.025,20\r\n", 2, "name", C::MissingText, "　"},
        BadTable{"DensityInWords", "wire_metals.csv", "opt14,铜,八点九,0.025,20\r\n", 2, "density", C::NotANumber,
                 "八点九"},
        BadTable{"CoefficientZero", "wire_metals.csv", "opt14,铜,8.9,0,20\r\n", 2, "resistance_coefficient",
                 C::NotPositive, "0"},
        BadTable{"TemperatureMissing", "wire_metals.csv", "opt14,铜,8.9,0.025,\r\n", 2, "stated_at", C::MissingNumber,
                 ""},
        BadTable{"PriceRowOfCopper", "wire_prices.csv", "opt15,0.1,60\r\nopt14,0.1,70\r\n", 3, "metal",
                 C::CopperInMetalPrices, "opt14"},
        BadTable{"PriceOfNoMetal", "wire_prices.csv", "铝,0.1,60\r\n", 2, "metal", C::UnknownMetal, "铝"},
        BadTable{"PriceInWords", "wire_prices.csv", "opt16,0.1,六十\r\n", 2, "price", C::NotANumber, "六十"},
        BadTable{"NegativeDiameter", "wire_prices.csv", "opt16,-0.1,60\r\n", 2, "above_diameter", C::Negative, "-0.1"},
        BadTable{"MissingPriceColumn", "wire_prices.csv", "opt16,0.1\r\n", 2, "price", C::FieldCount, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ei
