// The documents' words: section, winding and bobbin names, the primary's
// tap notes, and the card, datasheet and quote lines, word for word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_names.h"
#include "words/document_words.h"

namespace ei {
namespace {

using Lines = std::vector<std::string>;

TEST(DocumentWords, SectionWindingAndBobbinNames) {
    using K = CardSectionKind;
    using S = CardSectionSize;
    const struct {
        K kind;
        S size;
        const char* name;
    } sections[] = {{K::SharedWindow, S::Whole, "绕线窗"},
                    {K::Primary, S::Whole, "初级槽"},
                    {K::Secondary, S::Whole, "次级槽"},
                    {K::Primary, S::Big, "初级槽（大）"},
                    {K::Secondary, S::Small, "次级槽（小）"}};
    for (const auto& c : sections) EXPECT_EQ(cardSectionName(c.kind, c.size), c.name);
    EXPECT_EQ(windingName(0), "P1");
    EXPECT_EQ(windingName(7), "S7");
    EXPECT_EQ(bobbinName(WindowSections::Separate), "套装");
    EXPECT_EQ(bobbinName(WindowSections::Shared), "工字");
    EXPECT_EQ(bobbinName(WindowSections::BigSmall), "王字");
}

struct TapCase {
    const char* name;
    CardTaps taps;
    Lines notes;
};

class TapNotes : public ::testing::TestWithParam<TapCase> {};

TEST_P(TapNotes, EachRowWhenAnyOfItIsTyped) { EXPECT_EQ(cardTapNotes(GetParam().taps), GetParam().notes); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, TapNotes,
    ::testing::Values(
        TapCase{"NothingTyped", {"", "黄", "", "绿", "", "", "红"}, {}},
        TapCase{"OneLead", {"中心抽头", "黄", "", "", "", "", ""}, {"P2 引线 中心抽头（黄）"}},
        TapCase{"WholeP2Row", {"a", "黄", "b", "绿", "5", "", ""}, {"P2 引线 a（黄），引线 b（绿），匝数 5"}},
        TapCase{"TurnsOnly", {"", "", "", "", "5", "", ""}, {"P2 匝数 5"}},
        TapCase{"BothRows", {"", "", "b", "绿", "", "12", "红"}, {"P2 引线 b（绿）", "P3 匝数 12，引线颜色 红"}}),
    testing::ByName());
// clang-format on

DocumentSettings handSettings() {
    DocumentSettings s;
    s.layerTape = 0.025;
    s.windingTape = 0.1;
    s.margin = 0.5;
    s.tightness = 0.9;
    s.buildLimit = 0.9;
    return s;
}

CardWinding winding(std::size_t w, float bare, double insulated, double strands, double turns, double width) {
    CardWinding c;
    c.winding = w;
    c.material = "铜 QZ-2";
    c.grade = "QZ-2";
    c.bareDiameter = bare;
    c.insulatedDiameter = insulated;
    c.strands = strands;
    c.turns = turns;
    c.usableWidth = width;
    c.leadColour = "红";
    return c;
}

struct CardCase {
    const char* name;
    CardSection section;
    Lines lines;  // after the title and the settings
};

class CardLines : public ::testing::TestWithParam<CardCase> {};

TEST_P(CardLines, SectionBySection) {
    const WindingCard card{handSettings(), {GetParam().section}};
    Lines expected{"绕线工艺单",
                   "设定：层间胶带 0.025 mm，绕组间胶带 0.1 mm，边距（挡墙）0.5 mm，排线系数 0.9，厚度限度 0.9，"
                   "密绕系数 0.866，绕向 顺时针"};
    expected.insert(expected.end(), GetParam().lines.begin(), GetParam().lines.end());
    EXPECT_EQ(windingCardLines(card), expected);
}

CardSection fullLayersOverTheLimit() {
    CardWinding s1 = winding(1, 0.35f, 0.387, 1, 224, 6.4);
    s1.turnsPerLayer = 14;
    s1.layers = 16;
    s1.lastLayerTurns = 14;
    s1.build = 6.667;
    s1.tapeAfter = 0.1;
    s1.finishColour = "黑";
    return {CardSectionKind::Secondary, CardSectionSize::Big, 7.4, 5.5, {s1}, true, 6.667, 6.667 / 5.5, true};
}

CardSection lastLayerPartlyWithNotes() {
    CardWinding p1 = winding(0, 0.5f, 0.55, 1, 100, 19);
    p1.turnsPerLayer = 36;
    p1.layers = 3;
    p1.lastLayerTurns = 28;
    p1.style = WindingStyle::Close;
    p1.build = 1.466;
    p1.tapeAfter = 0.1;
    p1.taps.turns3 = "12";
    p1.taps.colour3 = "白";
    p1.gradeLacked = true;
    return {CardSectionKind::Primary, CardSectionSize::Whole, 20, 5, {p1}, true, 1.466, 0.2932, false};
}

CardSection tooNarrow() {
    CardWinding s2 = winding(2, 0.55f, 0.6, 2, 10, 0.5);
    s2.laying = CardLaying::TooNarrow;
    s2.tapeAfter = 0.1;
    return {CardSectionKind::SharedWindow, CardSectionSize::Whole, 1.5, 3, {s2}, false, 0, 0, false};
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Sections, CardLines,
    ::testing::Values(
        CardCase{"FullLayersOverTheLimit", fullLayersOverTheLimit(),
                 {"次级槽（大）：宽 7.4 mm，深 5.5 mm",
                  "  1. S1 铜 QZ-2，裸径 0.35 mm，外径 0.387 mm（QZ-2 漆包线外径），1 股，224 匝，可绕宽度 6.4 mm：层绕，每层 14 匝，16 层，绕组厚度 6.67 mm，其后胶带 0.1 mm，引线 起 红，止 黑",
                  "  次级槽（大）绕组厚度 6.67 mm，为深度的 1.21",
                  "  警告：次级槽（大）绕组厚度为深度的 1.21，超过限度 0.9，按层绕不下",
                  "按槽满率能绕下，按层次级槽（大）绕组厚度为深度的 1.21（限度 0.9），需改线径或骨架"}},
        CardCase{"LastLayerPartlyWithNotes", lastLayerPartlyWithNotes(),
                 {"初级槽：宽 20 mm，深 5 mm",
                  "  1. P1 铜 QZ-2，裸径 0.5 mm，外径 0.55 mm（设计表的绝缘外径），1 股，100 匝，可绕宽度 19 mm：密绕（系数 0.866），每层 36 匝，3 层（末层 28 匝，未绕满），绕组厚度 1.47 mm，其后胶带 0.1 mm，引线 起 红，止 红",
                  "     注：P3 匝数 12，引线颜色 白",
                  "     注：漆包线外径表中没有导线牌号“QZ-2”的这一线径，外径按设计表的绝缘外径",
                  "  初级槽绕组厚度 1.47 mm，为深度的 0.29"}},
        CardCase{"TooNarrowForOneTurn", tooNarrow(),
                 {"绕线窗：宽 1.5 mm，深 3 mm",
                  "  1. S2 铜 QZ-2，裸径 0.55 mm，外径 0.6 mm（QZ-2 漆包线外径），2 股，10 匝，可绕宽度 0.5 mm：可绕宽度绕不下一匝（一匝宽 1.2 mm），无法排层，其后胶带 0.1 mm，引线 起 红，止 红",
                  "  绕线窗绕组厚度无法算出：有绕组绕不下一匝",
                  "按槽满率能绕下，按层绕线窗有绕组无法排层，需改线径或骨架"}}),
    testing::ByName());
// clang-format on

TEST(DocumentWords, DatasheetLines) {
    Datasheet s;
    s.orderId = "o-1";
    s.customer = "明远";
    s.orderDate = "03/04/08";
    s.date = "2026年12月22日";
    s.coreSize = 41;
    s.stackHeight = 24.5;
    s.bobbin = WindowSections::BigSmall;
    s.inputVoltage = 220;
    s.frequency = 50;
    s.outputs.push_back({2, 12, 0.2, 13.456, 12.004, 10.791, 12.096});
    s.outputPower = 9.6;
    s.copperLoss = 1.234;
    s.ironLoss = 0.5;
    s.efficiency = 0.8470;
    s.temperatureRise = 24.58;
    s.hotTest = true;
    s.insulation = kInsulationClasses[0];
    s.ambient = 40;
    s.hottest = 64.58;
    s.withinClass = true;
    s.noLoadCurrent = 12.34;
    s.coreWeight = 0.2345;
    s.copperWeight = 56.78;
    EXPECT_EQ(
        datasheetLines(s),
        (Lines{"规格书", "订单号：o-1　定货单位：明远　定货日期：03/04/08　日期：2026年12月22日",
               "铁心：EI-41，迭厚 24.5 mm；胶芯：王字", "额定输入：220 V，50 Hz",
               "输出：额定电压(V) 额定电流(A) 空载电压 U0(V) 负载电压 U(V) 调整率 (U0−U)/U0(%) 调整率 (U0−U)/U(%)",
               "  S2：12 0.2 13.46 12 10.79 12.1",
               "输出功率 P2 9.6 W，铜损 Pm 1.23 W，铁损 Pc 0.5 W，效率 P2/(P2+Pm+Pc) 84.7%",
               "温升 24.6 K（热态测试）；绝缘等级 A（105 ℃），环境温度 40 ℃，环境温度+温升 64.6 ℃，不超过绝缘等级温度",
               "空载电流 12.3 mA；铁心重量 0.235 kg；铜线重量 56.8 g"}));
    s.hotTest = false;
    s.withinClass = false;
    EXPECT_EQ(datasheetLines(s).at(7),
              "温升 24.6 K（冷态测试）；绝缘等级 A（105 ℃），环境温度 40 ℃，环境温度+温升 64.6 ℃，超过绝缘等级温度");
}

// The inspection's lines: part numbers below the header, the outline after
// the core, the resistances at 20 °C last.
TEST(DocumentWords, DatasheetLinesForInspection) {
    Datasheet s;
    s.coreSize = 48;
    s.stackHeight = 23.5;
    s.partNumber = "EI48-0012";
    s.laminationWidth = 48;
    s.laminationHeight = 40;
    s.metal = "铝";
    s.metalConstant = 225;
    s.resistanceTolerance = 0.1;
    s.resistances.push_back({0, 1234.56, 75, 1037.53, 933.777, 1141.28});
    s.resistances.push_back({1, 0.51234, 75, 0.43058, 0.38752, 0.47364});
    const Lines lines = datasheetLines(s);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[2], "本厂料号：EI48-0012　客户料号：");
    EXPECT_EQ(lines[4], "外形尺寸（叠片宽 × 高 × 叠厚）：48 × 40 × 23.5 mm");
    EXPECT_EQ(Lines(lines.end() - 4, lines.end()),
              (Lines{"直流电阻：阻值(Ω) 计算温度(℃) 20 ℃ 阻值(Ω) 下限(Ω) 上限(Ω)", "  P1：1235 75 1038 933.8 1141",
                     "  S1：0.512 75 0.431 0.388 0.474",
                     "20 ℃ 阻值 = 阻值 × (k + 20) / (k + 计算温度)，导线 铝，k = 225；公差 ±10 %"}));
}

struct QuoteCase {
    const char* name;
    Quote quote;
    Lines lines;
};

class QuoteWords : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteWords, LineByLine) { EXPECT_EQ(quoteLines(GetParam().quote), GetParam().lines); }

