// The automatic designs of tests/documents/card_designs (220 V → 12 V from
// 0.3 to 480 VA, and one for each row of the core choice table at its class
// 15 bound) laid on the card: every winding is laid, in the style its bare
// diameter gives, each section's build is its windings' and the card says
// plainly where the layers disagree with the verdict.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "documents/winding_card.h"
#include "support/sheet_fixtures.h"
#include "words/document_words.h"
#include "words/press_wording.h"

namespace ei::testing {
namespace {

std::vector<std::string> designFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(EI_CARD_DESIGNS_DIR))
        if (entry.path().extension() == ".sheet") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The core a row's file names in its first line, "# the core choice row
// EI-76.2 × 35.5 …": its size and stack; empty for another file.
std::pair<std::string, std::string> rowOf(const std::string& firstLine) {
    const std::string key = "# the core choice row EI-";
    if (firstLine.rfind(key, 0) != 0) return {};
    const std::size_t times = firstLine.find(" × ", key.size());
    const std::size_t end = firstLine.find(' ', times + 4);
    return {firstLine.substr(key.size(), times - key.size()), firstLine.substr(times + 4, end - times - 4)};
}

class CardDesigns : public ::testing::TestWithParam<std::string> {};

TEST_P(CardDesigns, LaidInTheirStylesAndSaidWhereTheLayersDisagree) {
    SheetRun run;
    std::ifstream file(std::string(EI_CARD_DESIGNS_DIR) + "/" + GetParam());
    std::string first;
    for (std::string line; std::getline(file, line);) {
        if (first.empty()) first = line;
        if (!line.empty() && line.front() != '#') run.apply({line});
    }
    const auto [size, stack] = rowOf(first);
    EXPECT_EQ(size.empty(), GetParam().rfind("row_", 0) != 0);
    const PressResult result = pressAnswering({run.sheet, Module1{}, kTestDate, &builtInCatalogue(), &pressWording()},
                                              [](const PressQuestion&) { return std::string(); });
    const auto* done = std::get_if<FinishedPress>(&result);
    ASSERT_TRUE(done && done->verdict == Verdict::Fits);
    if (!size.empty()) {
        EXPECT_EQ(done->figures.inputs.coreSize.text, size);
        EXPECT_FLOAT_EQ(done->module1.H, std::stof(stack));
    }
    const DocumentSettings settings;
    const WindingCard card = windingCardOf(*done, settings);
    ASSERT_FALSE(card.sections.empty());
    bool over = false;
    for (const CardSection& s : card.sections) {
        EXPECT_TRUE(s.complete);
        double build = 0;
        for (const CardWinding& w : s.windings) {
            EXPECT_TRUE(w.laid());
            EXPECT_FALSE(w.gradeLacked);
            EXPECT_EQ(w.style, w.bareDiameter < 0.4995f ? WindingStyle::Close : WindingStyle::Layered);
            build += w.build;
        }
        EXPECT_NEAR(s.build, build, 1e-12);
        EXPECT_EQ(s.overLimit, s.ratio > settings.buildLimit);
        over = over || s.overLimit;
    }
    const std::vector<std::string> lines = windingCardLines(card);
    EXPECT_EQ(lines.back().rfind("按槽满率能绕下，按层", 0) == 0, over) << lines.back();
}

INSTANTIATE_TEST_SUITE_P(Sheets, CardDesigns, ::testing::ValuesIn(designFiles()),
                         [](const auto& info) { return testName(info.param.substr(0, info.param.size() - 6)); });

}  // namespace
}  // namespace ei::testing
