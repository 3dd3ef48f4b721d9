// The design sheet's field table: every field in sheet order with its
// default, kinds, lists and option groups.
#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "sheets/design_sheet.h"
#include "support/sheet_fields.h"

namespace ei {
namespace {

using testing::idOf;
using testing::kDesignSheetOrder;
using testing::textOf;

// Default-constructed DesignSheet records are compared with expected values written out here and
// with the shared kDesignSheetOrder list. The tests don't depend on each other: the first ties
// each FieldId to its position, the second checks the starting texts and selections, and the third
// checks the kind, role and items of chosen fields. The last two look fields up by name, so only
// the first depends on the numbers behind the ids.
TEST(DesignSheetRecord, EveryFieldInSheetOrder) {
    const DesignSheet s;
    // Asserted first, because the loop turns each index into a FieldId and a shorter record would
    // have no field for the last ones.
    ASSERT_EQ(s.fields().size(), kDesignSheetOrder.size());
    for (std::size_t i = 0; i < kDesignSheetOrder.size(); ++i) {
        // Ids are positions counted from 0, so a field inserted in the middle shifts the id of
        // each later one. The first position printed shows where the order departs.
        EXPECT_EQ(s.fieldSpec(static_cast<FieldId>(i)).name, kDesignSheetOrder[i]) << "position " << i;
    }
}

TEST(DesignSheetRecord, DefaultsAtStart) {
    const DesignSheet s;
    // An empty text is a default of its own and differs from "0": txtRO starts empty, txtQ5 starts
    // at "0".
    const std::vector<std::pair<std::string_view, std::string_view>> defaults = {
        {"TxtEI", "0"},         {"txtH", "0"},      {"txtB", "0"},       {"txtW1", "0"},         {"txtd00", "2.12"},
        {"cboU1", "220"},       {"cboU2", "9"},     {"cboI2", "0.1"},    {"cboE5", "15"},        {"cboF1", "50"},
        {"cboH50", "50"},       {"Combo23", "0.5"}, {"Combo25", "QZ-1"}, {"Text29", "03/04/08"}, {"Text21", "10000"},
        {"Text23", "03/04/28"}, {"Text3", ""},      {"txtQ5", "0"},      {"txtRO", ""},          {"txtP2", ""},
        {"txtG11", ""},         {"TextN1", "0"},    {"TextN2", ""},      {"TextR1", ""},         {"txtG1", ""},
        {"txtPm", ""},          {"txtT", ""},       {"TextK1", ""},      {"txtU20", "0"},        {"txtU22", "0"},
        {"txtU80", "0"},        {"txtU88", "0"},    {"Text5", "P1"},     {"Text6", "P2"},        {"Text7", "P3"},
        {"Text8", "S1"},        {"Text114", "S7"},  {"cboC11", "红"},    {"Combo3", "红"},       {"Combo16", "蓝"},
        {"Combo21", "蓝"},      {"Combo4", "开放"}, {"Combo24", "开放"}, {"txtH50", "50"},       {"Text2", ""},
        {"TextN12", ""}};
    for (const auto& [name, text] : defaults) EXPECT_EQ(textOf(s, name), text) << name;
    for (auto name : {"txtd10", "txtd20", "txtd30", "txtd40", "txtd50", "txtd60", "txtd80", "txtd90"})
        EXPECT_EQ(textOf(s, name), "0") << name;
    for (auto name : {"txtNpp", "txtNaa", "txtNbb", "txtNcc", "txtNdd", "txtNee", "txtNff", "txtNgg"})
        EXPECT_EQ(textOf(s, name), "1") << name;
    for (auto name :
         {"cboU3", "cboU4", "cboU5", "cboU6", "cboU7", "cboU8", "cboI3", "cboI4", "cboI5", "cboI6", "cboI11", "cboI12"})
        EXPECT_EQ(textOf(s, name), "0") << name;
    // The group is looked up from the option and dereferenced at once, so a name listed here must
    // belong to a group. In FrameS11, for example, opt7 starts selected while opt8 and opt9, in
    // the next list, do not.
    for (auto option : {"opt14", "opt3", "Opt6", "Opt21", "opt13", "opt11", "opt7"}) {
        EXPECT_TRUE(s.isSelected(*s.groupOfOption(option), option)) << option;
    }
    for (auto option : {"opt15", "opt16", "opt4", "Opt5", "Opt22", "opt12", "opt10", "opt8", "opt9"}) {
        EXPECT_FALSE(s.isSelected(*s.groupOfOption(option), option)) << option;
    }
}

TEST(DesignSheetRecord, KindsAndLists) {
    const DesignSheet s;
    EXPECT_EQ(s.fieldSpec(idOf(s, "cboE5")).kind, FieldKind::List);
    // Copied into a vector so that the whole list, order included, is compared in one step.
    const auto regulation = s.fieldSpec(idOf(s, "cboE5")).items;
    EXPECT_EQ(std::vector<std::string_view>(regulation.begin(), regulation.end()),
              (std::vector<std::string_view>{"10", "15", "20", "25", "30"}));
    const auto frequency = s.fieldSpec(idOf(s, "cboF1")).items;
    EXPECT_EQ(std::vector<std::string_view>(frequency.begin(), frequency.end()),
              (std::vector<std::string_view>{"50", "60"}));
    EXPECT_EQ(s.fieldSpec(idOf(s, "Text8")).kind, FieldKind::RowLabel);
    EXPECT_EQ(s.fieldSpec(idOf(s, "txtd20")).kind, FieldKind::Text);
    EXPECT_EQ(s.fieldSpec(idOf(s, "txtd20")).role, FieldRole::Both);
    EXPECT_EQ(s.fieldSpec(idOf(s, "txtPm")).role, FieldRole::Result);
    EXPECT_EQ(s.fieldSpec(idOf(s, "Text15")).role, FieldRole::Note);
    // For an option group the items are the names of its options, not texts to pick from.
    const auto shapes = s.fieldSpec(idOf(s, "FrameS11")).items;
    EXPECT_EQ(s.fieldSpec(idOf(s, "FrameS11")).kind, FieldKind::OptionGroup);
    EXPECT_EQ(std::vector<std::string_view>(shapes.begin(), shapes.end()),
              (std::vector<std::string_view>{"opt7", "opt8", "opt9"}));
}

}  // namespace
}  // namespace ei
