// A press as a value: a stop and a question leave the sheet alone, a
// question carries what came before it, and the rerun with its answer
// finishes with that shown once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/sheet_fixtures.h"
#include "words/prompt_words.h"

namespace ei::testing {
namespace {

std::vector<std::string> lines(const std::vector<SurfaceEvent>& events) {
    std::vector<std::string> out;
    for (const SurfaceEvent& e : events) {
        if (e.kind != SurfaceEvent::Kind::FontSize) out.push_back(surfaceLine(e, pressWording()));
    }
    return out;
}

std::vector<std::string> names(const std::vector<FieldWrite>& writes) {
    std::vector<std::string> out;
    for (const FieldWrite& w : writes) out.emplace_back(DesignSheet().fieldSpec(w.field).name);
    return out;
}

TEST(PressResult, StopLeavesTheRecordUntouched) {
    SheetRun run;
    run.apply({"TxtEI=41", "txtH=0"});
    const FieldTexts before = run.snapshot();
    int told = 0;  // neither a write nor a put-back reaches the record
    run.sheet.setWriteListener([&told](FieldId, const std::string&) { ++told; });
    run.sheet.setUndoListener([&told](FieldId, const std::string&) { ++told; });
    const PressResult result =
        pressDesign({run.sheet, run.module1, kTestDate, &builtInCatalogue(), &pressWording()}, {""});
    const auto* stop = std::get_if<PressStop>(&result);
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(names(stop->writes), std::vector<std::string>{"txtP2"});  // made before the cancelled question
    EXPECT_EQ(pressSheet(run.sheet, run.module1, run.services).verdict, Verdict::Stopped);
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(differences(before, run.snapshot()).empty());
    EXPECT_EQ(run.module1.EI, 0.0f);
}

struct QuestionCase {
    const char* name;
    std::vector<std::string> entries;  // typed before the press
    std::vector<std::string> answers;  // all but the last question's
    std::string prompt;                // of the last question
    QuestionKind kind;
    std::vector<std::string> surface;  // drawn before it
    std::string answer;                // to it
};

class Question : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(Question, CarriesWhatCameBeforeItAndTheRerunFinishes) {
    const QuestionCase& q = GetParam();
    SheetRun run;
    for (const std::string& entry : q.entries) run.apply({entry});
    const FieldTexts before = run.snapshot();
    const PressInputs inputs{run.sheet, run.module1, kTestDate, &builtInCatalogue(), &pressWording()};

    const PressResult asked = pressDesign(inputs, q.answers);
    const auto* question = std::get_if<PressQuestion>(&asked);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(questionPrompt(*question, pressWording()), q.prompt);
    EXPECT_EQ(promptText(question->asked), q.prompt);  // the typed prompt says the same
    EXPECT_EQ(question->kind, q.kind);
    EXPECT_EQ(lines(question->surface), q.surface);
    const auto written = names(question->writes);
    // The stack height is asked before the core is written, the bobbin after.
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.back(), q.kind == QuestionKind::StackHeight ? "txtP2" : "txtG11");

    std::vector<std::string> answers = q.answers;
    answers.push_back("");  // cancelled
    const PressResult cancelled = pressDesign(inputs, answers);
    const auto* stop = std::get_if<PressStop>(&cancelled);
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(stop->reason.check, StopCheck::PromptCancelled);
    ASSERT_TRUE(stop->reason.prompt);
    EXPECT_EQ(promptText(*stop->reason.prompt), q.prompt);

    answers.back() = q.answer;
    const PressResult rerun = pressDesign(inputs, answers);
    const auto* done = std::get_if<FinishedPress>(&rerun);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->verdict, Verdict::Fits);
    // What the question carried opens the finished press, once.
    ASSERT_GE(done->writes.size(), question->writes.size());
    EXPECT_EQ(names({done->writes.begin(), done->writes.begin() + question->writes.size()}), written);
    const auto shown = lines(done->surface);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.end() - 1), q.surface);
    EXPECT_EQ(shown.back(), "能绕下");
    EXPECT_TRUE(differences(before, run.snapshot()).empty());  // nothing applied yet
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Question,
    ::testing::Values(QuestionCase{"StackHeight",
                                   {"TxtEI=41", "txtH=0"},
                                   {},
                                   "输入铁芯迭厚 H=(13.5,16.5,20,24.5,26.5)",
                                   QuestionKind::StackHeight,
                                   {},
                                   "20"},
                      QuestionCase{"BobbinSize",
                                   {"opt10"},
                                   {"7.4"},
                                   "胶芯绕线深度(mm)",
                                   QuestionKind::BobbinSize,
                                   {"胶芯绕线宽度(mm) 7.4 ", "胶芯绕线深度(mm) 5.5 "},
                                   "5.5"},
                      QuestionCase{
                          "SectionChoice", {"opt9"}, {}, "初级大=0,次级大=1", QuestionKind::SectionChoice, {}, "0"}),
    CaseName());

// Applied to a sheet that nobody listens to, a press skips the writes that a
// later one overwrites; the sheet must end as the listened-to one does, which
// sees every write.
class AppliedUnheard : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(AppliedUnheard, EndsAsTheSheetThatHeardEveryWrite) {
    SheetRun heard;
    SheetRun unheard;
    for (const std::string& entry : GetParam()) {
        heard.apply({entry});
        unheard.apply({entry});
    }
    const PressResult result =
        pressDesign({heard.sheet, heard.module1, kTestDate, &builtInCatalogue(), &pressWording()}, {});
    const auto* done = std::get_if<FinishedPress>(&result);
    ASSERT_NE(done, nullptr);
    std::size_t told = 0;
    heard.sheet.setWriteListener([&told](FieldId, const std::string&) { ++told; });
    applyPress(*done, heard.sheet, heard.module1, heard.services);
    applyPress(*done, unheard.sheet, unheard.module1, unheard.services);
    EXPECT_EQ(told, done->writes.size());
    EXPECT_EQ(differences(heard.snapshot(), unheard.snapshot()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Sheets, AppliedUnheard,
                         ::testing::Values(std::vector<std::string>{},
                                           std::vector<std::string>{"cboU3=9", "cboI3=0.3", "cboU4=5", "cboI4=0.2"},
                                           std::vector<std::string>{"txtW1=1200", "TxtEI=48", "txtH=26.5"}));

}  // namespace
}  // namespace ei::testing
