// The winding card: layers worked by hand, a design's card against its press,
// and the sections whose build passes the limit.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include <regex>
#include <vector>

#include "dataset/data_set.h"
#include "documents/document_text.h"
#include "documents/winding_card.h"
#include "support/sheet_fixtures.h"
#include "words/document_words.h"
#include "words/press_wording.h"

namespace ei::testing {
namespace {

struct LayCase {
    const char* name;
    double usableWidth, strands, insulatedDiameter, turns;
    int turnsPerLayer, layers;
    double lastLayerTurns, build;
    CardLaying laying = CardLaying::Laid;
    WindingStyle style = WindingStyle::Layered;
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
    w.style = k.style;
    layWinding(w, handSettings());
    EXPECT_EQ(w.laying, k.laying);
    EXPECT_EQ(w.turnsPerLayer, k.turnsPerLayer);
    EXPECT_EQ(w.layers, k.layers);
    EXPECT_DOUBLE_EQ(w.lastLayerTurns, k.lastLayerTurns);
    EXPECT_NEAR(w.build, k.build, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    ByHand, LayWinding,
    ::testing::Values(
        // 6.4 × 0.9 / 0.387 = 14.88 → 14; 224 / 14 = 16 full; 16 × 0.387 + 15 × 0.025 + 0.1
        LayCase{"LastLayerFull", 6.4, 1, 0.387, 224, 14, 16, 14, 6.667},
        // 20 × 0.9 / 0.5 = 36; 100 / 36 → 3 layers, the last 28; 1.5 + 0.05 + 0.1
        LayCase{"LastLayerPartly", 20, 1, 0.5, 100, 36, 3, 28, 1.65},
        // two strands: 20 × 0.9 / 1.0 = 18; 40 / 18 → 3, last 4; 1.5 + 0.05 + 0.1
        LayCase{"TwoStrands", 20, 2, 0.5, 40, 18, 3, 4, 1.65},
        // 0.5 mm takes not one turn of 0.6 mm
        LayCase{"TooNarrowForOneTurn", 0.5, 1, 0.6, 10, 0, 0, 0, 0, CardLaying::TooNarrow},
        LayCase{"NoWidthLeft", -1, 1, 0.3, 10, 0, 0, 0, 0, CardLaying::TooNarrow},
        // 0.6 mm takes one turn of 0.6 mm, but 0.6 × 0.9 / 0.6 = 0.9 is not a whole one
        LayCase{"TightnessTakesTheOneTurn", 0.6, 1, 0.6, 10, 0, 0, 0, 0, CardLaying::TooLoose},
        // 10 000 turns a layer: 11 112 × 0.9 / 1 = 10 000.8; 10 001 a layer is beyond it
        LayCase{"MostTurnsALayer", 11112, 1, 1, 20000, 10000, 2, 10000, 2.125},
        LayCase{"BeyondTheTurnsOfALayer", 11113, 1, 1, 20000, 0, 0, 0, 0, CardLaying::TooManyPerLayer},
        // 10 000 layers of 36 (20 × 0.9 / 0.5) are 360 000 turns; one more is beyond
        LayCase{"MostLayers", 20, 1, 0.5, 360000, 36, 10000, 36, 10000 * 0.5 + 9999 * 0.025 + 0.1},
        LayCase{"BeyondTheLayers", 20, 1, 0.5, 360001, 0, 0, 0, 0, CardLaying::TooManyLayers},
        // the own bobbin's secondary that used to overflow the layers to -2147483648
        LayCase{"TurnsBeyondAWholeNumber", 9.6, 1, 0.291, 82644236021, 0, 0, 0, 0, CardLaying::TooManyLayers},
        LayCase{"WidthBeyondAWholeNumber", 1e12, 1, 0.291, 10, 0, 0, 0, 0, CardLaying::TooManyPerLayer},
        // 密绕: the same 14 a layer and 16 layers, each after the first 0.866 of a diameter
        // over the one below, no tape between: 0.387 × (1 + 15 × 0.866) + 0.1
        LayCase{"CloseNested", 6.4, 1, 0.387, 224, 14, 16, 14, 5.51413, CardLaying::Laid, WindingStyle::Close},
        // one layer of 30 is one diameter whatever the packing: 0.5 + 0.1
        LayCase{"CloseOneLayer", 20, 1, 0.5, 30, 36, 1, 30, 0.6, CardLaying::Laid, WindingStyle::Close},
        // two strands side by side: 20 × 0.9 / 1.0 = 18; 40 / 18 → 3; 0.5 × (1 + 2 × 0.866) + 0.1
        LayCase{"CloseTwoStrands", 20, 2, 0.5, 40, 18, 3, 4, 1.466, CardLaying::Laid, WindingStyle::Close}),
    [](const auto& info) { return std::string(info.param.name); });

// The press of `sheet`, the prompts answered in order (cancelled after the last).
FinishedPress finishedPress(const DesignSheet& sheet, std::vector<std::string> answers = {}) {
    std::size_t next = 0;
    const PressResult result =
        pressAnswering({sheet, Module1{}, kTestDate, &builtInCatalogue(), &pressWording()},
                       [&](const PressQuestion&) { return next < answers.size() ? answers[next++] : std::string(); });
    const auto* done = std::get_if<FinishedPress>(&result);
    EXPECT_NE(done, nullptr);
    return done ? *done : FinishedPress{};
}

// The start sheet: EI-35, 套装, P1 in the primary section and S1 in the other,
// each 7.4 mm wide and 5.5 mm deep; S1 224 turns of 0.35 mm QZ-1 over 6.4 mm,
// laid at the grade-1 overall diameter of the next size up, 0.355 mm: 0.392 mm.
// 6.4 × 0.9 / 0.392 = 14.69 → 14 a layer, 16 layers. 自动 winds 0.35 mm close:
// 0.392 × (1 + 15 × 0.866) + 0.1; set 层绕: 16 × 0.392 + 15 × 0.025 + 0.1.
TEST(WindingCard, StartSheetAsWorkedByHand) {
    DesignSheet sheet;
    sheet.setText(designField("TextN34"), "12");
    sheet.setText(designField("txtL2"), "中心抽头");
    sheet.setText(designField("cboC12"), "黄");
    const FinishedPress press = finishedPress(sheet);
    ASSERT_EQ(press.verdict, Verdict::Fits);
    const WindingCard card = windingCardOf(press, handSettings());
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
    EXPECT_EQ(s1.insulatedDiameter, 0.392);
    EXPECT_FALSE(s1.gradeLacked);
    EXPECT_EQ(s1.style, WindingStyle::Close);
    EXPECT_NEAR(s1.build, 5.58408, 1e-9);
    EXPECT_NEAR(secondary.ratio, 5.58408 / 5.5, 1e-9);
    DocumentSettings layered = handSettings();
    layered.styles[1] = WindingStyle::Layered;
    const CardSection laidInLayers = windingCardOf(press, layered).sections.at(1);
    EXPECT_EQ(laidInLayers.windings.at(0).style, WindingStyle::Layered);
    EXPECT_NEAR(laidInLayers.windings.at(0).build, 6.747, 1e-9);
    EXPECT_NEAR(laidInLayers.ratio, 6.747 / 5.5, 1e-9);
    EXPECT_EQ(s1.leadColour, "红");
    EXPECT_EQ(s1.finishColour, "红");  // no finish colour set: as the start
    const CardWinding& p1 = card.sections[0].windings.at(0);
    EXPECT_EQ(p1.winding, 0u);
    EXPECT_EQ(p1.taps.lead2, "中心抽头");
    EXPECT_EQ(p1.taps.lead2Colour, "黄");
    EXPECT_EQ(p1.taps.turns2, "");
    EXPECT_EQ(p1.taps.turns3, "12");
    EXPECT_EQ(p1.taps.colour3, "红");
    EXPECT_EQ(s1.taps.turns3, "");
}

struct GradeCardCase {
    const char* name;
    const char* grade;  // 导线牌号 as typed
    double overall;     // [mm]
    int turnsPerLayer, layers;
    double lastLayerTurns, build;
    bool lacked;
};

void PrintTo(const GradeCardCase& c, std::ostream* os) { *os << c.name; }

class GradeOnTheCard : public ::testing::TestWithParam<GradeCardCase> {};

// S1 of 12 V 1 A on EI-41: 114 turns of 0.57 mm in the secondary section,
// 9 mm wide, so 8 mm between the 0.5 mm margins.
TEST_P(GradeOnTheCard, LaysTheTurnsAtTheGradesOverallDiameter) {
    const GradeCardCase& c = GetParam();
    SheetRun run;
    run.apply({"cboU2=12", "cboI2=1"});
    run.set("Combo25", c.grade);
    const FinishedPress press = finishedPress(run.sheet);
    ASSERT_EQ(press.verdict, Verdict::Fits);
    const WindingCard card = windingCardOf(press, handSettings());
    ASSERT_EQ(card.sections.size(), 2u);
    const CardWinding& s1 = card.sections[1].windings.at(0);
    EXPECT_EQ(s1.bareDiameter, 0.57f);
    EXPECT_EQ(s1.turns, 114);
    EXPECT_EQ(s1.insulatedDiameter, c.overall);
    EXPECT_EQ(s1.turnsPerLayer, c.turnsPerLayer);
    EXPECT_EQ(s1.layers, c.layers);
    EXPECT_DOUBLE_EQ(s1.lastLayerTurns, c.lastLayerTurns);
    EXPECT_NEAR(s1.build, c.build, 1e-12);
    EXPECT_EQ(s1.gradeLacked, c.lacked);
    // The press keeps the sheet's table: 0.57 mm is 0.574 mm in the fill.
    EXPECT_EQ(press.figures.windings.result[1].insulatedDiameter, 0.574);
    std::string text;
    for (const std::string& line : windingCardLines(card)) text += line + "\n";
    EXPECT_NE(text.find("铜 " + std::string(c.grade) + "，裸径 0.57 mm，外径 " + shown(c.overall, 3) + " mm"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("漆包线外径表中没有导线牌号“" + std::string(c.grade) + "”") != std::string::npos, c.lacked)
        << text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ByHand, GradeOnTheCard,
    ::testing::Values(
        // 0.57 lies between 0.56 and 0.63: grade 1 of 0.63 is 0.679 mm; 8 × 0.9 / 0.679 = 10.60
        // → 10 a layer, 114 / 10 → 12 layers, the last 4; 12 × 0.679 + 11 × 0.025 + 0.1
        GradeCardCase{"QzOne", "QZ-1", 0.679, 10, 12, 4, 8.523, false},
        GradeCardCase{"QzOneAsTyped", " qz-1 ", 0.679, 10, 12, 4, 8.523, false},
        // grade 2 of 0.63 is 0.704 mm: 8 × 0.9 / 0.704 = 10.23 → 10; 12 × 0.704 + 0.275 + 0.1
        GradeCardCase{"QzTwo", "QZ-2", 0.704, 10, 12, 4, 8.823, false},
        // a grade without a table: the sheet's 0.574 mm; 8 × 0.9 / 0.574 = 12.54 → 12, 10 layers,
        // the last 6; 10 × 0.574 + 9 × 0.025 + 0.1
        GradeCardCase{"GradeWithoutATable", "QZY-2", 0.574, 12, 10, 6, 6.065, true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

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
        for (const CardSection& section : windingCardOf(press, s).sections) n += section.overLimit;
        return n;
    };
    EXPECT_EQ(warnings(settings), 2);
    settings.buildLimit = 2;
    EXPECT_EQ(warnings(settings), 0);
}

struct ExtremeCase {
    const char* name;
    std::vector<std::string_view> sheet;
    std::vector<std::string> answers;  // the own bobbin's width and depth [mm]
    std::size_t winding;               // that cannot be laid
    CardLaying laying;
    const char* why;  // in its line of the card
};

void PrintTo(const ExtremeCase& c, std::ostream* os) { *os << c.name; }

class ExtremeOwnBobbin : public ::testing::TestWithParam<ExtremeCase> {};

// Sheets that fit by the area fill on a bobbin no factory makes: the card
// says which winding cannot be laid and why, and no count runs negative or
// past a whole number (the sanitizer build checks the conversions).
TEST_P(ExtremeOwnBobbin, SaysWhyTheWindingCannotBeLaid) {
    const ExtremeCase& c = GetParam();
    SheetRun run;
    run.apply({"opt10"});
    for (std::string_view line : c.sheet) run.apply({line});
    const FinishedPress press = finishedPress(run.sheet, c.answers);
    ASSERT_EQ(press.verdict, Verdict::Fits);
    const WindingCard card = windingCardOf(press, DocumentSettings{});
    bool found = false;
    for (const CardSection& section : card.sections) {
        for (const CardWinding& w : section.windings) {
            if (w.winding == c.winding) {
                found = true;
                EXPECT_EQ(w.laying, c.laying);
                EXPECT_FALSE(section.complete);
            }
            if (!w.laid()) continue;
            EXPECT_GE(w.turnsPerLayer, 1);
            EXPECT_LE(w.turnsPerLayer, kMostTurnsPerLayer);
            EXPECT_GE(w.layers, 1);
            EXPECT_LE(w.layers, kMostLayers);
            EXPECT_GT(w.build, 0);
        }
    }
    EXPECT_TRUE(found) << "no winding " << c.winding;
    const std::vector<std::string> lines = windingCardLines(card);
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    EXPECT_FALSE(std::regex_search(text, std::regex("[^A-Z]-[0-9]"))) << text;  // a sign, not QZ-1
    const std::string name = c.winding == 0 ? " P1 " : " S" + std::to_string(c.winding) + " ";
    bool said = false;
    for (const std::string& line : lines) {
        if (line.find(name) != std::string::npos) said = line.find(c.why) != std::string::npos;
    }
    EXPECT_TRUE(said) << text;
    EXPECT_NE(text.find("绕组厚度无法算出"), std::string::npos) << text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Sheets, ExtremeOwnBobbin,
    ::testing::Values(
        // 82 644 236 021 turns of S1, 0.26 mm QZ-1 laid as the next size, 0.28 mm (0.312 mm
        // overall): 9.6 × 0.95 / 0.312 → 29 a layer; the layers used to overflow to -2147483648
        ExtremeCase{"LayersPastAWholeNumber", {"cboU2=3e9", "cboI2=1e-10"}, {"10", "1e9"}, 1,
                    CardLaying::TooManyLayers, "须绕 2849801243 层，超过上限 10000 层"},
        // a bobbin 1e9 mm wide: S1 would lay 999 999 999.6 × 0.95 / 0.312 = 3 044 871 793 turns a layer
        ExtremeCase{"TurnsOfALayerPastAWholeNumber", {"cboU2=3e9", "cboI2=1e-10"}, {"1e9", "10"}, 1,
                    CardLaying::TooManyPerLayer, "每层可排 3044871793 匝，超过上限 10000 匝"},
        ExtremeCase{"LayersOfAWideAndDeepBobbin", {"cboU2=3e9", "cboI2=1e-10"}, {"1e9", "1e9"}, 1,
                    CardLaying::TooManyLayers, "超过上限 10000 层"},
        // the primary's 317 732 strands are 659 m across: not one turn in 9.6 mm
        ExtremeCase{"StrandsWiderThanTheBobbin", {"cboU2=3e9", "cboI2=1e-10"}, {"10", "1e9"}, 0,
                    CardLaying::TooNarrow, "可绕宽度绕不下一匝（一匝宽 658976.168 mm）"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// With a tightness of 0.001 the start sheet's 7 mm take 92 turns of 0.063 mm
// QZ-1 (0.076 mm overall) side by side but not one whole turn a layer: the
// card says the tightness is wrong.
TEST(WindingCard, SaysWhenTheTightnessLeavesNoWholeTurn) {
    const DesignSheet sheet;
    const FinishedPress press = finishedPress(sheet);
    DocumentSettings settings;
    settings.tightness = 0.001;
    const WindingCard card = windingCardOf(press, settings);
    ASSERT_FALSE(card.sections.empty());
    const CardWinding& p1 = card.sections[0].windings.at(0);
    EXPECT_EQ(p1.laying, CardLaying::TooLoose);
    const std::vector<std::string> lines = windingCardLines(card);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_NE(lines[3].find("可绕宽度 7 mm：按排线系数 0.001，可绕宽度每层排不下一整匝（只合 0.09 匝，一匝宽 "
                            "0.076 mm），无法排层"),
              std::string::npos)
        << lines[3];
    EXPECT_EQ(lines[3].find("可绕宽度绕不下一匝"), std::string::npos) << lines[3];
    settings.tightness = 0.95;
    EXPECT_EQ(windingCardOf(press, settings).sections[0].windings.at(0).laying, CardLaying::Laid);
}

// The card names the metal as the order's data set does; 出厂资料's names
// are the sheet's captions.
TEST(WindingCard, NamesTheMetalOfTheDataSet) {
    DataSet set = factoryDataSet();
    set.wireMetals[2].name = "纯铝";
    const Catalogue catalogue = makeCatalogue(set);
    DesignSheet sheet;
    sheet.select(kWireMaterial, "opt16");
    for (const auto& [own, name] : {std::pair{&catalogue, "纯铝 QZ-1"}, std::pair{&builtInCatalogue(), "铝 QZ-1"}}) {
        const PressResult result = pressAnswering({sheet, Module1{}, kTestDate, own, &pressWording()},
                                                  [](const PressQuestion&) { return std::string(); });
        const auto* done = std::get_if<FinishedPress>(&result);
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(windingCardOf(*done, handSettings()).sections.at(0).windings.at(0).material, name);
    }
}

}  // namespace
}  // namespace ei::testing
