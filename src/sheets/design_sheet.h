// The design data sheet: every input and every result of one transformer
// design, field by field, in the order of the sheet (head, results block,
// winding table row by row, option groups, fields outside the visible area).
#pragma once

#include <array>
#include <string_view>

#include "catalog/wire_materials.h"
#include "sheets/sheet_record.h"

namespace ei {

namespace design_lists {
using L = std::string_view;
inline constexpr L regulation[] = {"10", "15", "20", "25", "30"};
inline constexpr L frequency[] = {"50", "60"};
inline constexpr L coreMaterial[] = {"50", "11", "18", "23"};
inline constexpr L laminationThickness[] = {"0.35", "0.5"};
inline constexpr L wireGrade[] = {"QZ-1", "QZ-2", "QA-1", "QA-2", "PEW", "PEW2", "UEW", "UEW2"};
inline constexpr L primaryVoltage[] = {"0",   "100", "110", "115", "120", "125",
                                       "127", "200", "210", "220", "230", "240"};
inline constexpr L secondaryVoltage[] = {"1.5", "3.0", "4.5", "5.0", "6.0", "7.5", "8.0",
                                         "9.0", "10",  "11",  "12",  "15",  "18",  "24"};
inline constexpr L current[] = {"0",   "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7",
                                "0.8", "0.9", "1",   "2",   "3",   "4",   "5"};
inline constexpr L coloursShort[] = {"红", "橙", "黄", "绿", "青", "蓝", "紫"};
inline constexpr L colours[] = {"红", "橙", "黄", "绿", "青", "蓝", "紫", "黑"};
inline constexpr L housing[] = {"开放", "裹复", "灌注"};
// Option groups: their option names. 导线种类 offers the wire metals' rows, in
// their order, so that an option cannot lack its metal.
inline constexpr std::array<L, std::size(kWireMaterials)> material = [] {
    std::array<L, std::size(kWireMaterials)> options{};
    for (std::size_t i = 0; i < options.size(); ++i) options[i] = kWireMaterials[i].option;
    return options;
}();
inline constexpr L coreState[] = {"opt3", "opt4"};
inline constexpr L testMethod[] = {"Opt5", "Opt6"};
inline constexpr L structure[] = {"Opt21", "Opt22"};
inline constexpr L printListing[] = {"opt12", "opt13"};
inline constexpr L changeBobbin[] = {"opt10", "opt11"};
inline constexpr L bobbinShape[] = {"opt7", "opt8", "opt9"};
}  // namespace design_lists

// clang-format off
inline constexpr FieldSpec kDesignFields[] = {
    // name       kind                    role               default              label
    // Head of the sheet: order data and core data
    {"Text15",  FieldKind::Text,        FieldRole::Note,   "明远电子有限公司",   "定货单位", {}},
    {"Text29",  FieldKind::Text,        FieldRole::Note,   "03/04/08",         "定货日期", {}},
    {"Text21",  FieldKind::Text,        FieldRole::Note,   "10000",            "数量", {}},
    {"Text3",   FieldKind::Text,        FieldRole::Note,   "",                 "联系人", {}},
    {"Text4",   FieldKind::Text,        FieldRole::Note,   "021-5555 0123",    "电话", {}},
    {"Text22",  FieldKind::Text,        FieldRole::Note,   "021-5555 0124",    "传真", {}},
    {"Text23",  FieldKind::Text,        FieldRole::Note,   "03/04/28",         "交货日期", {}},
    {"txtQ5",   FieldKind::Text,        FieldRole::Note,   "0",                "报价", {}},
    {"txtRO",   FieldKind::Text,        FieldRole::Result, "",                 "计算日期", {}},
    {"txtP2",   FieldKind::Text,        FieldRole::Result, "",                 "输出功率(瓦)", {}},
    {"txtG11",  FieldKind::Text,        FieldRole::Result, "",                 "铁心重量", {}},
    {"TxtEI",   FieldKind::Text,        FieldRole::Both,   "0",                "铁心尺寸 EI", {}},
    {"txtH",    FieldKind::Text,        FieldRole::Both,   "0",                "铁心迭厚 H(mm)", {}},
    {"txtB",    FieldKind::Text,        FieldRole::Both,   "0",                "磁通密度(T)", {}},
    {"cboE5",   FieldKind::List,        FieldRole::Input,  "15",               "调整率%", design_lists::regulation},
    {"cboF1",   FieldKind::List,        FieldRole::Input,  "50",               "工作频率(Hz)", design_lists::frequency},
    {"cboH50",  FieldKind::List,        FieldRole::Note,   "50",               "铁心材料H（Z）", design_lists::coreMaterial},
    {"Combo23", FieldKind::List,        FieldRole::Note,   "0.5",              "心片厚度", design_lists::laminationThickness},
    {"Combo25", FieldKind::List,        FieldRole::Note,   "QZ-1",             "导线牌号", design_lists::wireGrade},
    {"txtW1",   FieldKind::Text,        FieldRole::Both,   "0",                "输入初级匝数", {}},
    {"txtd00",  FieldKind::Text,        FieldRole::Input,  "2.12",             "允许最大线径(mm)", {}},
    // Results block
    {"txtPm",   FieldKind::Text,        FieldRole::Result, "",                 "铜损(W)", {}},
    {"txtPc",   FieldKind::Text,        FieldRole::Result, "",                 "铁损(W)", {}},
    {"txtI7",   FieldKind::Text,        FieldRole::Result, "",                 "空载电流(mA)", {}},
    {"txtI1",   FieldKind::Text,        FieldRole::Result, "",                 "负载电流(A)", {}},
    {"txtT",    FieldKind::Text,        FieldRole::Result, "",                 "予计温升(℃)", {}},
    {"txtU21",  FieldKind::Text,        FieldRole::Result, "",                 "实际电压调整率", {}},
    {"TextK1",  FieldKind::Text,        FieldRole::Result, "",                 "初级槽满率 K1", {}},
    {"TextK2",  FieldKind::Text,        FieldRole::Result, "",                 "次级槽满率 K2", {}},
    // Winding table, row P1
    {"Text5",   FieldKind::RowLabel,    FieldRole::Note,   "P1",               "P1 行名", {}},
    {"cboU1",   FieldKind::List,        FieldRole::Input,  "220",              "P1 电压(V)", design_lists::primaryVoltage},
    {"cboC11",  FieldKind::List,        FieldRole::Note,   "红",               "P1 引线颜色", design_lists::colours},
    {"txtNpp",  FieldKind::Text,        FieldRole::Both,   "1",                "P1 并联根数", {}},
    {"TextN1",  FieldKind::Text,        FieldRole::Result, "0",                "P1 匝数", {}},
    {"txtd10",  FieldKind::Text,        FieldRole::Both,   "0",                "P1 线径(mm)", {}},
    {"TextR1",  FieldKind::Text,        FieldRole::Result, "",                 "P1 阻值(Ω)", {}},
    {"txtG1",   FieldKind::Text,        FieldRole::Result, "",                 "P1 导线重量(g)", {}},
    // row P2
    {"Text6",   FieldKind::RowLabel,    FieldRole::Note,   "P2",               "P2 行名", {}},
    {"cboC12",  FieldKind::List,        FieldRole::Note,   "红",               "P2 引线颜色", design_lists::colours},
    {"cboC13",  FieldKind::List,        FieldRole::Note,   "红",               "P2 引线颜色", design_lists::colours},
    {"txtL2",   FieldKind::Text,        FieldRole::Note,   "",                 "P2 引线", {}},
    {"txtL3",   FieldKind::Text,        FieldRole::Note,   "",                 "P2 引线", {}},
    {"TextN24", FieldKind::Text,        FieldRole::Note,   "",                 "P2 匝数", {}},
    // row P3
    {"Text7",   FieldKind::RowLabel,    FieldRole::Note,   "P3",               "P3 行名", {}},
    {"Combo2",  FieldKind::List,        FieldRole::Note,   "红",               "P3 引线颜色", design_lists::coloursShort},
    {"TextN34", FieldKind::Text,        FieldRole::Note,   "",                 "P3 匝数", {}},
    // rows S1..S7
    {"Text8",   FieldKind::RowLabel,    FieldRole::Note,   "S1",               "S1 行名", {}},
    {"cboU2",   FieldKind::List,        FieldRole::Input,  "9",                "S1 电压(V)", design_lists::secondaryVoltage},
    {"cboI2",   FieldKind::List,        FieldRole::Input,  "0.1",              "S1 电流(A)", design_lists::current},
    {"Combo3",  FieldKind::List,        FieldRole::Note,   "红",               "S1 引线颜色", design_lists::coloursShort},
    {"txtNaa",  FieldKind::Text,        FieldRole::Both,   "1",                "S1 并联根数", {}},
    {"TextN2",  FieldKind::Text,        FieldRole::Result, "",                 "S1 匝数", {}},
    {"txtd20",  FieldKind::Text,        FieldRole::Both,   "0",                "S1 线径(mm)", {}},
    {"TextR2",  FieldKind::Text,        FieldRole::Result, "",                 "S1 阻值(Ω)", {}},
    {"txtG2",   FieldKind::Text,        FieldRole::Result, "",                 "S1 导线重量(g)", {}},
    {"txtU20",  FieldKind::Text,        FieldRole::Result, "0",                "S1 空载电压", {}},
    {"txtU22",  FieldKind::Text,        FieldRole::Result, "0",                "S1 负载电压", {}},
    {"Text9",   FieldKind::RowLabel,    FieldRole::Note,   "S2",               "S2 行名", {}},
    {"cboU3",   FieldKind::List,        FieldRole::Input,  "0",                "S2 电压(V)", design_lists::secondaryVoltage},
    {"cboI3",   FieldKind::List,        FieldRole::Input,  "0",                "S2 电流(A)", design_lists::current},
    {"Combo16", FieldKind::List,        FieldRole::Note,   "蓝",               "S2 引线颜色", design_lists::colours},
    {"txtNbb",  FieldKind::Text,        FieldRole::Both,   "1",                "S2 并联根数", {}},
    {"TexTN3",  FieldKind::Text,        FieldRole::Result, "",                 "S2 匝数", {}},
    {"txtd30",  FieldKind::Text,        FieldRole::Both,   "0",                "S2 线径(mm)", {}},
    {"TextR3",  FieldKind::Text,        FieldRole::Result, "",                 "S2 阻值(Ω)", {}},
    {"txtG3",   FieldKind::Text,        FieldRole::Result, "",                 "S2 导线重量(g)", {}},
    {"txtU30",  FieldKind::Text,        FieldRole::Result, "0",                "S2 空载电压", {}},
    {"txtU33",  FieldKind::Text,        FieldRole::Result, "0",                "S2 负载电压", {}},
    {"Text10",  FieldKind::RowLabel,    FieldRole::Note,   "S3",               "S3 行名", {}},
    {"cboU4",   FieldKind::List,        FieldRole::Input,  "0",                "S3 电压(V)", design_lists::secondaryVoltage},
    {"cboI4",   FieldKind::List,        FieldRole::Input,  "0",                "S3 电流(A)", design_lists::current},
    {"Combo17", FieldKind::List,        FieldRole::Note,   "蓝",               "S3 引线颜色", design_lists::colours},
    {"txtNcc",  FieldKind::Text,        FieldRole::Both,   "1",                "S3 并联根数", {}},
    {"TextN4",  FieldKind::Text,        FieldRole::Result, "",                 "S3 匝数", {}},
    {"txtd40",  FieldKind::Text,        FieldRole::Both,   "0",                "S3 线径(mm)", {}},
    {"TextR4",  FieldKind::Text,        FieldRole::Result, "",                 "S3 阻值(Ω)", {}},
    {"txtG4",   FieldKind::Text,        FieldRole::Result, "",                 "S3 导线重量(g)", {}},
    {"txtU40",  FieldKind::Text,        FieldRole::Result, "0",                "S3 空载电压", {}},
    {"txtU44",  FieldKind::Text,        FieldRole::Result, "0",                "S3 负载电压", {}},
    {"Text11",  FieldKind::RowLabel,    FieldRole::Note,   "S4",               "S4 行名", {}},
    {"cboU5",   FieldKind::List,        FieldRole::Input,  "0",                "S4 电压(V)", design_lists::secondaryVoltage},
    {"cboI5",   FieldKind::List,        FieldRole::Input,  "0",                "S4 电流(A)", design_lists::current},
    {"Combo18", FieldKind::List,        FieldRole::Note,   "蓝",               "S4 引线颜色", design_lists::colours},
    {"txtNdd",  FieldKind::Text,        FieldRole::Both,   "1",                "S4 并联根数", {}},
    {"TextN5",  FieldKind::Text,        FieldRole::Result, "",                 "S4 匝数", {}},
    {"txtd50",  FieldKind::Text,        FieldRole::Both,   "0",                "S4 线径(mm)", {}},
    {"TextR5",  FieldKind::Text,        FieldRole::Result, "",                 "S4 阻值(Ω)", {}},
    {"txtG5",   FieldKind::Text,        FieldRole::Result, "",                 "S4 导线重量(g)", {}},
    {"txtU50",  FieldKind::Text,        FieldRole::Result, "0",                "S4 空载电压", {}},
    {"txtU55",  FieldKind::Text,        FieldRole::Result, "0",                "S4 负载电压", {}},
    {"Text12",  FieldKind::RowLabel,    FieldRole::Note,   "S5",               "S5 行名", {}},
    {"cboU6",   FieldKind::List,        FieldRole::Input,  "0",                "S5 电压(V)", design_lists::secondaryVoltage},
    {"cboI6",   FieldKind::List,        FieldRole::Input,  "0",                "S5 电流(A)", design_lists::current},
    {"Combo19", FieldKind::List,        FieldRole::Note,   "蓝",               "S5 引线颜色", design_lists::colours},
    {"txtNee",  FieldKind::Text,        FieldRole::Both,   "1",                "S5 并联根数", {}},
    {"TexTN6",  FieldKind::Text,        FieldRole::Result, "",                 "S5 匝数", {}},
    {"txtd60",  FieldKind::Text,        FieldRole::Both,   "0",                "S5 线径(mm)", {}},
    {"TextR6",  FieldKind::Text,        FieldRole::Result, "",                 "S5 阻值(Ω)", {}},
    {"txtG6",   FieldKind::Text,        FieldRole::Result, "",                 "S5 导线重量(g)", {}},
    {"txtU60",  FieldKind::Text,        FieldRole::Result, "0",                "S5 空载电压", {}},
    {"txtU66",  FieldKind::Text,        FieldRole::Result, "0",                "S5 负载电压", {}},
    {"Text13",  FieldKind::RowLabel,    FieldRole::Note,   "S6",               "S6 行名", {}},
    {"cboU7",   FieldKind::List,        FieldRole::Input,  "0",                "S6 电压(V)", design_lists::secondaryVoltage},
    {"cboI11",  FieldKind::List,        FieldRole::Input,  "0",                "S6 电流(A)", design_lists::current},
    {"Combo20", FieldKind::List,        FieldRole::Note,   "蓝",               "S6 引线颜色", design_lists::colours},
    {"txtNff",  FieldKind::Text,        FieldRole::Both,   "1",                "S6 并联根数", {}},
    {"TextN7",  FieldKind::Text,        FieldRole::Result, "",                 "S6 匝数", {}},
    {"txtd80",  FieldKind::Text,        FieldRole::Both,   "0",                "S6 线径(mm)", {}},
    {"TextR7",  FieldKind::Text,        FieldRole::Result, "",                 "S6 阻值(Ω)", {}},
    {"txtG7",   FieldKind::Text,        FieldRole::Result, "",                 "S6 导线重量(g)", {}},
    {"txtU70",  FieldKind::Text,        FieldRole::Result, "0",                "S6 空载电压", {}},
    {"txtU77",  FieldKind::Text,        FieldRole::Result, "0",                "S6 负载电压", {}},
    {"Text114", FieldKind::RowLabel,    FieldRole::Note,   "S7",               "S7 行名", {}},
    {"cboU8",   FieldKind::List,        FieldRole::Input,  "0",                "S7 电压(V)", design_lists::secondaryVoltage},
    {"cboI12",  FieldKind::List,        FieldRole::Input,  "0",                "S7 电流(A)", design_lists::current},
    {"Combo21", FieldKind::List,        FieldRole::Note,   "蓝",               "S7 引线颜色", design_lists::colours},
    {"txtNgg",  FieldKind::Text,        FieldRole::Both,   "1",                "S7 并联根数", {}},
    {"TextN8",  FieldKind::Text,        FieldRole::Result, "",                 "S7 匝数", {}},
    {"txtd90",  FieldKind::Text,        FieldRole::Both,   "0",                "S7 线径(mm)", {}},
    {"TextR8",  FieldKind::Text,        FieldRole::Result, "",                 "S7 阻值(Ω)", {}},
    {"txtG8",   FieldKind::Text,        FieldRole::Result, "",                 "S7 导线重量(g)", {}},
    {"txtU80",  FieldKind::Text,        FieldRole::Result, "0",                "S7 空载电压", {}},
    {"txtU88",  FieldKind::Text,        FieldRole::Result, "0",                "S7 负载电压", {}},
    // Option groups (text = selected option)
    {"Frame1",   FieldKind::OptionGroup, FieldRole::Input, "opt14",            "导线种类", design_lists::material},
    {"FrameH18", FieldKind::OptionGroup, FieldRole::Note,  "opt3",             "铁心状态", design_lists::coreState},
    {"FrameW11", FieldKind::OptionGroup, FieldRole::Input, "Opt6",             "测试方法", design_lists::testMethod},
    {"FrameH22", FieldKind::OptionGroup, FieldRole::Input, "Opt21",            "结构", design_lists::structure},
    {"FrameQ2",  FieldKind::OptionGroup, FieldRole::Input, "opt13",            "数据要否打印", design_lists::printListing},
    {"FrameS31", FieldKind::OptionGroup, FieldRole::Input, "opt11",            "要否改变胶芯尺寸", design_lists::changeBobbin},
    {"FrameS11", FieldKind::OptionGroup, FieldRole::Input, "opt7",             "胶心形状", design_lists::bobbinShape},
    // Outside the visible area; never read or written by a calculation
    {"Combo4",  FieldKind::List,        FieldRole::Note,   "开放",             "结构", {}},
    {"Combo24", FieldKind::List,        FieldRole::Note,   "开放",             "结构", design_lists::housing},
    {"txtH50",  FieldKind::List,        FieldRole::Note,   "50",               "铁心材料", design_lists::coreMaterial},
    {"Text2",   FieldKind::Text,        FieldRole::Note,   "",                 "", {}},
    {"TextN12", FieldKind::Text,        FieldRole::Note,   "",                 "", {}},
};
// clang-format on

// Captions of the options of the design sheet's groups.
inline constexpr OptionSpec kDesignOptions[] = {
    {"opt14", "铜"},  {"opt15", "铜包铝"}, {"opt16", "铝"},     {"opt3", "白片"}, {"opt4", "黑片"}, {"Opt5", "热态"},
    {"Opt6", "冷态"}, {"Opt21", "开放"},   {"Opt22", "适配器"}, {"opt12", "要"},  {"opt13", "否"},  {"opt10", "要"},
    {"opt11", "否"},  {"opt7", "套装"},    {"opt8", "工字"},    {"opt9", "王字"},
};

// Every option of every group has one caption.
consteval bool everyOptionCaptioned(std::span<const FieldSpec> fields, std::span<const OptionSpec> options) {
    for (const FieldSpec& field : fields) {
        if (field.kind != FieldKind::OptionGroup) continue;
        for (std::string_view item : field.items) {
            int captions = 0;
            for (const OptionSpec& option : options) captions += option.name == item ? 1 : 0;
            if (captions != 1) return false;
        }
    }
    return true;
}
static_assert(everyOptionCaptioned(kDesignFields, kDesignOptions), "an option without its one caption");

consteval FieldId designField(std::string_view name) { return fieldIndex(kDesignFields, name); }
consteval OptionRef designOption(std::string_view name) { return optionRef(kDesignFields, name); }

class DesignSheet : public SheetRecord {
public:
    DesignSheet() : SheetRecord(kDesignFields) {}
};

// The windings of the sheet: the primary P1 is winding 1 and S1..S7 are
// windings 2..8; here index 0 is P1 and index k is Sk.
struct WindingFields {
    FieldId strands;
    FieldId turns;
    FieldId diameter;
    FieldId resistance;
    FieldId weight;
};

// The fields that only a secondary row has.
struct SecondaryFields {
    FieldId voltage;
    FieldId current;
    FieldId noLoadVoltage;
    FieldId loadVoltage;
};

inline constexpr std::size_t kSecondaryCount = 7;
inline constexpr std::size_t kWindingCount = 1 + kSecondaryCount;

// clang-format off
inline constexpr std::array<WindingFields, kWindingCount> kWindingFields = {{
    //  strands                turns                  diameter               resistance             weight
    {designField("txtNpp"), designField("TextN1"), designField("txtd10"), designField("TextR1"), designField("txtG1")},
    {designField("txtNaa"), designField("TextN2"), designField("txtd20"), designField("TextR2"), designField("txtG2")},
    {designField("txtNbb"), designField("TexTN3"), designField("txtd30"), designField("TextR3"), designField("txtG3")},
    {designField("txtNcc"), designField("TextN4"), designField("txtd40"), designField("TextR4"), designField("txtG4")},
    {designField("txtNdd"), designField("TextN5"), designField("txtd50"), designField("TextR5"), designField("txtG5")},
    {designField("txtNee"), designField("TexTN6"), designField("txtd60"), designField("TextR6"), designField("txtG6")},
    {designField("txtNff"), designField("TextN7"), designField("txtd80"), designField("TextR7"), designField("txtG7")},
    {designField("txtNgg"), designField("TextN8"), designField("txtd90"), designField("TextR8"), designField("txtG8")},
}};

// Index 0 is S1.
inline constexpr std::array<SecondaryFields, kSecondaryCount> kSecondaryFields = {{
    //  voltage               current                no-load                load
    {designField("cboU2"), designField("cboI2"),  designField("txtU20"), designField("txtU22")},
    {designField("cboU3"), designField("cboI3"),  designField("txtU30"), designField("txtU33")},
    {designField("cboU4"), designField("cboI4"),  designField("txtU40"), designField("txtU44")},
    {designField("cboU5"), designField("cboI5"),  designField("txtU50"), designField("txtU55")},
    {designField("cboU6"), designField("cboI6"),  designField("txtU60"), designField("txtU66")},
    {designField("cboU7"), designField("cboI11"), designField("txtU70"), designField("txtU77")},
    {designField("cboU8"), designField("cboI12"), designField("txtU80"), designField("txtU88")},
}};
// clang-format on

// The single fields and options of the sheet by their role in the design.
// clang-format off
// The order
inline constexpr FieldId kCustomer           = designField("Text15");
inline constexpr FieldId kOrderDate          = designField("Text29");
inline constexpr FieldId kQuantity           = designField("Text21");
inline constexpr FieldId kContact            = designField("Text3");
inline constexpr FieldId kDeliveryDate       = designField("Text23");
// Inputs
inline constexpr FieldId kPrimaryVoltage     = designField("cboU1");
inline constexpr FieldId kAssumedRegulation  = designField("cboE5");
inline constexpr FieldId kFrequency          = designField("cboF1");
inline constexpr FieldId kMaxStrandDiameter  = designField("txtd00");
inline constexpr FieldId kWireMaterial       = designField("Frame1");
// Inputs that the calculation fills in when they are 0
inline constexpr FieldId kCoreSize           = designField("TxtEI");
inline constexpr FieldId kStackHeight        = designField("txtH");
inline constexpr FieldId kFluxDensity        = designField("txtB");
inline constexpr FieldId kTypedPrimaryTurns  = designField("txtW1");
// Results
inline constexpr FieldId kCalculationDate    = designField("txtRO");
inline constexpr FieldId kOutputPower        = designField("txtP2");
inline constexpr FieldId kCoreWeight         = designField("txtG11");
inline constexpr FieldId kCopperLoss         = designField("txtPm");
inline constexpr FieldId kIronLoss           = designField("txtPc");
inline constexpr FieldId kNoLoadCurrent      = designField("txtI7");
inline constexpr FieldId kPrimaryLoadCurrent = designField("txtI1");
inline constexpr FieldId kTemperatureRise    = designField("txtT");
inline constexpr FieldId kActualRegulation   = designField("txtU21");
inline constexpr FieldId kPrimaryFill        = designField("TextK1");
inline constexpr FieldId kSecondaryFill      = designField("TextK2");
// The primary's row, as in kWindingFields[0]
inline constexpr FieldId kPrimaryStrands     = kWindingFields[0].strands;
inline constexpr FieldId kPrimaryTurns       = kWindingFields[0].turns;
inline constexpr FieldId kPrimaryDiameter    = kWindingFields[0].diameter;
inline constexpr FieldId kPrimaryResistance  = kWindingFields[0].resistance;
inline constexpr FieldId kPrimaryWeight      = kWindingFields[0].weight;
// Options
inline constexpr OptionRef kSharedWindowBobbin = designOption("opt8");
inline constexpr OptionRef kBigSmallBobbin     = designOption("opt9");
inline constexpr OptionRef kOwnBobbinSizes     = designOption("opt10");
inline constexpr OptionRef kHotTest            = designOption("Opt5");
inline constexpr OptionRef kOpenStructure      = designOption("Opt21");
inline constexpr OptionRef kPrintListing       = designOption("opt12");
// The steel: notes, unless the data set's steel grades map them to a curve group
inline constexpr FieldId kCoreMaterial       = designField("cboH50");
inline constexpr FieldId kLaminationThickness = designField("Combo23");
// clang-format on

}  // namespace ei
