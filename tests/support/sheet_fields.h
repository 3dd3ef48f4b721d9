// Field lookups by name on any sheet record, and the design sheet's fields in
// sheet order, for the record and sheet file tests.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "sheets/sheet_record.h"

namespace ei::testing {

inline std::string textOf(const SheetRecord& s, std::string_view name) {
    const auto id = s.find(name);
    if (!id) {
        ADD_FAILURE() << "no field " << name;
        return {};
    }
    return s.text(*id);
}

inline FieldId idOf(const SheetRecord& s, std::string_view name) {
    const auto id = s.find(name);
    EXPECT_TRUE(id) << name;
    return id.value_or(0);
}

inline std::vector<std::string> allTexts(const SheetRecord& s) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < s.fields().size(); ++i) texts.push_back(s.text(static_cast<FieldId>(i)));
    return texts;
}

// Every field of the sheet, table by table, in the order of the sheet.
inline const std::vector<std::string_view> kDesignSheetOrder = {
    // head
    "Text15", "Text29", "Text21", "Text3", "Text4", "Text22", "Text23", "txtQ5", "txtRO", "txtP2", "txtG11", "TxtEI",
    "txtH", "txtB", "cboE5", "cboF1", "cboH50", "Combo23", "Combo25", "txtW1", "txtd00",
    // results block
    "txtPm", "txtPc", "txtI7", "txtI1", "txtT", "txtU21", "TextK1", "TextK2",
    // winding table
    "Text5", "cboU1", "cboC11", "txtNpp", "TextN1", "txtd10", "TextR1", "txtG1", "Text6", "cboC12", "cboC13", "txtL2",
    "txtL3", "TextN24", "Text7", "Combo2", "TextN34", "Text8", "cboU2", "cboI2", "Combo3", "txtNaa", "TextN2", "txtd20",
    "TextR2", "txtG2", "txtU20", "txtU22", "Text9", "cboU3", "cboI3", "Combo16", "txtNbb", "TexTN3", "txtd30", "TextR3",
    "txtG3", "txtU30", "txtU33", "Text10", "cboU4", "cboI4", "Combo17", "txtNcc", "TextN4", "txtd40", "TextR4", "txtG4",
    "txtU40", "txtU44", "Text11", "cboU5", "cboI5", "Combo18", "txtNdd", "TextN5", "txtd50", "TextR5", "txtG5",
    "txtU50", "txtU55", "Text12", "cboU6", "cboI6", "Combo19", "txtNee", "TexTN6", "txtd60", "TextR6", "txtG6",
    "txtU60", "txtU66", "Text13", "cboU7", "cboI11", "Combo20", "txtNff", "TextN7", "txtd80", "TextR7", "txtG7",
    "txtU70", "txtU77", "Text114", "cboU8", "cboI12", "Combo21", "txtNgg", "TextN8", "txtd90", "TextR8", "txtG8",
    "txtU80", "txtU88",
    // option groups
    "Frame1", "FrameH18", "FrameW11", "FrameH22", "FrameQ2", "FrameS31", "FrameS11",
    // outside the visible area
    "Combo4", "Combo24", "txtH50", "Text2", "TextN12"};

}  // namespace ei::testing
