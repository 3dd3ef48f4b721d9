// The bobbin window: built-in sizes by size and shape, the user's own sizes,
// and the section the primary takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "design/calculation.h"
#include "design/steps.h"
#include "support/sheet_fixtures.h"

namespace ei::testing {
namespace {

TEST(BobbinWindowStep, BigSmallSectionsAlwaysAskTheSection) {
    SheetRun run({"0"});
    run.select("opt9");
    const CalculationOutcome outcome = run.press();
    EXPECT_NE(outcome.verdict, Verdict::Stopped) << outcome.message;
    EXPECT_EQ(run.services.prompts, std::vector<std::string>{"初级大=0,次级大=1"});
    EXPECT_EQ(run.services.surface.size(), 1u);  // the verdict line only

    // 4685 turns share the big section 8.8 × 5.5 (answer 0) or the small one
    // 7.5 × 5.5 (answer 1): √(0.9 × 48.4 / 4685) = 0.0964 mm takes the 0.07 wire,
    // √(0.9 × 41.25 / 4685) = 0.0890 mm the 0.063 wire.
    for (const auto& [answer, wire] : {std::pair{"0", "txtd10=0.07"}, std::pair{"1", "txtd10=0.063"}}) {
        SheetRun section({answer});
        section.select("opt9");
        section.record();
        section.press();
        const auto at = std::find_if(section.writes.begin(), section.writes.end(),
                                     [](const std::string& w) { return w.rfind("txtd10=", 0) == 0; });
        ASSERT_NE(at, section.writes.end());
        EXPECT_EQ(*at, wire) << "answer " << answer;
    }

    SheetRun cancelled;
    cancelled.select("opt9");
    cancelled.record();
    EXPECT_EQ(cancelled.press().verdict, Verdict::Stopped);
    EXPECT_EQ(cancelled.services.prompts, std::vector<std::string>{"初级大=0,次级大=1"});
    // Only what comes before the bobbin window is on the sheet.
    EXPECT_EQ(cancelled.writtenNames(), (std::vector<std::string>{"txtP2", "TxtEI", "txtH", "txtH", "txtG11"}));
}

struct OverrideCase {
    const char* shape;
    std::vector<std::string> lines;    // shown before the first prompt
    std::vector<std::string> prompts;  // in order
};

class BobbinOverride : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(BobbinOverride, ShowsBuiltInSizesThenAsks) {
    // Other answers than the built-in sizes: the lines still show the table.
    std::vector<std::string> answers(GetParam().prompts.size(), "6");
    SheetRun run(answers);
    run.select(GetParam().shape);
    run.select("opt10");
    run.press();
    ASSERT_GE(run.services.surface.size(), GetParam().lines.size());
    EXPECT_EQ(
        std::vector<std::string>(run.services.surface.begin(), run.services.surface.begin() + GetParam().lines.size()),
        GetParam().lines);
    EXPECT_EQ(run.services.prompts, GetParam().prompts);

