// The data set: 出厂资料 through its CSV files and back, the catalogue it
// makes, and the rows an import refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "catalog/catalogue.h"
#include "dataset/csv.h"
#include "dataset/data_set.h"
#include "dataset/data_set_checks.h"
#include "dataset/data_set_csv.h"
#include "support/data_set_cells.h"

namespace ei {
namespace {

using testing::parsed;
using testing::setCell;

TEST(FactoryDataSet, ExportedAndImportedIsTheSameSet) {
    EXPECT_EQ(parsed(dataSetFiles(factoryDataSet())), factoryDataSet());
}

TEST(FactoryDataSet, ItsCatalogueLooksUpAsTheBuiltInOne) {
    const Catalogue& builtIn = builtInCatalogue();
    const Catalogue made = makeCatalogue(parsed(dataSetFiles(factoryDataSet())));
    EXPECT_EQ(made.listSizes(), builtIn.listSizes());
    // 54 names its size, 60 has 57's text, 120 has stacks and no core; 30 is
    // no size and gets the text of the first row.
    for (float size : {28.0f, 54.0f, 57.0f, 60.0f, 76.2f, 120.0f, 133.2f, 30.0f}) {
        EXPECT_EQ(made.stackPrompt(size), builtIn.stackPrompt(size)) << size;
        const auto heights = made.stackHeights(size), builtInHeights = builtIn.stackHeights(size);
        EXPECT_TRUE(std::equal(heights.begin(), heights.end(), builtInHeights.begin(), builtInHeights.end())) << size;
    }
    EXPECT_FALSE(made.findCore(120));
    for (const EiCoreRow& core : builtIn.cores) {
        const float size = static_cast<float>(core.size);
        EXPECT_EQ(made.defaultFluxDensity(size), builtIn.defaultFluxDensity(size)) << size;
        for (double B : {1.0, 1.33, 1.5, 1.62, 1.95}) {
            CoreCurveLookup a, b;
            made.findCurves(size, B, a);
            builtIn.findCurves(size, B, b);
            EXPECT_EQ(a.specificIronLoss, b.specificIronLoss) << size;
            EXPECT_EQ(a.magnetisingForce, b.magnetisingForce) << size << " at " << B;
        }
    }
    for (float d : {0.03f, 0.05f, 0.1f, 0.5f, 2.0f}) EXPECT_EQ(made.copperPrice(d), builtIn.copperPrice(d)) << d;
}

TEST(DataSet, AnEmptyPromptIsMadeFromTheStacks) {
    DataSet set = factoryDataSet();
    set.cores[1].stackPrompt.clear();
    set.cores[1].stackHeights = {10, 12.5};
    EXPECT_EQ(makeCatalogue(set).stackPrompt(35), "输入铁芯迭厚 H=(10,12.5)");
}

// ------------------------------------------------ stack heights

struct StacksCase {
    const char* name;
    const char* text;
    std::vector<double> heights;  // empty: refused
    DataSetCheck check;
    const char* value;  // the height the fault is about, or the whole list
};

class StackHeights : public ::testing::TestWithParam<StacksCase> {};

TEST_P(StackHeights, PassOrNameTheFailingHeight) {
    const StacksCase& c = GetParam();
    const auto read = checkStacks(c.text);
    if (!c.heights.empty()) {
        ASSERT_TRUE(std::holds_alternative<std::vector<double>>(read));
        EXPECT_EQ(std::get<std::vector<double>>(read), c.heights);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<CellFault>(read));
    EXPECT_EQ(std::get<CellFault>(read).check, c.check);
    EXPECT_EQ(std::get<CellFault>(read).value, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, StackHeights,
    ::testing::Values(StacksCase{"Three", "11.5;13.5;15.5", {11.5, 13.5, 15.5}, {}, ""},
                      StacksCase{"TrailingSeparator", "10;12;", {10, 12}, {}, ""},
                      StacksCase{"LettersInTheMiddle", "11.5;a;15.5", {}, DataSetCheck::NotANumber, "a"},
                      StacksCase{"EmptyBetween", "10;;12", {}, DataSetCheck::MissingNumber, ""},
                      StacksCase{"Zero", "0;12", {}, DataSetCheck::NotPositive, "0"},
                      StacksCase{"Falling", "11.5;15.5;13.5", {}, DataSetCheck::StacksNotIncreasing, "11.5;15.5;13.5"},
                      StacksCase{"Empty", "", {}, DataSetCheck::MissingNumber, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------ refused rows

struct BadRow {
    const char* name;
    const char* file;
    std::size_t row;  // cores: 1 is EI-28, 3 is EI-41
    const char* column;
    const char* text;
    int line;  // the line and column the fault names, in `file`
    const char* faultColumn;
    DataSetCheck check;
};

using C = DataSetCheck;

class RefusedImport : public ::testing::TestWithParam<BadRow> {};

TEST_P(RefusedImport, NamesFileLineAndColumn) {
    const BadRow& c = GetParam();
    DataSetFiles files = dataSetFiles(factoryDataSet());
    if (std::string(c.file) == "bobbin_prices.csv") files[c.file] = "size,price\r\n41,1.2\r\n48,1.5\r\n";
    setCell(files, c.file, c.row, c.column, c.text);
    const auto read = parseDataSet(files);
    ASSERT_TRUE(std::holds_alternative<DataSetFault>(read));
    const DataSetFault& fault = std::get<DataSetFault>(read);
    EXPECT_EQ(fault.file, c.file);
    EXPECT_EQ(fault.line, c.line);
    EXPECT_EQ(fault.column, c.faultColumn);
    EXPECT_EQ(fault.check, c.check);
}

INSTANTIATE_TEST_SUITE_P(
    BadRows, RefusedImport,
    ::testing::Values(
        BadRow{"MissingDimension", "cores.csv", 3, "height", "", 4, "height", C::MissingNumber},
        BadRow{"NegativeWindow", "cores.csv", 3, "window_width", "-1", 4, "window_width", C::NotPositive},
        BadRow{"TongueAndWindowsTooWide", "cores.csv", 3, "tongue_width", "26", 4, "tongue_width", C::TongueAndWindows},
        BadRow{"WindowNotLower", "cores.csv", 3, "window_height", "33", 4, "window_height", C::WindowNotLower},
        BadRow{"SectionWiderThanWindow", "cores.csv", 3, "shared_width", "21.5", 4, "shared_width", C::SectionTooWide},
        BadRow{"SectionDeeperThanWindow", "cores.csv", 1, "equal_depth", "6.5", 2, "equal_depth", C::SectionTooDeep},
        BadRow{"StacksNotIncreasing", "cores.csv", 3, "stack_heights", "13.5;20;16.5", 4, "stack_heights",
               C::StacksNotIncreasing},
        BadRow{"UnknownCurveGroup", "cores.csv", 3, "curve_group", "42", 4, "curve_group", C::UnknownCurveGroup},
        BadRow{"DuplicateSize", "cores.csv", 4, "size", "41", 5, "size", C::RepeatedSize},
        BadRow{"MissingColumn", "cores.csv", 0, "path_length_cm", "<drop>", 1, "path_length_cm", C::MissingColumn},
        BadRow{"UnknownColumn", "bobbin_prices.csv", 0, "price", "colour", 1, "colour", C::UnknownColumn},
        BadRow{"NegativeCopperPrice", "copper_prices.csv", 2, "price", "-3", 3, "price", C::Negative},
        BadRow{"PriceNotANumber", "price_list.csv", 1, "core_price_per_kg", "八元", 2, "core_price_per_kg",
               C::NotANumber},
        BadRow{"BobbinPriceNotANumber", "bobbin_prices.csv", 2, "price", "1,5", 3, "price", C::NotANumber},
        BadRow{"SmallSectionDeeperThanWindow", "cores.csv", 3, "wang_small_depth", "8.5", 4, "wang_small_depth",
               C::SectionTooDeep},
        BadRow{"SmallSectionDepthZero", "cores.csv", 3, "wang_small_depth", "0", 4, "wang_small_depth", C::NotPositive},
        BadRow{"BuildLimitZero", "price_list.csv", 1, "build_limit", "0", 2, "build_limit", C::NotPositive},
        BadRow{"BuildLimitAboveOneAndAHalf", "price_list.csv", 1, "build_limit", "1.6", 2, "build_limit",
               C::AboveHighest},
        BadRow{"BuildLimitNotANumber", "price_list.csv", 1, "build_limit", "九成", 2, "build_limit", C::NotANumber},
        BadRow{"StackOnlyStacksNotIncreasing", "stack_only_sizes.csv", 1, "stack_heights", "65;60", 2, "stack_heights",
               C::StacksNotIncreasing},
        BadRow{"StackOnlySizeOfACore", "stack_only_sizes.csv", 1, "size", "114", 2, "size", C::RepeatedSize},
        // The press reads sizes and stacks in single precision, where 1e39 is infinite and 1e-46 is 0.
        BadRow{"SizeBeyondSingle", "cores.csv", 3, "size", "1e39", 4, "size", C::BeyondSingle},
        BadRow{"StackBeyondSingle", "cores.csv", 3, "stack_heights", "10;1e39", 4, "stack_heights", C::BeyondSingle},
        BadRow{"SizeZeroInSingle", "cores.csv", 3, "size", "1e-46", 4, "size", C::BeyondSingle},
        BadRow{"StackOnlySizeBeyondSingle", "stack_only_sizes.csv", 1, "size", "1e39", 2, "size", C::BeyondSingle},
        BadRow{"BobbinSizeInfiniteSingle", "bobbin_prices.csv", 2, "size", "4e38", 3, "size", C::BeyondSingle}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------ columns an older file lacks

struct ReadCell {
    const char* name;
    const char* file;
    std::size_t row;  // cores: 3 is EI-41, a big 王字 section 5.8 deep in a window 8 wide
    const char* column;
    const char* text;  // "<drop>": the column left out
    double expected;
    double (*value)(const DataSet&);
};

double smallDepthOf41(const DataSet& set) { return set.cores.at(2).bobbin.smallSectionDepth(); }
double buildLimitOf(const DataSet& set) { return set.buildLimit.value_or(-1); }  // -1: none

class ReadOptionalColumn : public ::testing::TestWithParam<ReadCell> {};

TEST_P(ReadOptionalColumn, TakesTheValueOrTheDefault) {
    const ReadCell& c = GetParam();
    DataSetFiles files = dataSetFiles(factoryDataSet());
    setCell(files, c.file, c.row, c.column, c.text);
    EXPECT_EQ(c.value(parsed(files)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    OlderAndNewerFiles, ReadOptionalColumn,
    ::testing::Values(ReadCell{"SmallDepthGiven", "cores.csv", 3, "wang_small_depth", "4.5", 4.5, smallDepthOf41},
                      ReadCell{"SmallDepthEmpty", "cores.csv", 3, "wang_small_depth", "", 5.8, smallDepthOf41},
                      ReadCell{"SmallDepthNoColumn", "cores.csv", 3, "wang_small_depth", "<drop>", 5.8, smallDepthOf41},
                      ReadCell{"BuildLimitGiven", "price_list.csv", 1, "build_limit", "1.2", 1.2, buildLimitOf},
                      ReadCell{"BuildLimitEmpty", "price_list.csv", 1, "build_limit", "", -1, buildLimitOf},
                      ReadCell{"BuildLimitNoColumn", "price_list.csv", 1, "build_limit", "<drop>", -1, buildLimitOf}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataSet, TheNewValuesAreWrittenAndReadBack) {
    DataSet set = factoryDataSet();
    set.cores[2].bobbin.smallDepth = 4.5;
    set.buildLimit = 1.2;
    set.stackOnlySizes.push_back({140, {70, 80}, ""});
    EXPECT_EQ(parsed(dataSetFiles(set)), set);
}

// A value that 15 digits do not give back is written with as many as it needs.
TEST(DataSet, EveryNumberReadsBackExactly) {
    DataSet set = factoryDataSet();
    double& height = set.cores[0].core.dimensions.overallHeight;
    height = std::nextafter(height, 1000.0);  // 15.000000000000002 for a height of 15
    set.cores[0].stackHeights.back() = std::nextafter(set.cores[0].stackHeights.back(), 1000.0);
    set.prices.corePerKg = 1.0 / 3;
    set.prices.copper[0].price = 60.000000000000007;
    set.stackOnlySizes[0].size = 100.00000000000001;
    EXPECT_EQ(parsed(dataSetFiles(set)), set);
}

// ------------------------------------------------ the rules of a new set

struct NewSetCase {
    const char* name;
    const char* column;  // of price_list.csv
    const char* text;
    std::optional<DataSetCheck> check;  // none: read
    const char* readAs;                 // the value read, when read
};

class NewSetRules : public ::testing::TestWithParam<NewSetCase> {};

// The text rules live above this layer; here every text keeps them.
const NewDataSetRules kEveryTextKeeps{[](std::string_view) -> std::optional<std::string> { return std::nullopt; }};

TEST_P(NewSetRules, ApplyToANewSetOnly) {
    const NewSetCase& c = GetParam();
    DataSetFiles files = dataSetFiles(factoryDataSet());
    setCell(files, "price_list.csv", 1, c.column, c.text);
    const auto read = parseDataSet(files, &kEveryTextKeeps);
    if (c.check) {
        ASSERT_TRUE(std::holds_alternative<DataSetFault>(read));
        const DataSetFault& fault = std::get<DataSetFault>(read);
        EXPECT_EQ(fault.check, *c.check);
        EXPECT_EQ(fault.line, 2);
        EXPECT_EQ(fault.column, c.column);
    } else {
        ASSERT_TRUE(std::holds_alternative<DataSet>(read));
        const DataSet& set = std::get<DataSet>(read);
        EXPECT_EQ(std::string(c.column) == "data_set" ? set.name : set.prices.validFrom, c.readAs);
    }
    // A version stored before the rules keeps opening as it was.
    if (std::string(c.text).find_first_not_of(" \t\xE3\x80") != std::string::npos) {
        const DataSet stored = parsed(files);
        EXPECT_EQ(std::string(c.column) == "data_set" ? stored.name : stored.prices.validFrom, c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    NamesAndDates, NewSetRules,
    ::testing::Values(NewSetCase{"NameTrimmed", "data_set", " \t厂甲\xE3\x80\x80 ", std::nullopt, "厂甲"},
                      NewSetCase{"NameInnerSpaceKept", "data_set", "厂甲 (A)", std::nullopt, "厂甲 (A)"},
                      NewSetCase{"NameOfSpaces", "data_set", " \xE3\x80\x80\t", C::MissingName, ""},
                      NewSetCase{"FactoryNameTrimmed", "data_set", "出厂资料 ", std::nullopt, "出厂资料"},
                      NewSetCase{"DateEmpty", "valid_from", "", std::nullopt, ""},
                      NewSetCase{"DateReal", "valid_from", "2026-12-01", std::nullopt, "2026-12-01"},
                      NewSetCase{"DateLeapDay", "valid_from", "2028-02-29", std::nullopt, "2028-02-29"},
                      NewSetCase{"DateLeapCentury", "valid_from", "2000-02-29", std::nullopt, "2000-02-29"},
                      NewSetCase{"DateNoLeapDay", "valid_from", "2026-02-29", C::BadDate, ""},
                      NewSetCase{"DateNoLeapCentury", "valid_from", "1900-02-29", C::BadDate, ""},
                      NewSetCase{"DateMonth13", "valid_from", "2026-13-45", C::BadDate, ""},
                      NewSetCase{"DateDay31OfApril", "valid_from", "2026-04-31", C::BadDate, ""},
                      NewSetCase{"DateInWords", "valid_from", "明天", C::BadDate, ""},
                      NewSetCase{"DateOtherOrder", "valid_from", "01.12.2026", C::BadDate, ""},
                      NewSetCase{"DateWithoutZeros", "valid_from", "2026-1-1", C::BadDate, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataSet, AFolderWithoutStackOnlySizesHasNone) {
    DataSetFiles files = dataSetFiles(factoryDataSet());
    files.erase("stack_only_sizes.csv");
    DataSet expected = factoryDataSet();
    expected.stackOnlySizes.clear();
    EXPECT_EQ(parsed(files), expected);
}

}  // namespace
}  // namespace ei
