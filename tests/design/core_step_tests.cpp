// The core step: stack height prompt, core weight and cooling surfaces.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "design/calculation.h"
#include "design/steps.h"
#include "support/sheet_fixtures.h"

namespace ei::testing {
namespace {

struct CoreCase {
    const char* size;
    const char* stack;
    const char* weight;  // txtG11 [kg]
};

class CoreWeight : public ::testing::TestWithParam<CoreCase> {};

TEST_P(CoreWeight, CutToWholeGrams) {
    SheetRun run;
    run.apply({std::string("TxtEI=").append(GetParam().size), std::string("txtH=").append(GetParam().stack)});
    run.press();
    EXPECT_EQ(run.text("txtG11"), GetParam().weight);
    EXPECT_EQ(run.module1.Gc, toSingle(*parseNumber(GetParam().weight)));
    EXPECT_TRUE(run.services.prompts.empty());  // a stack height given: no prompt
    EXPECT_EQ(run.text("TxtEI"), GetParam().size);
    EXPECT_EQ(run.text("txtH"), GetParam().stack);
}

// A core by its size and stack height, as "EI76_2_H40_5".
std::string coreName(const ::testing::TestParamInfo<CoreCase>& info) {
    return "EI" + testName(info.param.size) + "_H" + testName(info.param.stack);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CoreWeight,
                         ::testing::Values(CoreCase{"48", "24", "0.289"},     // from 289.3824 g
                                           CoreCase{"28", "11.5", "0.044"},   // from 44.7764 g, not rounded up
                                           CoreCase{"41", "20", "0.159"},     // from 159.669 g
                                           CoreCase{"76.2", "40.5", "1.23"},  // from 1230.675 g
                                           CoreCase{"133.2", "85", "7.892"}),
                         coreName);

struct PromptCase {
    const char* size;
    const char* prompt;
};

class StackHeightPromptStep : public ::testing::TestWithParam<PromptCase> {};

TEST_P(StackHeightPromptStep, CancelledPromptStopsWithoutWriting) {
    SheetRun run;  // no answer: the prompt is cancelled
    run.apply({std::string("TxtEI=").append(GetParam().size), "txtH=0"});
    const FieldTexts before = run.snapshot();
    run.record();
    const CalculationOutcome outcome = run.press();
    EXPECT_EQ(run.services.prompts, std::vector<std::string>{GetParam().prompt});
    ASSERT_EQ(outcome.verdict, Verdict::Stopped);
    EXPECT_EQ(outcome.stop->check, StopCheck::PromptCancelled);
    EXPECT_EQ(outcome.stop->prompt->catalogueText, GetParam().prompt);
    EXPECT_EQ(run.text("txtH"), "0");
    EXPECT_EQ(run.writtenNames(), std::vector<std::string>{"txtP2"});  // as it happened
    EXPECT_TRUE(differences(before, run.snapshot()).empty());          // and put back
    EXPECT_TRUE(run.services.surface.empty());
}

std::string sizeName(const ::testing::TestParamInfo<PromptCase>& info) { return "EI" + testName(info.param.size); }

INSTANTIATE_TEST_SUITE_P(Sizes, StackHeightPromptStep,
                         ::testing::Values(PromptCase{"41", "输入铁芯迭厚 H=(13.5,16.5,20,24.5,26.5)"},
                                           PromptCase{"28", "输入铁芯迭厚 H=(11.5)"},
                                           PromptCase{"54", "输入铁芯迭厚EI-54 H=(18,22,25)"},
                                           PromptCase{"60", "输入铁芯迭厚 H=(19,22,25,30)"},
                                           PromptCase{"133.2", "输入铁芯迭厚 H=(52,55,60,65,70,75,80,85)"}),
                         sizeName);

TEST(StackHeightPromptStep, AnswerBecomesTheStack) {
    SheetRun run({"20"});
    run.apply({"TxtEI=41", "txtH=0"});
    const CalculationOutcome outcome = run.press();
    EXPECT_NE(outcome.verdict, Verdict::Stopped) << stopText(outcome);
    EXPECT_EQ(run.services.prompts.size(), 1u);
    EXPECT_EQ(run.text("txtH"), "20");
    EXPECT_EQ(run.module1.H, 20.0f);
    EXPECT_EQ(run.text("txtG11"), "0.159");
    // The next press reads the stack from the sheet and asks nothing.
    run.press();
    EXPECT_EQ(run.services.prompts.size(), 1u);
}

TEST(StackHeightPromptStep, AnswerThatIsNoUsableStackStops) {
    const std::pair<const char*, StopCheck> answers[] = {{"twenty", StopCheck::AnswerNotANumber},
                                                         {"3.5e38", StopCheck::StackHeightOutOfRange},
                                                         {"-20", StopCheck::StackHeightNotPositive},
                                                         {"0", StopCheck::StackHeightNotPositive}};
    for (const auto& [answer, check] : answers) {
        SheetRun run({answer});
        run.apply({"TxtEI=41", "txtH=0"});
        run.record();
        const CalculationOutcome outcome = run.press();
        ASSERT_EQ(outcome.verdict, Verdict::Stopped) << answer;
        EXPECT_EQ(outcome.stop->check, check) << answer;
        EXPECT_EQ(outcome.stop->prompt->kind, PromptKind::StackHeight) << answer;
        EXPECT_EQ(run.writtenNames(), std::vector<std::string>{"txtP2"}) << answer;
        EXPECT_EQ(run.module1.H, 0.0f) << answer;
    }
}

TEST(CoreStepValues, SurfacesOfSize48) {
    SheetRun run;
    run.apply({"TxtEI=48"});
    Calculation c = run.calculation();
    c.module1.EI = 48;  // as read from TxtEI
    c.module1.H = 24;
    ASSERT_FALSE(computeCore(c));
    run.show(c);
    EXPECT_NEAR(c.core.coilSurface, 28.884992, 1e-9);
    EXPECT_NEAR(c.core.coreSurface, 53.76, 1e-9);
    EXPECT_NEAR(c.core.surfaceRatio, 1.8612, 5e-5);
    EXPECT_EQ(c.core.dimensions.tongueWidth, 16);
    EXPECT_EQ(c.core.dimensions.magneticPathLength, 8.91);
    EXPECT_EQ(run.text("txtG11"), "0.289");
    EXPECT_EQ(run.text("txtH"), "24");
}

}  // namespace
}  // namespace ei::testing
