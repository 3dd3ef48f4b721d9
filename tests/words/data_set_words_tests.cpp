// A data set's fault in words: file, line and column, and the reason, with
// the text or size the check is about.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dataset/data_set_csv.h"
#include "words/data_set_words.h"

namespace ei {
namespace {

using C = DataSetCheck;

struct FaultCase {
    const char* name;
    DataSetFault fault;
    std::string message;
};

class DataSetFaultMessage : public ::testing::TestWithParam<FaultCase> {};

TEST_P(DataSetFaultMessage, NamesFileLineColumnAndReason) {
    EXPECT_EQ(dataSetFaultMessage(GetParam().fault), GetParam().message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Faults, DataSetFaultMessage,
    ::testing::Values(
        FaultCase{"MissingFile", {"copper_prices.csv", 0, "", 0, C::MissingFile, ""}, "copper_prices.csv：缺少此文件。"},
        FaultCase{"CannotOpen", {"set/cores.csv", 0, "", 0, C::CannotOpen, ""}, "set/cores.csv：无法打开。"},
        FaultCase{"UnpairedQuote", {"cores.csv", 3, "", 2, C::UnpairedQuote, ""}, "cores.csv 第 3 行 第 2 个 列：引号不成对。"},
        FaultCase{"MissingHeader", {"bobbin_prices.csv", 1, "size", 0, C::MissingHeader, ""}, "bobbin_prices.csv 第 1 行 size 列：缺少表头。"},
        FaultCase{"UnknownColumn", {"bobbin_prices.csv", 1, "colour", 0, C::UnknownColumn, ""}, "bobbin_prices.csv 第 1 行 colour 列：未知的列。"},
        FaultCase{"RepeatedColumn", {"cores.csv", 1, "size", 0, C::RepeatedColumn, ""}, "cores.csv 第 1 行 size 列：此列出现两次。"},
        FaultCase{"MissingColumn", {"cores.csv", 1, "path_length_cm", 0, C::MissingColumn, ""}, "cores.csv 第 1 行 path_length_cm 列：缺少此列。"},
        FaultCase{"FieldCount", {"cores.csv", 2, "wang_small_width", 0, C::FieldCount, ""}, "cores.csv 第 2 行 wang_small_width 列：字段数与表头不符。"},
        FaultCase{"MissingNumber", {"cores.csv", 2, "height", 0, C::MissingNumber, ""}, "cores.csv 第 2 行 height 列：缺少数值。"},
        FaultCase{"NotANumber", {"price_list.csv", 2, "core_price_per_kg", 0, C::NotANumber, "八元"}, "price_list.csv 第 2 行 core_price_per_kg 列：“八元”不是数字。"},
        FaultCase{"Negative", {"copper_prices.csv", 3, "price", 0, C::Negative, "-3"}, "copper_prices.csv 第 3 行 price 列：不能为负数。"},
        FaultCase{"NotPositive", {"cores.csv", 2, "window_width", 0, C::NotPositive, "0"}, "cores.csv 第 2 行 window_width 列：必须大于 0。"},
        FaultCase{"StacksNotIncreasing", {"cores.csv", 3, "stack_heights", 0, C::StacksNotIncreasing, "11.5;15.5;13.5"}, "cores.csv 第 3 行 stack_heights 列：迭厚必须逐个递增。"},
        FaultCase{"UnknownCurveGroup", {"cores.csv", 2, "curve_group", 0, C::UnknownCurveGroup, "29"}, "cores.csv 第 2 行 curve_group 列：未知的铁心曲线组“29”（可用：28, 35, 41, 48, large）。"},
        FaultCase{"TongueAndWindows", {"cores.csv", 2, "tongue_width", 0, C::TongueAndWindows, ""}, "cores.csv 第 2 行 tongue_width 列：中柱加两个窗口宽于叠片宽度。"},
        FaultCase{"WindowNotLower", {"cores.csv", 2, "window_height", 0, C::WindowNotLower, ""}, "cores.csv 第 2 行 window_height 列：窗口不低于叠片高度。"},
        FaultCase{"SectionTooWide", {"cores.csv", 2, "shared_width", 0, C::SectionTooWide, ""}, "cores.csv 第 2 行 shared_width 列：胶芯绕线宽度大于窗口高度。"},
        FaultCase{"SectionTooDeep", {"cores.csv", 2, "equal_depth", 0, C::SectionTooDeep, ""}, "cores.csv 第 2 行 equal_depth 列：胶芯绕线深度大于窗口宽度。"},
        FaultCase{"RepeatedSize", {"bobbin_prices.csv", 3, "size", 0, C::RepeatedSize, "41"}, "bobbin_prices.csv 第 3 行 size 列：尺寸 41 重复。"},
        FaultCase{"PriceListRows", {"price_list.csv", 3, "data_set", 0, C::PriceListRows, ""}, "price_list.csv 第 3 行 data_set 列：价目表须有且只有一行。"},
        FaultCase{"MissingName", {"price_list.csv", 2, "data_set", 0, C::MissingName, ""}, "price_list.csv 第 2 行 data_set 列：缺少数据集名称。"},
        FaultCase{"AboveHighest", {"price_list.csv", 2, "build_limit", 0, C::AboveHighest, "1.6"}, "price_list.csv 第 2 行 build_limit 列：不能大于 1.5。"},
        FaultCase{"CannotRead", {"set/cores.csv", 0, "", 0, C::CannotRead, "set/cores.csv 不是普通文件。"}, "set/cores.csv 不是普通文件。"},
        FaultCase{"NotUtf8File", {"price_list.csv", 2, "", 0, C::NotUtf8File, ""}, "price_list.csv 第 2 行：不是 UTF-8 文本：请在表格程序里把它另存为“CSV UTF-8”。"},
        FaultCase{"SemicolonSeparator", {"cores.csv", 1, "", 0, C::WrongSeparator, ";"}, "cores.csv 第 1 行：表头里没有逗号，只有分号：各列须用逗号分隔，请在表格程序里把它另存为“CSV UTF-8”（逗号分隔）。"},
        FaultCase{"TabSeparator", {"cores.csv", 1, "", 0, C::WrongSeparator, "\t"}, "cores.csv 第 1 行：表头里没有逗号，只有制表符：各列须用逗号分隔，请在表格程序里把它另存为“CSV UTF-8”（逗号分隔）。"},
        FaultCase{"TextRule", {"price_list.csv", 2, "note", 0, C::TextRule, "含有 NUL 字符（文本里不能有 NUL）"}, "price_list.csv 第 2 行 note 列：内容含有 NUL 字符（文本里不能有 NUL）。"},
        FaultCase{"TextRuleInHeader", {"cores.csv", 1, "", 3, C::TextRule, "不是有效的 UTF-8 文本"}, "cores.csv 第 1 行 第 3 个 列：内容不是有效的 UTF-8 文本。"},
        FaultCase{"BeyondSingle", {"cores.csv", 2, "size", 0, C::BeyondSingle, "1e39"}, "cores.csv 第 2 行 size 列：“1e39”超出单精度数的范围（程序按单精度读这一列：须大于 0，且不超过约 3.4e38）。"},
        FaultCase{"BadDate", {"price_list.csv", 2, "valid_from", 0, C::BadDate, "明天"}, "price_list.csv 第 2 行 valid_from 列：“明天”不是日期（须为空，或如 2026-12-01 写作 YYYY-MM-DD）。"},
        FaultCase{"NotACoreOfTheSet", {"core_choices.csv", 2, "size", 0, C::NotACoreOfTheSet, "30"}, "core_choices.csv 第 2 行 size 列：尺寸 30 不是本数据集的铁心。"},
        FaultCase{"NotAStackOfTheCore", {"core_choices.csv", 3, "stack", 0, C::NotAStackOfTheCore, "12"}, "core_choices.csv 第 3 行 stack 列：迭厚 12 不是该铁心的迭厚之一。"},
        FaultCase{"RepeatedBound", {"core_choices.csv", 3, "class_15", 0, C::RepeatedBound, "2"}, "core_choices.csv 第 3 行 class_15 列：与第 2 行的功率上限相同：同一调整率等级中不能有两个相同的上限。"},
        FaultCase{"NoRows", {"core_choices.csv", 1, "size", 0, C::NoRows, ""}, "core_choices.csv 第 1 行 size 列：表中没有任何行。"},
        FaultCase{"MissingText", {"steel_grades.csv", 2, "material", 0, C::MissingText, ""}, "steel_grades.csv 第 2 行 material 列：缺少名称。"},
        FaultCase{"RepeatedGroup", {"curve_groups.csv", 3, "group", 0, C::RepeatedGroup, "28"}, "curve_groups.csv 第 3 行 group 列：曲线组“28”重复。"},
        FaultCase{"StepsNotIncreasing", {"curve_steps.csv", 3, "from_b", 0, C::StepsNotIncreasing, "1.02"}, "curve_steps.csv 第 3 行 from_b 列：同一曲线组的磁密必须逐行递增。"},
        FaultCase{"BadStrict", {"curve_steps.csv", 2, "strict", 0, C::BadStrict, "yes"}, "curve_steps.csv 第 2 行 strict 列：“yes”须为空、0 或 1。"},
        FaultCase{"GroupWithoutSteps", {"curve_groups.csv", 7, "group", 0, C::GroupWithoutSteps, "own"}, "curve_groups.csv 第 7 行 group 列：曲线组“own”在 curve_steps.csv 中没有任何一级。"},
        FaultCase{"GroupNotInTheSet", {"cores.csv", 4, "curve_group", 0, C::GroupNotInTheSet, "soft"}, "cores.csv 第 4 行 curve_group 列：未知的铁心曲线组“soft”：本数据集的 curve_groups.csv 中没有这一组。"},
        FaultCase{"RepeatedSteelGrade", {"steel_grades.csv", 4, "thickness", 0, C::RepeatedSteelGrade, "2"}, "steel_grades.csv 第 4 行 thickness 列：铁心材料和心片厚度与第 2 行相同。"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// An unknown curve group is told with the groups the set offers: its own,
// or 出厂资料's when it has none of its own.
struct UnknownGroupCase {
    const char* name;
    bool ownGroups;
    const char* file;  // the table that names the group
    std::string message;
};

class UnknownGroupMessage : public ::testing::TestWithParam<UnknownGroupCase> {};

TEST_P(UnknownGroupMessage, NamesTheGroupsOfTheSet) {
    const UnknownGroupCase& c = GetParam();
    DataSet set = factoryDataSet();
    if (c.ownGroups) {
        set.curveGroups->push_back({"soft", 5.2, {{1, 1.8, false}}});
    } else {
        set.curveGroups.reset();
    }
    if (std::string(c.file) == "cores.csv") set.cores.at(2).curveGroup = "hard";
    else set.steelGrades = {{"50", 0.5, "hard"}};
    const auto read = parseDataSet(dataSetFiles(set));
    ASSERT_TRUE(std::holds_alternative<DataSetFault>(read));
    EXPECT_EQ(dataSetFaultMessage(std::get<DataSetFault>(read)), c.message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Sets, UnknownGroupMessage,
    ::testing::Values(
        UnknownGroupCase{"CoreOfOwnGroups", true, "cores.csv", "cores.csv 第 4 行 curve_group 列：未知的铁心曲线组“hard”：本数据集的 curve_groups.csv 中没有这一组（可用：28, 35, 41, 48, large, soft）。"},
        UnknownGroupCase{"GradeOfOwnGroups", true, "steel_grades.csv", "steel_grades.csv 第 2 行 group 列：未知的铁心曲线组“hard”：本数据集的 curve_groups.csv 中没有这一组（可用：28, 35, 41, 48, large, soft）。"},
        UnknownGroupCase{"CoreOfTheFactorysGroups", false, "cores.csv", "cores.csv 第 4 行 curve_group 列：未知的铁心曲线组“hard”（可用：28, 35, 41, 48, large）。"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(DataSetColumnCaption, EveryColumnHasItsOwnCaption) {
    std::vector<std::string_view> names;
    for (const CoreColumn& column : coreColumns()) names.push_back(column.name);
    for (const PriceListColumn& column : priceListColumns()) names.push_back(column.name);
    names.insert(names.end(), std::begin(kCopperColumns), std::end(kCopperColumns));
    std::set<std::string> captions;
    for (std::string_view name : names) {
        const std::string caption = dataSetColumnCaption(name);
        EXPECT_NE(caption, name);
        EXPECT_TRUE(captions.insert(caption).second) << caption;
    }
}

}  // namespace
}  // namespace ei
