#include "words/page_words.h"

#include "words/verdict_words.h"

namespace ei {

const OrderHeaderWords& orderHeaderWords(Language) {
    static const OrderHeaderWords words{"订单号", "定货单位", "定货日期", "日期",
                                        "注意：此页为上次计算的设计，设计表此后已有改动，请重新计算"};
    return words;
}

const CardPageWords& cardPageWords(Language) {
    static const CardPageWords words{
        "绕线工艺单",
        {"序", "绕组", "线材", "裸径\nmm", "外径\nmm", "股数", "匝数", "可绕宽度\nmm", "绕法", "每层\n匝数", "层数",
         "绕组厚度\nmm", "其后胶带\nmm", "引线\n起/止"},
        "槽",
        "宽",
        "深",
        "末层 %1 匝，未绕满",
        "注",
        "设定",
        "层间胶带",
        "绕组间胶带",
        "边距（挡墙）",
        "排线系数",
        "厚度限度",
        "绕组厚度",
        "为深度的",
        "警告：绕组厚度超过限度 %1，按层绕不下",
        "密绕系数",
        "绕向",
    };
    return words;
}

const DatasheetPageWords& datasheetPageWords(Language) {
    static const DatasheetPageWords words{
        "规格书",
        "铁心",
        "迭厚",
        "胶芯",
        "额定输入",
        "输出",
        {"输出", "额定电压\nV", "额定电流\nA", "空载电压 U0\nV", "负载电压 U\nV", "调整率 ①\n%", "调整率 ②\n%"},
        "调整率 ① = (U0 − U) / U0，设计表所用",
        "调整率 ② = (U0 − U) / U，许多厂家规格书所用",
        "损耗与效率",
        "输出功率 P2",
        "铜损 Pm",
        "铁损 Pc",
        "效率",
        "由上列数值算出：效率 = P2 / (P2 + Pm + Pc)",
        "温升",
        "热态测试",
        "冷态测试",
        "绝缘等级",
        "环境温度",
        "环境温度 + 温升",
        "不超过绝缘等级温度",
        "超过绝缘等级温度",
        "空载电流",
        "铁心重量",
        "铜线重量",
        "本厂料号",
        "客户料号",
        "外形尺寸（叠片宽 × 高 × 叠厚）",
        "直流电阻",
        {"绕组", "阻值\nΩ", "计算温度\n℃", "20 ℃ 阻值\nΩ", "下限\nΩ", "上限\nΩ"},
        "20 ℃ 阻值 = 阻值 × (k + 20) / (k + 计算温度)，导线 %1，k = %2；公差 ±%3 %",
    };
    return words;
}

const QuotePageWords& quotePageWords(Language) {
    static const QuotePageWords words{
        "报价核算",
        "注意：此报价为先前的设计所作，与设计表现在的设计不符",
        "成本表尚未计算，没有报价",
        "项目",
        "金额（元）",
        "取整",
        "材料成本",
        "人工系数",
        "单价",
        "数量",
        "总价",
        "数量不是数字",
        "报价日期",
        "有效期",
        "天",
        "元",
    };
    return words;
}

const PrintChoiceWords& printChoiceWords(Language) {
    static const PrintChoiceWords words{"打印文档", "数据单",   "计算清单", "绕线工艺单",
                                        "规格书",   "报价核算", "报价单",   "没有选择要打印的文档",
                                        "测试规范", "承认书"};
    return words;
}

std::string noDocumentLine(std::string_view document, std::optional<Verdict> verdict, const std::string& stopText,
                           Language language) {
    const std::string none = "没有" + std::string(document) + "：";
    if (!verdict) return none + "尚未计算";
    if (*verdict == Verdict::Stopped) return none + "计算停止：" + stopText;
    return none + "结论是 “" + verdictLine(*verdict, language) + "”，不是 “能绕下”";
}

}  // namespace ei
