// The verdict lines, the archive's names of verdicts, the fill advice and
// the prompt texts, word for word.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/case_names.h"
#include "words/prompt_words.h"
#include "words/verdict_words.h"

namespace ei {
namespace {

TEST(VerdictWords, LineAndArchivedName) {
    const struct {
        Verdict verdict;
        const char* line;
        const char* archived;
    } cases[] = {{Verdict::Fits, "能绕下", "能绕下"},
                 {Verdict::DoesNotFit, "绕不下", "绕不下"},
                 {Verdict::TooHot, "温升超过150度计算停止", "温升超过150度计算停止"},
                 {Verdict::Stopped, "", "计算停止"}};
    for (const auto& c : cases) {
        EXPECT_EQ(verdictLine(c.verdict), c.line);
        EXPECT_EQ(archivedVerdict(c.verdict), c.archived);
    }
}

struct AdviceCase {
    const char* name;
    Verdict verdict;
    std::optional<double> k1, k2;
    std::string advice;
};

class FillAdviceWords : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(FillAdviceWords, SaysWhichFillIsPastItsAdvice) {
    EXPECT_EQ(fillAdvice(GetParam().verdict, GetParam().k1, GetParam().k2), GetParam().advice);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Fills, FillAdviceWords,
    ::testing::Values(
        AdviceCase{"BothWithin", Verdict::Fits, 0.89, 0.84, ""},
        AdviceCase{"PrimaryAtAdvice", Verdict::Fits, 0.9, 0.5, "初级槽满率超出建议(要求小于0.9)"},
        AdviceCase{"SecondaryAtAdvice", Verdict::Fits, 0.5, 0.85, "次级槽满率超出建议(要求小于0.85)"},
        AdviceCase{"BothPast", Verdict::Fits, 0.95, 0.9, "初级槽满率超出建议(要求小于0.9)，次级槽满率超出建议(要求小于0.85)"},
        AdviceCase{"NoFiguresNoAdvice", Verdict::Fits, std::nullopt, std::nullopt, ""},
        AdviceCase{"NotFittingNoAdvice", Verdict::DoesNotFit, 1.2, 1.1, ""}),
    testing::ByName());
// clang-format on

TEST(PromptWords, EveryPromptText) {
    const std::pair<Prompt, const char*> cases[] = {
        {{PromptKind::StackHeight, "输入铁芯迭厚EI-54 H=(18,22,25)"}, "输入铁芯迭厚EI-54 H=(18,22,25)"},
        {{PromptKind::BobbinWidth, {}}, "胶芯绕线宽度(mm)"},
        {{PromptKind::BobbinDepth, {}}, "胶芯绕线深度(mm)"},
        {{PromptKind::BigSectionWidth, {}}, "胶芯绕线宽度(大)(mm)"},
        {{PromptKind::BigSectionDepth, {}}, "胶芯绕线深度(大)(mm)"},
        {{PromptKind::SmallSectionWidth, {}}, "胶芯绕线宽度(小)(mm)"},
        {{PromptKind::SmallSectionDepth, {}}, "胶芯绕线深度(小)(mm)"},
        {{PromptKind::LargerSection, {}}, "初级大=0,次级大=1"}};
    for (const auto& [prompt, text] : cases) EXPECT_EQ(promptText(prompt), text);
}

}  // namespace
}  // namespace ei
