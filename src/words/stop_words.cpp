#include "words/stop_words.h"

#include "base/number_rules.h"
#include "words/field_words.h"
#include "words/prompt_words.h"

namespace ei {

namespace {

// What the user can do about a design that cannot work, after the figures
// that show it (the primary's drop, a secondary's turns or voltages).
constexpr const char* kImpossibleDesignAdvice =
    "铁心太小或负载太重。请按“清  零”后重新计算，让程序选择新的铁心；或输入更大的铁心尺寸、更粗的导线。";

std::string rowName(std::size_t secondary) {
    std::string name = "S";  // appended, not "S" + text: GCC 12 at -O3 warns wrongly there (-Wrestrict)
    return name += std::to_string(secondary);
}

std::string labelOf(const StopReason& r) {
    return r.field ? std::string(kDesignFields[*r.field].label) : std::string();
}

std::string figure(const StopReason& r, std::size_t i) {
    return i < r.figures.size() ? stopFigureText(r.figures[i]) : std::string();
}

std::string quotedPrompt(const StopReason& r) { return quoted(r.prompt ? promptText(*r.prompt) : std::string()); }

const char* secondaryFigureName(SecondaryFigure f) {
    switch (f) {
        case SecondaryFigure::Turns:
            return "匝数";
        case SecondaryFigure::NoLoadVoltage:
            return "空载电压";
        case SecondaryFigure::LoadVoltage:
            return "负载电压";
    }
    return "";
}

std::string chineseStopMessage(const StopReason& r) {
    switch (r.check) {
        case StopCheck::FieldContent:
            return r.complaint ? complaintMessage(kDesignFields, *r.complaint) : std::string();
        case StopCheck::NotFinite:
            return labelOf(r) + " 的计算结果不是有限数，请检查输入数据。";
        case StopCheck::PromptCancelled:
            return quotedPrompt(r) + " 没有回答（已取消），计算停止。";
        case StopCheck::AnswerNotANumber:
            return "对 " + quotedPrompt(r) + " 的回答 " + quoted(r.answer) + " 不是数字，计算停止。";
        case StopCheck::S1Incomplete:
            return "次级 S1 必须有负载电压和负载电流（电压调整率以 S1 计算）。";
        case StopCheck::SecondaryGap:
            return "次级 " + rowName(r.secondary) + " 前面的 " + rowName(r.gap) +
                   " 电压为 0。请从 S1 起连续填写次级，中间不要留空行。";
        case StopCheck::SecondaryWithoutCurrent:
            return "次级 " + rowName(r.secondary) + " 的负载电流为 0，无法选择导线。请输入电流，或输入线径。";
        case StopCheck::DiameterNotInTable:
            return labelOf(r) + " " + figure(r, 0) + " 不在漆包线表内（0 为自动选线，最大 2.5 mm）。";
        case StopCheck::StrandsNotPositive:
            return labelOf(r) + " 必须大于 0。";
        case StopCheck::PrimaryVoltageNotPositive:
            return "初级电压 U1 必须大于 0。";
        case StopCheck::CoreSizeUnknown:
            return "铁心尺寸 EI-" + figure(r, 0) + " 不在铁心目录中。可用尺寸：" + r.sizes + "；0 为自动选择。";
        case StopCheck::FrequencyNotPositive:
            return "工作频率必须大于 0。";
        case StopCheck::StackHeightNegative:
            return "铁心迭厚不能为负数。";
        case StopCheck::FluxDensityNegative:
            return "磁通密度不能为负数。";
        case StopCheck::PrimaryTurnsNegative:
            return "初级匝数不能为负数。";
        case StopCheck::MaxDiameterNotPositive:
            return "允许最大线径必须大于 0。";
        case StopCheck::PowerBeyondSelection:
            return "输出功率 P2=" + figure(r, 0) + " 瓦超出自动选择铁心的范围（" + figure(r, 1) +
                   " 瓦以内）。请在“铁心尺寸”中输入铁心尺寸和迭厚后再计算。";
        case StopCheck::CoreNotInCatalogue:
            return "铁心尺寸 EI-" + figure(r, 0) + " 不在铁心目录中。";
        case StopCheck::StackHeightNotPositive:
            return "铁心迭厚必须大于 0（对 " + quotedPrompt(r) + " 的回答）。";
        case StopCheck::StackHeightOutOfRange:
            return "对 " + quotedPrompt(r) + " 的回答超出数值范围，计算停止。";
        case StopCheck::NoBobbinData:
            return "铁心尺寸 EI-" + figure(r, 0) + " 没有胶芯数据。";
        case StopCheck::BobbinSizeNotPositive:
            return "胶芯尺寸必须大于 0（对 " + quotedPrompt(r) + " 的回答）。";
        case StopCheck::PrimaryTurnsZero:
            return "初级匝数为 0，无法计算。请检查初级电压、磁通密度和铁心。";
        case StopCheck::NoWireFound:
            return labelOf(r) + " 找不到合适的漆包线。";
        case StopCheck::WireMaterialUnknown:
            return labelOf(r) + " 所选的导线没有材料数据（密度、电阻），计算停止。";
        case StopCheck::TurnsZero:
            return labelOf(r) + " 为 0，无法选择导线。";
        case StopCheck::LoadIronLossZero:
            return "负载铁损为 0，无法计算温升。请检查磁通密度和铁心。";
        case StopCheck::PrimaryDropTooLarge:
            return "初级电阻压降 " + figure(r, 0) + " V 已不小于初级电压 " + figure(r, 1) + " V（初级电流 " +
                   figure(r, 2) + " A，初级电阻 " + figure(r, 3) + " Ω），设计无法成立：" + kImpossibleDesignAdvice;
        case StopCheck::SecondaryNotPositive:
            return "次级 " + rowName(r.secondary) + " 的" + secondaryFigureName(r.figure) + "算得为 " + figure(r, 0) +
                   "，不大于 0，设计无法成立：" + kImpossibleDesignAdvice;
    }
    return {};
}

}  // namespace

std::string stopMessage(const StopReason& reason, Language) { return chineseStopMessage(reason); }

std::string stopFigureText(const StopFigure& figure) {
    switch (figure.rule) {
        case StopFigure::Rule::Double:
            return formatDouble(figure.value);
        case StopFigure::Rule::Single:
            return formatSingle(static_cast<float>(figure.value));
        case StopFigure::Rule::Typed:
            break;
    }
    return figure.typed;
}

}  // namespace ei