    SheetRun cancelled;
    cancelled.select(GetParam().shape);
    cancelled.select("opt10");
    // The first prompt is cancelled: the stop takes back the lines it showed.
    EXPECT_EQ(cancelled.press().verdict, Verdict::Stopped);
    EXPECT_TRUE(cancelled.services.surface.empty());
    EXPECT_EQ(cancelled.services.prompts, std::vector<std::string>{GetParam().prompts.front()});
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BobbinOverride,
    ::testing::Values(OverrideCase{"opt7",
                                   {"胶芯绕线宽度(mm) 7.4 ", "胶芯绕线深度(mm) 5.5 "},
                                   {"胶芯绕线宽度(mm)", "胶芯绕线深度(mm)"}},
                      OverrideCase{"opt8",
                                   {"胶芯绕线宽度(mm) 17.4 ", "胶芯绕线深度(mm) 6.3 "},
                                   {"胶芯绕线宽度(mm)", "胶芯绕线深度(mm)"}},
                      OverrideCase{"opt9",
                                   {"胶芯绕线宽度(大)(mm) 8.8 ", "胶芯绕线深度(大)(mm) 5.5 ",
                                    "胶芯绕线宽度(小)(mm) 7.5 ", "胶芯绕线深度(小)(mm) 5.5 "},
                                   {"胶芯绕线宽度(大)(mm)", "胶芯绕线深度(大)(mm)", "胶芯绕线宽度(小)(mm)",
                                    "胶芯绕线深度(小)(mm)", "初级大=0,次级大=1"}}),
    [](const ::testing::TestParamInfo<OverrideCase>& info) { return bobbinShapeName(info.param.shape); });

TEST(BobbinOverride, TypingTheBuiltInSizesChangesNothing) {
    static const FieldTexts reference = defaultResult();
    SheetRun run({"7.4", "5.5"});
    run.select("opt10");
    EXPECT_EQ(run.press().verdict, Verdict::Fits);
    const auto changed = differences(reference, run.snapshot());
    ASSERT_EQ(changed.size(), 1u) << ::testing::PrintToString(changed);
    EXPECT_EQ(changed[0].substr(0, 9), "FrameS31:");

    SheetRun bigSmall({"0"});
    bigSmall.select("opt9");
    bigSmall.press();
    SheetRun typed({"8.8", "5.5", "7.5", "5.5", "0"});
    typed.select("opt9");
    typed.select("opt10");
    typed.press();
    const auto changedBigSmall = differences(bigSmall.snapshot(), typed.snapshot());
    ASSERT_EQ(changedBigSmall.size(), 1u) << ::testing::PrintToString(changedBigSmall);
}

struct WindowCase {
    float size;
    const char* shape;
    const char* answer;  // of "初级大=0,次级大=1", for 王字
    double width, primaryArea, secondaryArea, useFactor, turnBaseA, turnBaseC, dissipationFactor;
};

class BobbinWindowValues : public ::testing::TestWithParam<WindowCase> {};

TEST_P(BobbinWindowValues, BySizeAndShape) {
    const WindowCase& p = GetParam();
    SheetRun run(p.answer ? std::vector<std::string>{p.answer} : std::vector<std::string>{});
    run.select(p.shape);
    Calculation c = run.calculation();
    c.module1.EI = p.size;
    ASSERT_FALSE(computeBobbinWindow(c));
    EXPECT_EQ(c.bobbin.windingWidth, p.width);
    EXPECT_DOUBLE_EQ(c.bobbin.primaryWindowArea, p.primaryArea);
    EXPECT_DOUBLE_EQ(c.bobbin.secondaryWindowArea, p.secondaryArea);
    EXPECT_EQ(c.bobbin.windowUseFactor, p.useFactor);
    EXPECT_EQ(c.bobbin.turnBaseA, p.turnBaseA);
    EXPECT_EQ(c.bobbin.turnBaseC, p.turnBaseC);
    EXPECT_DOUBLE_EQ(c.bobbin.dissipationFactor, p.dissipationFactor);
    EXPECT_TRUE(run.services.surface.empty());  // opt11: nothing shown
}

// A window by size, shape and the answer about the sections, as
// "EI28_BigSmallSections_Answer1".
std::string windowName(const ::testing::TestParamInfo<WindowCase>& info) {
    const WindowCase& p = info.param;
    std::string name = "EI" + testName(formatSingle(p.size)) + "_" + bobbinShapeName(p.shape);
    if (p.answer) name += "_Answer" + testName(p.answer);
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    SizesAndShapes, BobbinWindowValues,
    ::testing::Values(WindowCase{41, "opt7", nullptr, 7.7, 7.7 * 5.8, 7.7 * 5.8, 0.9, 15.5, 13.5, 1.35 * 1.5},
                      WindowCase{28, "opt8", nullptr, 14.9, 14.9 * 4.6, 14.9 * 4.6, 0.45, 10.3, 8.5, 1.35 * 1.7},
                      WindowCase{28, "opt9", "0", 7.5, 7.5 * 4.1, 6.5 * 4.1, 0.9, 10.3, 8.5, 1.35 * 1.7},
                      WindowCase{28, "opt9", "1", 7.5, 6.5 * 4.1, 7.5 * 4.1, 0.9, 10.3, 8.5, 1.35 * 1.7},
                      WindowCase{28, "opt9", "2", 7.5, 7.5 * 4.1, 6.5 * 4.1, 0.9, 10.3, 8.5, 1.35 * 1.7},
                      WindowCase{133.2f, "opt9", "0", 29, 29 * 16, 29 * 16, 0.9, 50, 45.5, 1.35 * 0.82},
                      WindowCase{133.2f, "opt7", nullptr, 28, 28 * 16, 28 * 16, 0.9, 50, 40, 1.35 * 0.82},
                      WindowCase{133.2f, "opt8", nullptr, 61, 61 * 19, 61 * 19, 0.45, 50, 40, 1.35 * 0.82},
                      WindowCase{76.2f, "opt9", "0", 17.5, 17.5 * 10.5, 16.1 * 10.5, 0.9, 29, 26.5, 1.35 * 1.07}),
    windowName);

}  // namespace
}  // namespace ei::testing
