// The layer check beside the verdict on the start sheet: S1, 224 turns of
// 0.35 mm QZ-1 (0.392 mm overall) over 7 mm (7.4 less two 0.2 mm margins),
// 7 × 0.95 / 0.392 = 16.96 → 16 a layer, 14 layers in the 5.5 mm section.
// 自动 winds it close: 0.392 × (1 + 13 × 0.866) + 0.1 = 4.905 mm, 0.89 of the
// depth. Laid 层绕: 14 × 0.392 + 13 × 0.025 + 0.1 = 5.913 mm, 1.08 of it,
// above the limit of 0.9 although K2 is 0.82.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataset/data_set.h"
#include "documents/winding_card.h"
#include "support/sheet_fixtures.h"
#include "words/document_words.h"
#include "words/press_wording.h"

namespace ei::testing {
namespace {

DocumentSettings withS1(WindingStyle style) {
    DocumentSettings s;
    s.styles[1] = style;
    return s;
}

PressResult pressStartSheet(const Catalogue& catalogue, const DocumentSettings& documents) {
    const DesignSheet sheet;
    return pressAnswering({sheet, Module1{}, kTestDate, &catalogue, &pressWording(), &documents},
                          [](const PressQuestion&) { return std::string(); });
}

std::vector<std::string> cardLinesOf(const DocumentSettings& documents) {
    const PressResult result = pressStartSheet(builtInCatalogue(), documents);
    const auto* done = std::get_if<FinishedPress>(&result);
    EXPECT_TRUE(done && done->verdict == Verdict::Fits);
    return done ? windingCardLines(windingCardOf(*done, documents)) : std::vector<std::string>{};
}

TEST(LayerCheck, TheStartSheetSaysWhenItsLayersDisagree) {
    const std::string line = "按槽满率能绕下，按层次级槽绕组厚度为深度的 1.08（限度 0.9），需改线径或骨架";
    const std::vector<std::string> layered = cardLinesOf(withS1(WindingStyle::Layered));
    ASSERT_FALSE(layered.empty());
    EXPECT_EQ(layered.back(), line);
    const std::vector<std::string> automatic = cardLinesOf(DocumentSettings{});
    ASSERT_FALSE(automatic.empty());
    EXPECT_EQ(automatic.back(), "  次级槽绕组厚度 4.91 mm，为深度的 0.89");
}

struct SwitchCase {
    const char* name;
    bool verdictByLayers;
    WindingStyle s1;
    Verdict verdict;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class VerdictByLayers : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(VerdictByLayers, TheLayersEndTheDesignOnlyWhenSwitchedOn) {
    const SwitchCase& c = GetParam();
    DataSet set = factoryDataSet();
    set.designRules.verdictByLayers = c.verdictByLayers;
    const Catalogue catalogue = makeCatalogue(set);
    const PressResult result = pressStartSheet(catalogue, withS1(c.s1));
    const auto* done = std::get_if<FinishedPress>(&result);
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->verdict, c.verdict);
    // The area fill is the sheet's either way.
    EXPECT_NEAR(done->window.K2, 0.82, 1e-12);
    const LayerVerdictFigures& v = done->figures.layerVerdict;
    EXPECT_EQ(v.checked, c.verdictByLayers);
    EXPECT_EQ(v.tooFull, c.verdict == Verdict::DoesNotFit);
    if (c.verdict == Verdict::DoesNotFit) {
        EXPECT_EQ(v.kind, CardSectionKind::Secondary);
        EXPECT_NEAR(v.ratio, 5.913 / 5.5, 1e-9);
        EXPECT_FALSE(done->listing);
        EXPECT_EQ(layerVerdictLine(v), "按层次级槽绕组厚度为深度的 1.08（限度 0.9），绕不下（结论按层判定）");
        return;
    }
    ASSERT_TRUE(done->listing);
    const std::vector<std::string> listing = pressWording().listing(*done->listing);
    const std::string said = " 结论按槽满率并按层绕组厚度判定（verdict_by_layers）";
    EXPECT_EQ(listing.back() == said, c.verdictByLayers) << listing.back();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    StartSheet, VerdictByLayers,
    ::testing::Values(
        SwitchCase{"OffLayered", false, WindingStyle::Layered, Verdict::Fits},
        SwitchCase{"OnLayered", true, WindingStyle::Layered, Verdict::DoesNotFit},
        SwitchCase{"OnClose", true, WindingStyle::Auto, Verdict::Fits}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace ei::testing
