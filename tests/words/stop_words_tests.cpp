// The message of every stop reason, word for word.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/case_names.h"
#include "words/stop_words.h"

namespace ei {
namespace {

const std::string kAdvice =
    "铁心太小或负载太重。请按“清  零”后重新计算，让程序选择新的铁心；或输入更大的铁心尺寸、更粗的导线。";

const Prompt kStackPrompt{PromptKind::StackHeight, "输入铁芯迭厚 H=(13.5,16.5,20,24.5,26.5)"};
const Prompt kSectionPrompt{PromptKind::LargerSection, {}};
const Prompt kWidthPrompt{PromptKind::BigSectionWidth, {}};

struct StopCase {
    const char* name;
    StopReason reason;
    std::string message;
};

class StopMessage : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopMessage, SaysTheReasonWordForWord) { EXPECT_EQ(stopMessage(GetParam().reason), GetParam().message); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Checks, StopMessage,
    ::testing::Values(
        StopCase{"NotANumber", {.check = StopCheck::FieldContent, .complaint = FieldComplaint{designField("cboU1"), "abc", Complaint::NotANumber}},
                 "P1 电压(V) 的内容 “abc” 不是数字，请输入数字。"},
        StopCase{"Negative", {.check = StopCheck::FieldContent, .complaint = FieldComplaint{designField("txtNaa"), "-1", Complaint::Negative}},
                 "S1 并联根数 的内容 “-1” 是负数，请输入 0 或正数。"},
        StopCase{"OutOfRange", {.check = StopCheck::FieldContent, .complaint = FieldComplaint{designField("txtd20"), "1e300", Complaint::OutOfRange}},
                 "S1 线径(mm) 的内容 “1e300” 超出数值范围，请输入合理的数字。"},
        StopCase{"NotFinite", {.check = StopCheck::NotFinite, .field = designField("TextN1")},
                 "P1 匝数 的计算结果不是有限数，请检查输入数据。"},
        StopCase{"StackPromptCancelled", {.check = StopCheck::PromptCancelled, .prompt = kStackPrompt},
                 "“输入铁芯迭厚 H=(13.5,16.5,20,24.5,26.5)” 没有回答（已取消），计算停止。"},
        StopCase{"SectionAnswerNotANumber", {.check = StopCheck::AnswerNotANumber, .prompt = kSectionPrompt, .answer = "x"},
                 "对 “初级大=0,次级大=1” 的回答 “x” 不是数字，计算停止。"},
        StopCase{"S1Incomplete", {.check = StopCheck::S1Incomplete},
                 "次级 S1 必须有负载电压和负载电流（电压调整率以 S1 计算）。"},
        StopCase{"SecondaryGap", {.check = StopCheck::SecondaryGap, .secondary = 5, .gap = 3},
                 "次级 S5 前面的 S3 电压为 0。请从 S1 起连续填写次级，中间不要留空行。"},
        StopCase{"SecondaryWithoutCurrent", {.check = StopCheck::SecondaryWithoutCurrent, .secondary = 2},
                 "次级 S2 的负载电流为 0，无法选择导线。请输入电流，或输入线径。"},
        StopCase{"DiameterNotInTable", {.check = StopCheck::DiameterNotInTable, .field = designField("txtd10"), .figures = {StopFigure::inSingle(3)}},
                 "P1 线径(mm) 3 不在漆包线表内（0 为自动选线，最大 2.5 mm）。"},
        StopCase{"StrandsNotPositive", {.check = StopCheck::StrandsNotPositive, .field = designField("txtNpp")},
                 "P1 并联根数 必须大于 0。"},
        StopCase{"PrimaryVoltageNotPositive", {.check = StopCheck::PrimaryVoltageNotPositive}, "初级电压 U1 必须大于 0。"},
        StopCase{"CoreSizeUnknown", {.check = StopCheck::CoreSizeUnknown, .figures = {StopFigure::asTyped(75, "75.0")}, .sizes = "28, 35"},
                 "铁心尺寸 EI-75.0 不在铁心目录中。可用尺寸：28, 35；0 为自动选择。"},
        StopCase{"FrequencyNotPositive", {.check = StopCheck::FrequencyNotPositive}, "工作频率必须大于 0。"},
        StopCase{"StackHeightNegative", {.check = StopCheck::StackHeightNegative}, "铁心迭厚不能为负数。"},
        StopCase{"FluxDensityNegative", {.check = StopCheck::FluxDensityNegative}, "磁通密度不能为负数。"},
        StopCase{"PrimaryTurnsNegative", {.check = StopCheck::PrimaryTurnsNegative}, "初级匝数不能为负数。"},
        StopCase{"MaxDiameterNotPositive", {.check = StopCheck::MaxDiameterNotPositive}, "允许最大线径必须大于 0。"},
        StopCase{"PowerBeyondSelection",
                 {.check = StopCheck::PowerBeyondSelection, .figures = {StopFigure::inDouble(501), StopFigure::inDouble(500)}},
                 "输出功率 P2=501 瓦超出自动选择铁心的范围（500 瓦以内）。请在“铁心尺寸”中输入铁心尺寸和迭厚后再计算。"},
        StopCase{"PowerBeyondOwnTable",
                 {.check = StopCheck::PowerBeyondSelection, .figures = {StopFigure::inDouble(31), StopFigure::inDouble(30)}},
                 "输出功率 P2=31 瓦超出自动选择铁心的范围（30 瓦以内）。请在“铁心尺寸”中输入铁心尺寸和迭厚后再计算。"},
        StopCase{"CoreNotInCatalogue", {.check = StopCheck::CoreNotInCatalogue, .figures = {StopFigure::asTyped(120, "120")}},
                 "铁心尺寸 EI-120 不在铁心目录中。"},
        StopCase{"StackHeightNotPositive", {.check = StopCheck::StackHeightNotPositive, .prompt = kStackPrompt},
                 "铁心迭厚必须大于 0（对 “输入铁芯迭厚 H=(13.5,16.5,20,24.5,26.5)” 的回答）。"},
        StopCase{"StackHeightOutOfRange", {.check = StopCheck::StackHeightOutOfRange, .prompt = kStackPrompt},
                 "对 “输入铁芯迭厚 H=(13.5,16.5,20,24.5,26.5)” 的回答超出数值范围，计算停止。"},
        StopCase{"NoBobbinData", {.check = StopCheck::NoBobbinData, .figures = {StopFigure::inSingle(120)}}, "铁心尺寸 EI-120 没有胶芯数据。"},
        StopCase{"BobbinSizeNotPositive", {.check = StopCheck::BobbinSizeNotPositive, .prompt = kWidthPrompt},
                 "胶芯尺寸必须大于 0（对 “胶芯绕线宽度(大)(mm)” 的回答）。"},
        StopCase{"PrimaryTurnsZero", {.check = StopCheck::PrimaryTurnsZero},
                 "初级匝数为 0，无法计算。请检查初级电压、磁通密度和铁心。"},
        StopCase{"WireMaterialUnknown", {.check = StopCheck::WireMaterialUnknown, .field = designField("Frame1")},
                 "导线种类 所选的导线没有材料数据（密度、电阻），计算停止。"},
        StopCase{"NoWireFound", {.check = StopCheck::NoWireFound, .field = designField("txtd20")}, "S1 线径(mm) 找不到合适的漆包线。"},
        StopCase{"TurnsZero", {.check = StopCheck::TurnsZero, .field = designField("TextN2")}, "S1 匝数 为 0，无法选择导线。"},
        StopCase{"LoadIronLossZero", {.check = StopCheck::LoadIronLossZero},
                 "负载铁损为 0，无法计算温升。请检查磁通密度和铁心。"},
        StopCase{"PrimaryDropTooLarge", {.check = StopCheck::PrimaryDropTooLarge, .figures = {StopFigure::inDouble(230.5), StopFigure::asTyped(220, "220"), StopFigure::inDouble(1.25), StopFigure::inDouble(184.4)}},
                 "初级电阻压降 230.5 V 已不小于初级电压 220 V（初级电流 1.25 A，初级电阻 184.4 Ω），设计无法成立：" + kAdvice},
        StopCase{"SecondaryTurnsNotPositive", {.check = StopCheck::SecondaryNotPositive, .secondary = 3, .figure = SecondaryFigure::Turns, .figures = {StopFigure::inDouble(0)}},
                 "次级 S3 的匝数算得为 0，不大于 0，设计无法成立：" + kAdvice},
        StopCase{"SecondaryLoadVoltageNotPositive", {.check = StopCheck::SecondaryNotPositive, .secondary = 1, .figure = SecondaryFigure::LoadVoltage, .figures = {StopFigure::inDouble(-0.5)}},
                 "次级 S1 的负载电压算得为 -0.5，不大于 0，设计无法成立：" + kAdvice},
        StopCase{"SecondaryNoLoadVoltageNotPositive", {.check = StopCheck::SecondaryNotPositive, .secondary = 7, .figure = SecondaryFigure::NoLoadVoltage, .figures = {StopFigure::inDouble(-2)}},
                 "次级 S7 的空载电压算得为 -2，不大于 0，设计无法成立：" + kAdvice}),
    testing::ByName());
// clang-format on

// A figure is shown by its own rule: a single's 7 digits are not a double's
// 15, and a typed figure keeps the text it was typed as.
struct FigureCase {
    const char* name;
    StopFigure figure;
    std::string text;
};

void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }

class StopFigureText : public ::testing::TestWithParam<FigureCase> {};

TEST_P(StopFigureText, ByItsRule) { EXPECT_EQ(stopFigureText(GetParam().figure), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Rules, StopFigureText,
    ::testing::Values(FigureCase{"DoubleThird", StopFigure::inDouble(1.0 / 3), "0.333333333333333"},
                      FigureCase{"SingleThird", StopFigure::inSingle(1.0f / 3), "0.3333333"},
                      FigureCase{"SingleTenth", StopFigure::inSingle(0.1f), "0.1"},  // 0.100000001490116 as a double
                      FigureCase{"DoubleNegative", StopFigure::inDouble(-0.5), "-0.5"},
                      FigureCase{"TypedKeepsItsText", StopFigure::asTyped(220, "220.00"), "220.00"},
                      FigureCase{"TypedEmpty", StopFigure::asTyped(0, ""), ""}),
    testing::ByName());

}  // namespace
}  // namespace ei
