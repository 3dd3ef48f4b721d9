// The texts made at the edge from a press's typed events: a surface line, a
// question's prompt.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "design/press_texts.h"
#include "support/case_names.h"
#include "words/press_wording.h"

namespace ei {
namespace {

struct LineCase {
    const char* name;
    SurfaceEvent event;
    std::string line;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class SurfaceLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(SurfaceLine, SaysTheEvent) { EXPECT_EQ(surfaceLine(GetParam().event, pressWording()), GetParam().line); }

using Kind = SurfaceEvent::Kind;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Events, SurfaceLine,
    ::testing::Values(
        LineCase{"Fits", {.kind = Kind::VerdictShown, .verdict = Verdict::Fits}, "能绕下"},
        LineCase{"DoesNotFit", {.kind = Kind::VerdictShown, .verdict = Verdict::DoesNotFit}, "绕不下"},
        LineCase{"TooHot", {.kind = Kind::VerdictShown, .verdict = Verdict::TooHot}, "温升超过150度计算停止"},
        LineCase{"BobbinWidth", {.kind = Kind::BuiltInSize, .caption = PromptKind::BobbinWidth, .value = 7.4},
                 "胶芯绕线宽度(mm) 7.4 "},
        // A size is a double: 15 digits, not a single's 7.
        LineCase{"SmallSectionDepth", {.kind = Kind::BuiltInSize, .caption = PromptKind::SmallSectionDepth, .value = 1.0 / 3},
                 "胶芯绕线深度(小)(mm) 0.333333333333333 "},
        LineCase{"FontSizeDrawsNone", {.kind = Kind::FontSize, .points = 10}, ""}),
    testing::ByName());
// clang-format on

// The stack height asks in the catalogue's text, the others in the words.
TEST(QuestionPrompt, AsksInTheWordsOfThePress) {
    const PressQuestion stack{.kind = QuestionKind::StackHeight,
                              .asked = {PromptKind::StackHeight, "输入铁芯迭厚 H=(13.5,16.5,20,24.5,26.5)"}};
    EXPECT_EQ(questionPrompt(stack, pressWording()), "输入铁芯迭厚 H=(13.5,16.5,20,24.5,26.5)");
    const PressQuestion section{.kind = QuestionKind::SectionChoice, .asked = {PromptKind::LargerSection, {}}};
    EXPECT_EQ(questionPrompt(section, pressWording()), "初级大=0,次级大=1");
}

}  // namespace
}  // namespace ei
