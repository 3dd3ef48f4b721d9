#include "words/data_set_words.h"

#include "base/number_rules.h"

#include "words/field_words.h"

namespace ei {

namespace {

// "a, b, c".
std::string listOf(const std::vector<std::string_view>& names) {
    std::string list;
    for (std::string_view name : names) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

// The groups a set offers; the built-in ones when none are named.
std::string groupList(const std::vector<std::string>& offered = {}) {
    if (offered.empty()) return listOf(curveGroupNames());
    return listOf({offered.begin(), offered.end()});
}

std::string ruleList() {
    std::vector<std::string_view> keys;
    for (const DesignRuleKey& rule : kDesignRuleKeys) keys.push_back(rule.key);
    return listOf(keys);
}

std::string testList() {
    std::vector<std::string_view> keys;
    for (const TestRuleKey& key : kTestRuleKeys) keys.push_back(key.key);
    return listOf(keys);
}

std::string chineseReason(DataSetCheck check, std::string_view value, const std::vector<std::string>& offered = {}) {
    using C = DataSetCheck;
    switch (check) {
        case C::MissingFile:
            return "缺少此文件。";
        case C::CannotOpen:
            return "无法打开。";
        case C::CannotRead:
            return std::string(value);
        case C::NotUtf8File:
            return "不是 UTF-8 文本：请在表格程序里把它另存为“CSV UTF-8”。";
        case C::WrongSeparator:
            return std::string("表头里没有逗号，只有") + (value == "\t" ? "制表符" : "分号") +
                   "：各列须用逗号分隔，请在表格程序里把它另存为“CSV UTF-8”（逗号分隔）。";
        case C::TextRule:
            return "内容" + std::string(value) + "。";
        case C::UnpairedQuote:
            return "引号不成对。";
        case C::MissingHeader:
            return "缺少表头。";
        case C::UnknownColumn:
            return "未知的列。";
        case C::RepeatedColumn:
            return "此列出现两次。";
        case C::MissingColumn:
            return "缺少此列。";
        case C::FieldCount:
            return "字段数与表头不符。";
        case C::MissingNumber:
            return "缺少数值。";
        case C::NotANumber:
            return quoted(value) + "不是数字。";
        case C::BeyondSingle:
            return quoted(value) + "超出单精度数的范围（程序按单精度读这一列：须大于 0，且不超过约 3.4e38）。";
        case C::Negative:
            return "不能为负数。";
        case C::NotPositive:
            return "必须大于 0。";
        case C::StacksNotIncreasing:
            return "迭厚必须逐个递增。";
        case C::UnknownCurveGroup:
            return "未知的铁心曲线组" + quoted(value) + "（可用：" + groupList(offered) + "）。";
        case C::TongueAndWindows:
            return "中柱加两个窗口宽于叠片宽度。";
        case C::WindowNotLower:
            return "窗口不低于叠片高度。";
        case C::SectionTooWide:
            return "胶芯绕线宽度大于窗口高度。";
        case C::SectionTooDeep:
            return "胶芯绕线深度大于窗口宽度。";
        case C::RepeatedSize:
            return "尺寸 " + std::string(value) + " 重复。";
        case C::PriceListRows:
            return "价目表须有且只有一行。";
        case C::MissingName:
            return "缺少数据集名称。";
        case C::AboveHighest:
            return "不能大于 " + formatDouble(kHighestBuildLimit) + "。";
        case C::BadDate:
            return quoted(value) + "不是日期（须为空，或如 2026-12-01 写作 YYYY-MM-DD）。";
        case C::NotACoreOfTheSet:
            return "尺寸 " + std::string(value) + " 不是本数据集的铁心。";
        case C::NotAStackOfTheCore:
            return "迭厚 " + std::string(value) + " 不是该铁心的迭厚之一。";
        case C::RepeatedBound:
            return "与第 " + std::string(value) + " 行的功率上限相同：同一调整率等级中不能有两个相同的上限。";
        case C::NoRows:
            return "表中没有任何行。";
        case C::MissingText:
            return "缺少名称。";
        case C::RepeatedGroup:
            return "曲线组" + quoted(value) + "重复。";
        case C::StepsNotIncreasing:
            return "同一曲线组的磁密必须逐行递增。";
        case C::BadStrict:
            return quoted(value) + "须为空、0 或 1。";
        case C::GroupWithoutSteps:
            return "曲线组" + quoted(value) + "在 curve_steps.csv 中没有任何一级。";
        case C::GroupNotInTheSet:
            return "未知的铁心曲线组" + quoted(value) + "：本数据集的 curve_groups.csv 中没有这一组" +
                   (offered.empty() ? "" : "（可用：" + groupList(offered) + "）") + "。";
        case C::RepeatedSteelGrade:
            return "铁心材料和心片厚度与第 " + std::string(value) + " 行相同。";
        case C::UnknownMetal:
            return quoted(value) + "不是导线种类（须为 opt14 铜、opt15 铜包铝或 opt16 铝）。";
        case C::RepeatedMetal:
            return "导线种类 " + std::string(value) + " 重复。";
        case C::MissingMetal:
            return "缺少导线种类 " + std::string(value) + " 的一行。";
        case C::CopperInMetalPrices:
            return "铜线的单价在 copper_prices.csv 中，这里只收铜包铝 opt15 和铝 opt16。";
        case C::MissingGrade:
            return "缺少导线牌号。";
        case C::OverallNotAboveBare:
            return "最大外径 " + std::string(value) + " 须大于裸线径。";
        case C::GradeNotRising:
            return "裸线径 " + std::string(value) + " 须大于同一牌号的上一行。";
        case C::UnknownRule:
            return "未知的设计规则" + quoted(value) + "（可用：" + ruleList() + "）。";
        case C::RepeatedRule:
            return "设计规则" + quoted(value) + "出现两次。";
        case C::NotASwitch:
            return quoted(value) + "不是开关（须为 1 或 0）。";
        case C::NewOrderRows:
            return "新订单资料须有且只有一行。";
        case C::CompanyRows:
            return "公司资料须有且只有一行。";
        case C::VatRateAbove:
            return "增值税率（%）不能大于 " + formatDouble(kHighestVatRate) + "。";
        case C::BadDayOffset:
            return quoted(value) + "不是日期写法（today、today+天数（至多 " + std::to_string(kMostDaysAhead) +
                   "），或照写的文字）。";
        case C::UnknownTest:
            return "未知的试验" + quoted(value) + "（可用：" + testList() + "）。";
        case C::UnknownInsulation:
            return quoted(value) + "不是绝缘类型（须为空、基本绝缘或加强绝缘）。";
        case C::WrongUnit:
            return "此试验的单位须为 " + std::string(value) + "。";
        case C::RepeatedTest:
            return "试验" + quoted(value) + "对同一绝缘类型给了两次。";
        case C::MissingTest:
            return "缺少试验 " + std::string(value) + " 的一行。";
    }
    return {};
}

struct ColumnCaption {
    std::string_view column;
    std::string_view caption;
};

// clang-format off
constexpr ColumnCaption kColumnCaptions[] = {
    // column             caption
    {"size",              "尺寸 EI"},
    {"height",            "叠片高度(mm)"},
    {"tongue_width",      "中柱宽度(mm)"},
    {"window_width",      "窗口宽度(mm)"},
    {"window_height",     "窗口高度(mm)"},
    {"path_length_cm",    "磁路长度(cm)"},
    {"stack_heights",     "迭厚(mm)"},
    {"stack_prompt",      "迭厚提示"},
    {"flux_density",      "磁密(T)"},
    {"curve_group",       "铁心曲线组"},
    {"dissipation",       "散热系数"},
    {"turn_base_a",       "匝长基数 A(mm)"},
    {"turn_base_c",       "匝长基数 C(mm)"},
    {"turn_base_c_wang",  "王字匝长基数 C(mm)"},
    {"equal_width",       "套装绕线宽度(mm)"},
    {"equal_depth",       "套装绕线深度(mm)"},
    {"shared_width",      "工字绕线宽度(mm)"},
    {"shared_depth",      "工字绕线深度(mm)"},
    {"wang_big_width",    "王字大格绕线宽度(mm)"},
    {"wang_big_depth",    "王字大格绕线深度(mm)"},
    {"wang_small_width",  "王字小格绕线宽度(mm)"},
    {"wang_small_depth",  "王字小格绕线深度(mm)"},
    {"data_set",          "数据集"},
    {"version",           "版本"},
    {"valid_from",        "价目表日期"},
    {"note",              "说明"},
    {"core_price_per_kg", "铁芯单价(元/kg)"},
    {"clamp_price",       "夹子单价(元)"},
    {"lead_out_price",    "引出线单价(元)"},
    {"case_price",        "外壳单价(元)"},
    {"labour_factor",     "人工系数"},
    {"build_limit",       "叠厚限度"},
    {"above_diameter",    "裸线径大于(mm)"},
    {"price",             "单价"},
    {"stack",             "迭厚(mm)"},
    {"class_10",          "调整率 10% 功率上限(W)"},
    {"class_15",          "调整率 15% 功率上限(W)"},
    {"class_20",          "调整率 20% 功率上限(W)"},
    {"class_25",          "调整率 25% 功率上限(W)"},
    {"class_30",          "调整率 30% 功率上限(W)"},
    {"group",             "曲线组"},
    {"specific_iron_loss", "单位铁损(W/kg)"},
    {"from_b",            "磁密起点(T)"},
    {"force",             "磁化力(A/cm)"},
    {"strict",            "严格大于"},
    {"material",          "铁心材料"},
    {"thickness",         "心片厚度(mm)"},
    {"metal",             "导线种类"},
    {"name",              "名称"},
    {"density",           "密度(g/cm³)"},
    {"resistance_coefficient", "电阻系数(Ω)"},
    {"stated_at",         "系数温度(°C)"},
    {"grade",             "导线牌号"},
    {"bare_diameter",     "裸线径(mm)"},
    {"overall_diameter",  "最大外径(mm)"},
    {"key",               "规则"},
    {"value",             "值"},
    {"customer",          "定货单位"},
    {"contact",           "联系人"},
    {"telephone",         "电话"},
    {"fax",               "传真"},
    {"quantity",          "数量"},
    {"order_date",        "定货日期"},
    {"delivery_date",     "交货日期"},
    {"test",              "试验"},
    {"insulation",        "绝缘类型"},
    {"unit",              "单位"},
    {"address",           "地址"},
    {"vat_rate",          "增值税率(%)"},
    {"delivery_terms",    "交货条件"},
    {"payment_terms",     "付款条件"},
};
// clang-format on

}  // namespace

std::string dataSetReason(DataSetCheck check, std::string_view value, Language) { return chineseReason(check, value); }

std::string dataSetFaultMessage(const DataSetFault& fault, Language language) {
    (void)language;
    const std::string reason = chineseReason(fault.check, fault.value, fault.offered);
    if (fault.check == DataSetCheck::CannotRead) return reason;  // the reader's reason names the file
    if (fault.line == 0) return fault.file + "：" + reason;
    if (fault.column.empty() && fault.place == 0)
        return fault.file + " 第 " + std::to_string(fault.line) + " 行：" + reason;
    const std::string column = fault.column.empty() ? "第 " + std::to_string(fault.place) + " 个" : fault.column;
    return fault.file + " 第 " + std::to_string(fault.line) + " 行 " + column + " 列：" + reason;
}

std::string dataSetColumnCaption(std::string_view column, Language) {
    for (const ColumnCaption& row : kColumnCaptions) {
        if (row.column == column) return std::string(row.caption);
    }
    return std::string(column);
}

std::string missingDataSetWarning(std::string_view name, std::string_view version, std::string_view why, Language) {
    return "订单所用的资料“" + std::string(name) + "”第 " + std::string(version) + " 版，档案中没有（" +
           std::string(why) + "）。\n已改用出厂资料，文件中的价格按输入的保留。";
}

std::string noArchiveReason(Language) { return "没有档案"; }

std::string versionNotStoredReason(Language) { return "版本不是档案的版本号"; }

}  // namespace ei
