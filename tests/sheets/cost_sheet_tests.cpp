// The cost sheet's field table: the texts a fresh cost sheet starts with.
#include <gtest/gtest.h>

#include "sheets/cost_sheet.h"
#include "support/sheet_fields.h"

namespace ei {
namespace {

using testing::textOf;

// Checks the texts of a newly built cost sheet, looking each field up by name through textOf.
// Fields starting at "0" are told apart from those starting empty. The loops stream the name into
// the failure message, since the line alone would not tell which field differed.
TEST(CostSheetRecord, Defaults) {
    const CostSheet s;
    EXPECT_EQ(textOf(s, "txtX12"), "1");
    EXPECT_EQ(textOf(s, "txtG12"), "8");
    EXPECT_EQ(textOf(s, "cboX9"), "1.5");
    for (auto name : {"txtY4", "txtV3", "txtX13", "txtQ5", "TxtEI", "txtH", "txtG11", "txtG13"})
        EXPECT_EQ(textOf(s, name), "0") << name;
    for (auto name : {"txtX1", "txtX2", "txtX3", "txtX4", "txtX5", "txtX6", "txtX7", "txtX8"})
        EXPECT_EQ(textOf(s, name), "0") << name;
    for (auto name : {"txtJ1", "txtJ2", "txtJ3", "txtJ4", "txtJ5", "txtJ6", "txtJ7", "txtJ8"})
        EXPECT_EQ(textOf(s, name), "0") << name;
    for (auto name : {"txtG1", "txtG2", "txtG8", "txtRO"}) EXPECT_EQ(textOf(s, name), "") << name;
    EXPECT_EQ(textOf(s, "Text114"), "S7");
}

}  // namespace
}  // namespace ei
