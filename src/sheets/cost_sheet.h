// The cost sheet: prices the transformer last designed from the weights and
// diameters in Module1 and the prices typed on the sheet.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "sheets/sheet_record.h"

namespace ei {

namespace cost_lists {
using L = std::string_view;
inline constexpr L coreMaterial[] = {"50", "11", "18", "23"};
inline constexpr L labourFactor[] = {"1.2", "1.3", "1.4", "1.5", "1.6", "1.7"};
}  // namespace cost_lists

// clang-format off
inline constexpr FieldSpec kCostFields[] = {
    // name       kind                  role               default  label
    // Winding table: row label, bare diameter, weight, copper price, copper cost
    {"Text5",   FieldKind::RowLabel,  FieldRole::Note,   "P1",   "P1 行名", {}},
    {"txtd10",  FieldKind::Text,      FieldRole::Result, "",     "P1 线径(mm)", {}},
    {"txtG1",   FieldKind::Text,      FieldRole::Result, "",     "P1 导线重量(g)", {}},
    {"txtX1",   FieldKind::Text,      FieldRole::Input,  "0",    "P1 铜线单价(元/Kg)", {}},
    {"txtJ1",   FieldKind::Text,      FieldRole::Result, "0",    "P1 铜线价(元)", {}},
    {"Text8",   FieldKind::RowLabel,  FieldRole::Note,   "S1",   "S1 行名", {}},
    {"txtd20",  FieldKind::Text,      FieldRole::Result, "",     "S1 线径(mm)", {}},
    {"txtG2",   FieldKind::Text,      FieldRole::Result, "",     "S1 导线重量(g)", {}},
    {"txtX2",   FieldKind::Text,      FieldRole::Input,  "0",    "S1 铜线单价(元/Kg)", {}},
    {"txtJ2",   FieldKind::Text,      FieldRole::Result, "0",    "S1 铜线价(元)", {}},
    {"Text9",   FieldKind::RowLabel,  FieldRole::Note,   "S2",   "S2 行名", {}},
    {"txtd30",  FieldKind::Text,      FieldRole::Result, "",     "S2 线径(mm)", {}},
    {"txtG3",   FieldKind::Text,      FieldRole::Result, "",     "S2 导线重量(g)", {}},
    {"txtX3",   FieldKind::Text,      FieldRole::Input,  "0",    "S2 铜线单价(元/Kg)", {}},
    {"txtJ3",   FieldKind::Text,      FieldRole::Result, "0",    "S2 铜线价(元)", {}},
    {"Text10",  FieldKind::RowLabel,  FieldRole::Note,   "S3",   "S3 行名", {}},
    {"txtd40",  FieldKind::Text,      FieldRole::Result, "",     "S3 线径(mm)", {}},
    {"txtG4",   FieldKind::Text,      FieldRole::Result, "",     "S3 导线重量(g)", {}},
    {"txtX4",   FieldKind::Text,      FieldRole::Input,  "0",    "S3 铜线单价(元/Kg)", {}},
    {"txtJ4",   FieldKind::Text,      FieldRole::Result, "0",    "S3 铜线价(元)", {}},
    {"Text11",  FieldKind::RowLabel,  FieldRole::Note,   "S4",   "S4 行名", {}},
    {"txtd50",  FieldKind::Text,      FieldRole::Result, "",     "S4 线径(mm)", {}},
    {"txtG5",   FieldKind::Text,      FieldRole::Result, "",     "S4 导线重量(g)", {}},
    {"txtX5",   FieldKind::Text,      FieldRole::Input,  "0",    "S4 铜线单价(元/Kg)", {}},
    {"txtJ5",   FieldKind::Text,      FieldRole::Result, "0",    "S4 铜线价(元)", {}},
    {"Text12",  FieldKind::RowLabel,  FieldRole::Note,   "S5",   "S5 行名", {}},
    {"txtd60",  FieldKind::Text,      FieldRole::Result, "",     "S5 线径(mm)", {}},
    {"txtG6",   FieldKind::Text,      FieldRole::Result, "",     "S5 导线重量(g)", {}},
    {"txtX6",   FieldKind::Text,      FieldRole::Input,  "0",    "S5 铜线单价(元/Kg)", {}},
    {"txtJ6",   FieldKind::Text,      FieldRole::Result, "0",    "S5 铜线价(元)", {}},
    {"Text13",  FieldKind::RowLabel,  FieldRole::Note,   "S6",   "S6 行名", {}},
    {"txtd80",  FieldKind::Text,      FieldRole::Result, "",     "S6 线径(mm)", {}},
    {"txtG7",   FieldKind::Text,      FieldRole::Result, "",     "S6 导线重量(g)", {}},
    {"txtX7",   FieldKind::Text,      FieldRole::Input,  "0",    "S6 铜线单价(元/Kg)", {}},
    {"txtJ7",   FieldKind::Text,      FieldRole::Result, "0",    "S6 铜线价(元)", {}},
    {"Text114", FieldKind::RowLabel,  FieldRole::Note,   "S7",   "S7 行名", {}},
    {"txtd90",  FieldKind::Text,      FieldRole::Result, "",     "S7 线径(mm)", {}},
    {"txtG8",   FieldKind::Text,      FieldRole::Result, "",     "S7 导线重量(g)", {}},
    {"txtX8",   FieldKind::Text,      FieldRole::Input,  "0",    "S7 铜线单价(元/Kg)", {}},
    {"txtJ8",   FieldKind::Text,      FieldRole::Result, "0",    "S7 铜线价(元)", {}},
    // Single fields
    {"TxtEI",   FieldKind::Text,      FieldRole::Result, "0",    "铁心尺寸 EI", {}},
    {"txtH",    FieldKind::Text,      FieldRole::Result, "0",    "铁心迭厚", {}},
    {"txtRO",   FieldKind::Text,      FieldRole::Result, "",     "计算日期", {}},
    {"cboH50",  FieldKind::List,      FieldRole::Note,   "50",   "铁心材料H（Z）", cost_lists::coreMaterial},
    {"txtY4",   FieldKind::Text,      FieldRole::Input,  "0",    "胶心价格(元)", {}},
    {"txtV3",   FieldKind::Text,      FieldRole::Input,  "0",    "牛夹价格(元)", {}},
    {"txtG11",  FieldKind::Text,      FieldRole::Result, "0",    "铁心重量(Kg)", {}},
    {"txtX12",  FieldKind::Text,      FieldRole::Input,  "1",    "引出线价(元)", {}},
    {"txtG12",  FieldKind::Text,      FieldRole::Input,  "8",    "铁心单价(元/Kg)", {}},
    {"txtX13",  FieldKind::Text,      FieldRole::Input,  "0",    "塑壳价(元)", {}},
    {"txtG13",  FieldKind::Text,      FieldRole::Result, "0",    "铁心总价(元)", {}},
    {"cboX9",   FieldKind::List,      FieldRole::Input,  "1.5",  "人工系数", cost_lists::labourFactor},
    {"txtQ5",   FieldKind::Text,      FieldRole::Result, "0",    "报价(元)", {}},
};
// clang-format on

consteval FieldId costField(std::string_view name) { return fieldIndex(kCostFields, name); }

class CostSheet : public SheetRecord {
public:
    CostSheet() : SheetRecord(kCostFields), filledIn_(std::size(kCostFields)) {}

