#include "layout/cost_layout.h"

#include "sheets/cost_sheet.h"

namespace ei::gui {

namespace {

using namespace rows;
constexpr Align L = Align::Left, C = Align::Center;

// clang-format off
constexpr ControlRow kControls[] = {
    // name              x      y      w     h    colours / text
    caption("Label1",    2880,   120,  6120,  480, "EI 型变压器成本计算", C, kClear, kBlue, FontRole::Title),
    field("txtRO",       8040,   720,  3240,  285, kLightCyan),  // wide enough for a long date
    caption("Label4",    2430,  1560,  1275,  270, "铁心尺寸： EI-"),
    field("TxtEI",       3720,  1560,   735,  270, kLightGreen),
    caption("Label21",   4455,  1560,   345,  270, "×", C),
    field("txtH",        4800,  1560,   615,  270, kLightGreen),
    caption("Label3_2",  6480,  1680,  1500,  270, "工作频率：50Hz", L),
    caption("Label5",    6240,  2100,  1305,  270, "铁心材料H（Z）"),
    field("cboH50",      7560,  2100,   615,  270, kWhite),
    caption("Label8",    2880,  2160,  1500,  255, "绕组/编号", L),
    // Column captions of the winding table and of the price block
    caption("Label17",   2835,  2520,   825,  240, "线径(mm)", C),
    caption("Label19",   3660,  2520,  1020,  240, "导线重量(g)", C),
    caption("Label15",   4740,  2520,  1380,  240, "铜线单价 元/Kg", C),
    caption("Label26",   6165,  2520,   960,  240, "铜线价(元）", C),
    caption("Label34",   7560,  2520,  1020,  240, "胶心价格\\元", L),
    caption("Label35",   8640,  2520,  1000,  240, "牛夹价格\\元", L),
    // Primary row, with the bobbin and clamp prices beside it
    vertical("TXT1",     2280,  2760,   270,  420, "初级"),
    field("Text5",       2580,  2760,   285,  270, kWhite, kBlack, C),
    field("txtd10",      2880,  2760,   735,  270, kLightCyan, kBlack, C),
    field("txtG1",       3660,  2760,   735,  270, kLightCyan),
    field("txtX1",       5040,  2760,   615,  270, kGreen),
    field("txtJ1",       6360,  2760,   615,  270, kLightCyan),
    field("txtY4",       7560,  2760,   735,  270, kGreen),
    field("txtV3",       8640,  2760,   855,  270, kGreen),
    // Secondary rows, with the other prices beside them
    vertical("Label7",   2280,  3360,   270, 2310, "次           级"),
    field("Text8",       2580,  3400,   285,  270, kWhite, kBlack, C),
    field("txtd20",      2880,  3360,   735,  270, kLightCyan, kBlack, C),
    field("txtG2",       3660,  3360,   735,  270, kLightCyan),
    field("txtX2",       5040,  3360,   615,  270, kGreen),
    field("txtJ2",       6360,  3360,   615,  270, kLightCyan),
    caption("Label2",    7500,  3240,  1110,  240, "铁心重量(Kg)", L),
    caption("Label36_0", 8640,  3240,  1000,  240, "引出线价\\元", L),
    field("txtG11",      7560,  3480,   735,  270, kLightCyan),
    field("txtX12",      8640,  3480,   855,  270, kGreen),
    field("Text9",       2580,  3740,   285,  270, kWhite, kBlack, C),
    field("txtd30",      2880,  3720,   735,  270, kLightCyan, kBlack, C),
    field("txtG3",       3660,  3720,   735,  270, kLightCyan),
    field("txtX3",       5040,  3720,   615,  270, kGreen),
    field("txtJ3",       6360,  3720,   615,  270, kLightCyan),
    caption("Label33",   7410,  3840,  1335,  240, "铁心单价(元/Kg)", L),
    caption("Label9",    8760,  3840,   960,  240, "塑壳价、元", L),
    field("Text10",      2580,  4060,   285,  270, kWhite, kBlack, C),
    field("txtd40",      2880,  4035,   735,  270, kLightCyan, kBlack, C),
    field("txtG4",       3660,  4035,   735,  270, kLightCyan),
    field("txtX4",       5040,  4080,   615,  270, kGreen),
    field("txtJ4",       6360,  4035,   615,  270, kLightCyan),
    field("txtG12",      7560,  4080,   800,  270, kGreen),
    field("txtX13",      8760,  4080,   735,  270, kGreen),
    field("Text11",      2580,  4380,   285,  270, kWhite, kBlack, C),
    field("txtd50",      2880,  4365,   735,  270, kLightCyan, kBlack, C),
    field("txtG5",       3660,  4365,   735,  270, kLightCyan),
    field("txtX5",       5040,  4365,   615,  270, kGreen),
    field("txtJ5",       6360,  4365,   615,  270, kLightCyan),
    caption("Label38",   7560,  4440,  1020,  240, "铁心总价\\元", L),
    field("Text12",      2580,  4740,   285,  270, kWhite, kBlack, C),
    field("txtd60",      2880,  4725,   735,  270, kLightCyan, kBlack, C),
    field("txtG6",       3660,  4725,   735,  270, kLightCyan),
    field("txtX6",       5040,  4725,   615,  270, kGreen),
    field("txtJ6",       6360,  4725,   615,  270, kLightCyan),
    field("txtG13",      7560,  4680,   800,  270, kLightCyan),
    caption("Label36_1", 8640,  4800,  1000,  240, "人工系数", L),
    field("Text13",      2580,  5100,   285,  270, kWhite, kBlack, C),
    field("txtd80",      2880,  5040,   735,  270, kLightCyan, kBlack, C),
    field("txtG7",       3660,  5055,   735,  270, kLightCyan),
    field("txtX7",       5040,  5055,   615,  270, kGreen),
    field("txtJ7",       6360,  5055,   615,  270, kLightCyan),
    field("cboX9",       8640,  5040,   735,  270, kGreen),
    field("Text114",     2580,  5400,   285,  270, kWhite, kBlack, C),
    field("txtd90",      2880,  5400,   735,  270, kCyan, kBlack, C),
    field("txtG8",       3660,  5400,   735,  270, kLightCyan),
    field("txtX8",       5040,  5400,   615,  270, kGreen),
    field("txtJ8",       6360,  5400,   615,  270, kLightCyan),
    caption("Label3_15", 7560,  5400,  1185,  270, "报   价(元）"),
    field("txtQ5",       8760,  5400,   735,  270, kRed, kWhite),
    button("cmdcaculate",4320,  6000, "计算"),
    button("cmdPrint",   5640,  6000, "打 印"),
    button("cmdexit",    7080,  6000, "退  出"),
    // Lines framing the winding table and the price block
    box("Shape1",        2220,  2460,  4920, 3300, 2),
    hline("Line1",       2220,  2745,  4920, 1),
    hline("Line2",       2220,  3225,  4920, 2),
    vline("Line3",       2565,  2745,  3015, 1),
    vline("Line4",       2865,  2745,  3015, 1),
    vline("Line5",       3645,  2745,  3015, 1),
    vline("Line6",       4700,  2745,  3015, 1),
    vline("Line7",       6150,  2745,  3015, 1),
    box("Shape2",        7380,  2460,  2400, 3300, 2),
    hline("Line8",       7380,  3150,  2400, 1),
    hline("Line9",       7380,  3795,  2400, 1),
    hline("Line10",      7380,  4395,  2400, 1),
    hline("Line11",      2220,  5760,  7560, 4),
};

// Tooltips of the inputs: meaning, unit, and what a 0 asks for.
constexpr FieldHint kHints[] = {
    {"txtX1",  "P1 铜线单价（元/Kg）；0 = 自动选择（按线径查价，灰字）"},
    {"txtX2",  "S1 铜线单价（元/Kg）；0 = 自动选择（按线径查价，灰字）"},
    {"txtX3",  "S2 铜线单价（元/Kg）；0 = 自动选择（按线径查价，灰字）"},
    {"txtX4",  "S3 铜线单价（元/Kg）；0 = 自动选择（按线径查价，灰字）"},
    {"txtX5",  "S4 铜线单价（元/Kg）；0 = 自动选择（按线径查价，灰字）"},
    {"txtX6",  "S5 铜线单价（元/Kg）；0 = 自动选择（按线径查价，灰字）"},
    {"txtX7",  "S6 铜线单价（元/Kg）；0 = 自动选择（按线径查价，灰字）"},
    {"txtX8",  "S7 铜线单价（元/Kg）；0 = 自动选择（按线径查价，灰字）"},
    {"txtY4",  "胶心价格（元/只）"},
    {"txtV3",  "牛夹价格（元/只）"},
    {"txtX12", "引出线价（元/只）"},
    {"txtG12", "铁心单价（元/Kg）"},
    {"txtX13", "塑壳价（元/只）"},
    {"cboX9",  "人工系数：报价 = 材料价 ×（1 + 人工系数）"},
};
// clang-format on

static_assert(placesRecordOnce(kControls, kCostFields));
static_assert(hintsEveryInput(kHints, kCostFields));

constexpr FormLayout kLayout{"Form2", 11880, 8490, kControls, {}, kHints};

}  // namespace

const FormLayout& costLayout() { return kLayout; }

}  // namespace ei::gui
