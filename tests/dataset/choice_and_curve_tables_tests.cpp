// The data set's automatic core choice, curve groups and steel grades:
// 出厂资料's rows through their files and back, a folder without the files,
// and the rows an import refuses.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "catalog/catalogue.h"
#include "dataset/core_choice_table.h"
#include "dataset/data_set.h"
#include "dataset/data_set_checks.h"
#include "dataset/data_set_csv.h"
#include "support/data_set_cells.h"

namespace ei {
namespace {

using testing::parsed;
using testing::setCell;
using C = DataSetCheck;

TEST(FactoryTables, HoldTheBuiltInChoiceAndCurves) {
    const DataSet& factory = factoryDataSet();
    ASSERT_TRUE(factory.coreChoices && factory.curveGroups);
    EXPECT_EQ(*factory.coreChoices, builtInCatalogue().coreChoices);
    ASSERT_EQ(factory.curveGroups->size(), 5u);
    EXPECT_EQ(factory.curveGroups->at(1).name, "35");
    EXPECT_EQ(factory.curveGroups->at(1).specificIronLoss, 8.1);
    EXPECT_EQ(factory.curveGroups->at(1).steps.size(), 19u);
    EXPECT_TRUE(factory.curveGroups->at(1).steps.at(10).strict);  // 1.525 in group 35
    EXPECT_TRUE(factory.steelGrades.empty());
}

TEST(FactoryTables, WrittenAndReadBackAsTheyWere) {
    const DataSetFiles files = dataSetFiles(factoryDataSet());
    for (const char* file : {"core_choices.csv", "curve_groups.csv", "curve_steps.csv", "steel_grades.csv"})
        EXPECT_TRUE(files.contains(file)) << file;
    const DataSet back = parsed(files);
    EXPECT_EQ(back.coreChoices, factoryDataSet().coreChoices);
    EXPECT_EQ(back.curveGroups, factoryDataSet().curveGroups);
    EXPECT_EQ(back.steelGrades, factoryDataSet().steelGrades);
}

// A folder of before the tables reads with 出厂资料's and writes none of them.
TEST(FactoryTables, AFolderWithoutTheFilesUsesThoseOfTheFactory) {
    DataSetFiles files = dataSetFiles(factoryDataSet());
    for (const char* file : {"core_choices.csv", "curve_groups.csv", "curve_steps.csv", "steel_grades.csv"})
        files.erase(file);
    const DataSet set = parsed(files);
    EXPECT_FALSE(set.coreChoices);
    EXPECT_FALSE(set.curveGroups);
    EXPECT_EQ(coreChoicesOf(set), *factoryDataSet().coreChoices);
    EXPECT_EQ(curveGroupsOf(set), *factoryDataSet().curveGroups);
    EXPECT_FALSE(dataSetFiles(set).contains("core_choices.csv"));
    EXPECT_FALSE(dataSetFiles(set).contains("curve_steps.csv"));
    EXPECT_EQ(makeCatalogue(set).coreChoices, builtInCatalogue().coreChoices);
}

TEST(SteelGrades, ReadAndGivenToTheCatalogue) {
    DataSetFiles files = dataSetFiles(factoryDataSet());
    files["steel_grades.csv"] = "material,thickness,group\r\n50,0.5,35\r\n23,0.35,large\r\n";
    const DataSet set = parsed(files);
    ASSERT_EQ(set.steelGrades.size(), 2u);
    EXPECT_EQ(set.steelGrades[1], (SteelGrade{"23", 0.35, "large"}));
    EXPECT_EQ(parsed(dataSetFiles(set)).steelGrades, set.steelGrades);
    const Catalogue catalogue = makeCatalogue(set);
    const CurveGroup* steel = catalogue.findSteelCurves(" 50", "0.50");
    ASSERT_TRUE(steel);
    EXPECT_EQ(steel->specificIronLoss, 8.1);  // group 35
    EXPECT_FALSE(catalogue.findSteelCurves("50", "0.35"));
    EXPECT_FALSE(catalogue.findSteelCurves("18", "0.5"));
}

// A set's own group is named by its cores; a name it lacks is refused as such.
TEST(CurveGroupsOfTheSet, CoresNameThem) {
    DataSet own = factoryDataSet();
    own.curveGroups->push_back({"soft", 5.2, {{1, 1.8, false}}});
    own.cores.at(2).curveGroup = "soft";
    DataSetFiles files = dataSetFiles(own);
    EXPECT_EQ(parsed(files), own);
    setCell(files, "cores.csv", 3, "curve_group", "hard");
    const auto read = parseDataSet(files);
    ASSERT_TRUE(std::holds_alternative<DataSetFault>(read));
    EXPECT_EQ(
        std::get<DataSetFault>(read),
        (DataSetFault{
            "cores.csv", 4, "curve_group", 0, C::GroupNotInTheSet, "hard", {"28", "35", "41", "48", "large", "soft"}}));
}

// Tables typed by hand are read as an import reads them: passing, they
// replace the set's; refused, the set stays as it was.
TEST(EditedTables, ReadAsImportedOrLeaveTheSet) {
    DataSet set = factoryDataSet();
    DataSetFiles edited = dataSetFiles(set);
    edited.erase("cores.csv");
    setCell(edited, "core_choices.csv", 1, "class_10", "2.6");
    DataSetFiles choices{{"core_choices.csv", edited.at("core_choices.csv")}};
    EXPECT_EQ(readEditedTables(set, choices), std::nullopt);
    ASSERT_TRUE(set.coreChoices);
    EXPECT_EQ(set.coreChoices->front().bound[0], 2.6);
    const DataSet before = set;
    setCell(choices, "core_choices.csv", 2, "class_10", "2.6");
    EXPECT_EQ(readEditedTables(set, choices),
              (DataSetFault{"core_choices.csv", 3, "class_10", 0, C::RepeatedBound, "2"}));
    EXPECT_EQ(set, before);
}

// ------------------------------------------------ refused rows

struct BadTableRow {
    const char* name;
    const char* file;
    std::size_t row;     // row 0 is the header
    const char* column;  // "<file>": `text` is the whole file, "<none>" for none
    const char* text;
    int line;  // the line and column the fault names, in `faultFile`
    const char* faultColumn;
    DataSetCheck check;
    const char* value = "";           // the fault's value, where it names one
    const char* faultFile = nullptr;  // `file` when none
};

class RefusedTable : public ::testing::TestWithParam<BadTableRow> {};

TEST_P(RefusedTable, NamesFileLineAndColumn) {
    const BadTableRow& c = GetParam();
    DataSetFiles files = dataSetFiles(factoryDataSet());
    if (std::string(c.column) == "<file>" && std::string(c.text) == "<none>") files.erase(c.file);
    else if (std::string(c.column) == "<file>") files[c.file] = c.text;
    else setCell(files, c.file, c.row, c.column, c.text);
    const auto read = parseDataSet(files);
    ASSERT_TRUE(std::holds_alternative<DataSetFault>(read));
    const DataSetFault& fault = std::get<DataSetFault>(read);
    EXPECT_EQ(fault.file, c.faultFile ? c.faultFile : c.file);
    EXPECT_EQ(fault.line, c.line);
    EXPECT_EQ(fault.column, c.faultColumn);
    EXPECT_EQ(fault.check, c.check);
    if (*c.value) {
        EXPECT_EQ(fault.value, c.value);
    }
}

// core_choices.csv: row 1 is 28 × 11.5, row 2 35 × 11.5 (class 10 up to 0.46 W).
INSTANTIATE_TEST_SUITE_P(
    CoreChoices, RefusedTable,
    ::testing::Values(
        BadTableRow{"SizeOfNoCore", "core_choices.csv", 1, "size", "30", 2, "size", C::NotACoreOfTheSet, "30"},
        BadTableRow{"SizeBeyondSingle", "core_choices.csv", 1, "size", "1e39", 2, "size", C::BeyondSingle},
        BadTableRow{"StackOfNoCore", "core_choices.csv", 2, "stack", "12", 3, "stack", C::NotAStackOfTheCore, "12"},
        BadTableRow{"FluxDensityZero", "core_choices.csv", 1, "flux_density", "0", 2, "flux_density", C::NotPositive},
        BadTableRow{"FluxDensityNotANumber", "core_choices.csv", 1, "flux_density", "1,5", 2, "flux_density",
                    C::NotANumber},
        BadTableRow{"BoundZero", "core_choices.csv", 2, "class_10", "0", 3, "class_10", C::NotPositive},
        BadTableRow{"BoundEmpty", "core_choices.csv", 2, "class_25", "", 3, "class_25", C::MissingNumber},
        BadTableRow{"BoundNeitherNumberNorNever", "core_choices.csv", 2, "class_30", "Never", 3, "class_30",
                    C::NotANumber},
        BadTableRow{"BoundOfAnEarlierLine", "core_choices.csv", 2, "class_15", "0.3", 3, "class_15", C::RepeatedBound,
                    "2"},
        BadTableRow{"NoRows", "core_choices.csv", 0, "<file>",
                    "size,stack,flux_density,class_10,class_15,class_20,class_25,class_30\r\n", 1, "size", C::NoRows},
        BadTableRow{"MissingClass", "core_choices.csv", 0, "class_20", "<drop>", 1, "class_20", C::MissingColumn}),
    [](const auto& info) { return std::string(info.param.name); });

// curve_groups.csv: rows 28, 35, 41, 48, large; curve_steps.csv: row 1 is
// group 28 from 1.02 T, row 2 from 1.245 T.
INSTANTIATE_TEST_SUITE_P(
    CurveGroups, RefusedTable,
    ::testing::Values(
        BadTableRow{"GroupWithoutName", "curve_groups.csv", 2, "group", "", 3, "group", C::MissingText},
        BadTableRow{"GroupTwice", "curve_groups.csv", 2, "group", "28", 3, "group", C::RepeatedGroup, "28"},
        BadTableRow{"LossZero", "curve_groups.csv", 1, "specific_iron_loss", "0", 2, "specific_iron_loss",
                    C::NotPositive},
        BadTableRow{"GroupWithoutSteps", "curve_groups.csv", 0, "<file>",
                    "group,specific_iron_loss\r\n28,8.4\r\n35,8.1\r\n41,8.1\r\n48,6.6\r\nlarge,6.42\r\nown,5\r\n", 7,
                    "group", C::GroupWithoutSteps, "own"},
        BadTableRow{"StepOfNoGroup", "curve_steps.csv", 1, "group", "29", 2, "group", C::GroupNotInTheSet, "29"},
        BadTableRow{"StepsFalling", "curve_steps.csv", 2, "from_b", "1.02", 3, "from_b", C::StepsNotIncreasing},
        BadTableRow{"ForceNegative", "curve_steps.csv", 1, "force", "-4.6", 2, "force", C::Negative},
        BadTableRow{"StrictNeitherZeroNorOne", "curve_steps.csv", 1, "strict", "yes", 2, "strict", C::BadStrict, "yes"},
        BadTableRow{"FromBEmpty", "curve_steps.csv", 1, "from_b", "", 2, "from_b", C::MissingNumber},
        // The groups without their steps.
        BadTableRow{"StepsFileMissing", "curve_steps.csv", 0, "<file>", "<none>", 0, "", C::MissingFile}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    SteelGrades, RefusedTable,
    ::testing::Values(BadTableRow{"MaterialEmpty", "steel_grades.csv", 0, "<file>",
                                  "material,thickness,group\r\n,0.5,41\r\n", 2, "material", C::MissingText},
                      BadTableRow{"ThicknessZero", "steel_grades.csv", 0, "<file>",
                                  "material,thickness,group\r\n50,0,41\r\n", 2, "thickness", C::NotPositive},
                      BadTableRow{"GroupOfNone", "steel_grades.csv", 0, "<file>",
                                  "material,thickness,group\r\n50,0.5,29\r\n", 2, "group", C::UnknownCurveGroup, "29"},
                      BadTableRow{"PairTwice", "steel_grades.csv", 0, "<file>",
                                  "material,thickness,group\r\n50,0.5,41\r\n18,0.5,35\r\n50,0.50,35\r\n", 4,
                                  "thickness", C::RepeatedSteelGrade, "2"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ei
