#include "words/test_words.h"

#include "documents/document_text.h"
#include "words/document_words.h"

namespace ei {

namespace {

// The places a figure is shown with, by its unit.
int placesOf(std::string_view unit) {
    if (unit == "Ω") return 3;
    if (unit == "V" || unit == "W") return 2;
    if (unit == "mA") return 1;
    if (unit == "kV") return 2;
    return 1;
}

std::string withUnit(const std::optional<double>& value, std::string_view unit) {
    return testFigure(value, unit) + " " + std::string(unit);
}

// "12.346 Ω（11.111 至 13.58 Ω）", "≤ 36 mA（计算值 30 mA）" and the like.
std::string stepText(const TestRow& row) {
    switch (row.test) {
        case TestKind::Dcr:
        case TestKind::OpenVoltage:
            return withUnit(row.nominal, row.unit) + "（" + testFigure(row.min, row.unit) + " 至 " +
                   withUnit(row.max, row.unit) + "）";
        case TestKind::NoLoadCurrent:
        case TestKind::NoLoadLoss:
            return "≤ " + withUnit(row.max, row.unit) + "（计算值 " + withUnit(row.nominal, row.unit) + "）";
        case TestKind::Polarity:
            return std::string(testPageWords().polarityCheck);
        case TestKind::Hipot:
            if (row.nominal) return "AC " + withUnit(row.nominal, row.unit) + " " + testFigure(row.time, "s") + " s";
            return "漏电流 ≤ " + withUnit(row.max, row.unit);
        case TestKind::InsulationResistance:
            if (row.nominal) return "DC " + withUnit(row.nominal, row.unit);
            return "≥ " + withUnit(row.min, row.unit);
    }
    return {};
}

}  // namespace

std::string testKindName(TestKind test, Language) {
    constexpr std::string_view kNames[] = {"直流电阻（20 ℃）", "空载电压", "空载电流", "空载损耗", "极性", "耐压",
                                           "绝缘电阻"};
    return std::string(kNames[std::size_t(test)]);
}

std::string testFigure(const std::optional<double>& value, std::string_view unit) {
    return value ? shown(*value, placesOf(unit)) : std::string();
}

std::vector<std::string> testRuleLines(const TestPlan& tests, Language) {
    const std::string k = shown(tests.temperatureConstant, 1);
    return {
        "绝缘类型：" + std::string(insulationTypeName(tests.insulation)),
        "直流电阻按 20 ℃：R20 = R × (" + k + " + 20) / (" + k + " + " + shown(tests.statedAt, 1) + ")，" + tests.metal +
            "的温度常数 " + k + " ℃，R 为设计表的阻值（" + shown(tests.statedAt, 1) + " ℃）",
        "公差：直流电阻 ±" + shown(tests.dcrTolerance, 1) + " %，空载电压 ±" + shown(tests.openVoltageTolerance, 1) +
            " %，空载电流不超过计算值 +" + shown(tests.noLoadCurrentTolerance, 1) + " %，空载损耗不超过计算值 +" +
            shown(tests.noLoadLossTolerance, 1) + " %",
    };
}

std::vector<std::string> testPlanLines(const TestPlan& tests, Language language) {
    std::vector<std::string> lines{std::string(testPageWords(language).title)};
    for (std::string& line : testRuleLines(tests, language)) lines.push_back(std::move(line));
    for (std::size_t i = 0; i < tests.rows.size(); ++i) {
        const TestRow& row = tests.rows[i];
        const bool first = i == 0 || tests.rows[i - 1].step != row.step;
        std::string line =
            first ? std::to_string(row.step) + ". " + testKindName(row.test, language) + " " + row.between + "："
                  : "   ";
        lines.push_back(line + stepText(row));
    }
    return lines;
}

const TestPageWords& testPageWords(Language) {
    static const TestPageWords words{
        "测试规范",
        {"序", "项目", "端子", "标称", "下限", "上限", "时间\ns", "实测"},
        "同名端一致",
        "耐压：AC 50 Hz，达到试验电压后保持所列时间，漏电流超过上限即为不合格",
        "绝缘电阻：DC 试验电压，读数不低于下限",
        "测试员",
        "测试日期",
    };
    return words;
}

const ApprovalPageWords& approvalPageWords(Language) {
    static const ApprovalPageWords words{
        "承认书",
        "客户",
        "本厂料号",
        "客户料号",
        "品名",
        "版本",
        "（未发布）",
        "日期",
        "所含文件",
        {"规格书", "测试规范（实测栏空白）", "绕组截面图"},
        "绕组截面图",
        "供方",
        "客户承认",
        {"编制", "审核", "批准"},
        {"承认结论", "签名", "日期"},
        "□ 承认    □ 有条件承认    □ 不承认",
        "姓名",
        "日期",
    };
    return words;
}

std::string approvalProductLine(const ApprovalCover& cover, Language language) {
    std::string line = "EI-" + shown(cover.coreSize, 2) + " × " + shown(cover.stackHeight, 2) + " mm，输入 " +
                       shown(cover.inputVoltage, 2) + " V " + shown(cover.frequency, 2) + " Hz，输出";
    for (const ApprovalOutput& o : cover.outputs)
        line += " " + windingName(o.winding, language) + " " + shown(o.voltage, 2) + " V " + shown(o.current, 3) + " A";
    return line;
}

}  // namespace ei
