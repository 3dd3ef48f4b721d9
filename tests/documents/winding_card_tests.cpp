// The winding card: layers worked by hand, a design's card against its press,
// and the sections whose build passes the limit.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "documents/winding_card.h"
#include "support/sheet_fixtures.h"
#include "words/press_wording.h"

namespace ei::testing {
namespace {

struct LayCase {
    const char* name;
    double usableWidth, strands, insulatedDiameter, turns;
    int turnsPerLayer, layers;
    double lastLayerTurns, build;
    bool tooNarrow;
};

void PrintTo(const LayCase& c, std::ostream* os) { *os << c.name; }

class LayWinding : public ::testing::TestWithParam<LayCase> {};

// The settings the cases are worked with: 0.025 mm between layers, 0.1 mm
// after the winding, 0.5 mm margins, tightness 0.9.
DocumentSettings handSettings() {
    DocumentSettings s;
    s.layerTape = 0.025;
    s.windingTape = 0.1;
    s.margin = 0.5;
    s.tightness = 0.9;
    return s;
}

TEST_P(LayWinding, TurnsPerLayerLayersAndBuild) {
    const LayCase& k = GetParam();
    CardWinding w;
    w.usableWidth = k.usableWidth;
    w.strands = k.strands;
    w.insulatedDiameter = k.insulatedDiameter;
    w.turns = k.turns;
    layWinding(w, handSettings());
    EXPECT_EQ(w.tooNarrow, k.tooNarrow);
    EXPECT_EQ(w.turnsPerLayer, k.turnsPerLayer);
    EXPECT_EQ(w.layers, k.layers);
    EXPECT_DOUBLE_EQ(w.lastLayerTurns, k.lastLayerTurns);
    EXPECT_NEAR(w.build, k.build, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(ByHand, LayWinding,
                         ::testing::Values(
                             // 6.4 × 0.9 / 0.387 = 14.88 → 14; 224 / 14 = 16 full; 16 × 0.387 + 15 × 0.025 + 0.1
                             LayCase{"LastLayerFull", 6.4, 1, 0.387, 224, 14, 16, 14, 6.667, false},
                             // 20 × 0.9 / 0.5 = 36; 100 / 36 → 3 layers, the last 28; 1.5 + 0.05 + 0.1
                             LayCase{"LastLayerPartly", 20, 1, 0.5, 100, 36, 3, 28, 1.65, false},
                             // two strands: 20 × 0.9 / 1.0 = 18; 40 / 18 → 3, last 4; 1.5 + 0.05 + 0.1
                             LayCase{"TwoStrands", 20, 2, 0.5, 40, 18, 3, 4, 1.65, false},
                             // 0.5 × 0.9 / 0.6 = 0.75: not one turn
                             LayCase{"TooNarrowForOneTurn", 0.5, 1, 0.6, 10, 0, 0, 0, 0, true},
                             LayCase{"NoWidthLeft", -1, 1, 0.3, 10, 0, 0, 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

FinishedPress finishedPress(const DesignSheet& sheet) {
    const PressResult result = pressAnswering({sheet, Module1{}, kTestDate, &builtInCatalogue(), &pressWording()},
                                              [](const PressQuestion&) { return ""; });
    const auto* done = std::get_if<FinishedPress>(&result);
    EXPECT_NE(done, nullptr);
    return done ? *done : FinishedPress{};
}

// The start sheet: EI-35, 套装, P1 in the primary section and S1 in the other,
// each 7.4 mm wide and 5.5 mm deep; S1 224 turns of 0.387 mm over 6.4 mm.
TEST(WindingCard, StartSheetAsWorkedByHand) {
    DesignSheet sheet;
    sheet.setText(designField("TextN34"), "12");
    sheet.setText(designField("txtL2"), "中心抽头");
    sheet.setText(designField("cboC12"), "黄");
    const FinishedPress press = finishedPress(sheet);
    ASSERT_EQ(press.verdict, Verdict::Fits);
    const WindingCard card = windingCardOf(press, sheet, handSettings());
    ASSERT_EQ(card.sections.size(), 2u);
    EXPECT_EQ(card.sections[0].kind, CardSectionKind::Primary);
    const CardSection& secondary = card.sections[1];
    EXPECT_EQ(secondary.kind, CardSectionKind::Secondary);
    EXPECT_EQ(secondary.size, CardSectionSize::Whole);
    EXPECT_EQ(secondary.depth, 5.5);
    ASSERT_EQ(secondary.windings.size(), 1u);
    const CardWinding& s1 = secondary.windings[0];
    EXPECT_EQ(s1.winding, 1u);
    EXPECT_EQ(s1.turns, 224);
    EXPECT_NEAR(s1.usableWidth, 6.4, 1e-12);
    EXPECT_EQ(s1.turnsPerLayer, 14);
    EXPECT_EQ(s1.layers, 16);
    EXPECT_NEAR(s1.build, 6.667, 1e-9);
    EXPECT_NEAR(secondary.ratio, 6.667 / 5.5, 1e-9);
    EXPECT_EQ(s1.leadColour, "红");
    const CardWinding& p1 = card.sections[0].windings.at(0);
    EXPECT_EQ(p1.winding, 0u);
    EXPECT_EQ(p1.taps.lead2, "中心抽头");
    EXPECT_EQ(p1.taps.lead2Colour, "黄");
    EXPECT_EQ(p1.taps.turns2, "");
    EXPECT_EQ(p1.taps.turns3, "12");
    EXPECT_EQ(p1.taps.colour3, "红");
    EXPECT_EQ(s1.taps.turns3, "");
}

// Typed wires filling the window to K1 0.89 and K2 0.96: the area fill
// passes, the layers do not; both sections are over the limit, and neither
// is when the limit allows the build.
TEST(WindingCard, WarnsWhereTheBuildPassesTheLimit) {
    DesignSheet sheet;
    for (const auto& [name, text] : {std::pair{"txtd10", "0.12"},
                                     {"txtd20", "0.45"},
                                     {"txtNaa", "2"},
                                     {"cboU2", "6"},
                                     {"cboI2", "1.2"},
                                     {"cboU3", "12"},
                                     {"cboI3", "0.2"}})
        sheet.setText(*sheet.find(name), text);
    const FinishedPress press = finishedPress(sheet);
    ASSERT_EQ(press.verdict, Verdict::Fits);
    EXPECT_GT(press.window.K2, 0.95);
    DocumentSettings settings;
    const auto warnings = [&](const DocumentSettings& s) {
        int n = 0;
        for (const CardSection& section : windingCardOf(press, sheet, s).sections) n += section.overLimit;
        return n;
    };
    EXPECT_EQ(warnings(settings), 2);
    settings.buildLimit = 2;
    EXPECT_EQ(warnings(settings), 0);
}

}  // namespace
}  // namespace ei::testing