    // A price that the program filled in from the price table, not typed by
    // the user: it counts as 0 when the cost is computed, so it follows the
    // design. A field the user edits loses the mark.
    bool isFilledIn(FieldId id) const { return filledIn_[id]; }
    void setFilledIn(FieldId id, bool filled) { filledIn_[id] = filled; }

private:
    std::vector<bool> filledIn_;
};

// The fields of one winding row of the cost sheet, P1 first, then S1..S7.
struct CostRowFields {
    FieldId diameter;
    FieldId weight;
    FieldId price;
    FieldId cost;
};

// clang-format off
inline constexpr std::array<CostRowFields, 8> kCostRows = {{
    {costField("txtd10"), costField("txtG1"), costField("txtX1"), costField("txtJ1")},
    {costField("txtd20"), costField("txtG2"), costField("txtX2"), costField("txtJ2")},
    {costField("txtd30"), costField("txtG3"), costField("txtX3"), costField("txtJ3")},
    {costField("txtd40"), costField("txtG4"), costField("txtX4"), costField("txtJ4")},
    {costField("txtd50"), costField("txtG5"), costField("txtX5"), costField("txtJ5")},
    {costField("txtd60"), costField("txtG6"), costField("txtX6"), costField("txtJ6")},
    {costField("txtd80"), costField("txtG7"), costField("txtX7"), costField("txtJ7")},
    {costField("txtd90"), costField("txtG8"), costField("txtX8"), costField("txtJ8")},
}};
// clang-format on

// The single fields by what they hold.
// clang-format off
inline constexpr FieldId kCostCoreSize     = costField("TxtEI");
inline constexpr FieldId kCostStackHeight  = costField("txtH");
inline constexpr FieldId kCostDate         = costField("txtRO");
inline constexpr FieldId kBobbinPrice      = costField("txtY4");
inline constexpr FieldId kClampPrice       = costField("txtV3");
inline constexpr FieldId kCostCoreWeight   = costField("txtG11");
inline constexpr FieldId kLeadOutPrice     = costField("txtX12");
inline constexpr FieldId kCorePricePerKg   = costField("txtG12");
inline constexpr FieldId kCasePrice        = costField("txtX13");
inline constexpr FieldId kCoreCost         = costField("txtG13");
inline constexpr FieldId kLabourFactor     = costField("cboX9");
inline constexpr FieldId kQuote            = costField("txtQ5");
// clang-format on

}  // namespace ei