Quote priced(std::optional<double> quantity) {
    Quote q;
    q.priced = true;
    q.rows = {{"铜线", "3.5"}, {"胶芯", "4.43"}};
    q.rounding = 0.05;
    q.labourFactor = 0.25;
    q.unitQuote = 9.975;
    q.materialCost = 7.98;
    q.quantityText = quantity ? "10000" : "一万";
    q.quantity = quantity;
    if (quantity) q.total = 99750;
    q.date = "2026年12月22日";
    q.validityDays = 30;
    return q;
}

Quote unpriced(bool earlier) {
    Quote q;
    q.earlierDesign = earlier;
    return q;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Quotes, QuoteWords,
    ::testing::Values(
        QuoteCase{"NotPriced", unpriced(false), {"报价单", "成本表尚未计算，没有报价"}},
        QuoteCase{"EarlierDesignNotPriced", unpriced(true),
                  {"报价单", "注意：此报价为先前的设计所作，与设计表现在的设计不符", "成本表尚未计算，没有报价"}},
        QuoteCase{"WithTotal", priced(10000),
                  {"报价单", "  铜线：3.5", "  胶芯：4.43", "  取整：0.05", "材料成本 7.98 元，人工系数 0.25，单价 9.98 元",
                   "数量 10000，总价 99750 元", "日期 2026年12月22日，有效期 30 天"}},
        QuoteCase{"QuantityNotANumber", priced(std::nullopt),
                  {"报价单", "  铜线：3.5", "  胶芯：4.43", "  取整：0.05", "材料成本 7.98 元，人工系数 0.25，单价 9.98 元",
                   "数量 一万，总价 （空）：数量不是数字", "日期 2026年12月22日，有效期 30 天"}}),
    testing::ByName());
// clang-format on

}  // namespace
}  // namespace ei
