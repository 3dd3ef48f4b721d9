// A sheet record: typed texts kept, options selected within their group, and
// the write listener.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "sheets/cost_sheet.h"
#include "sheets/design_sheet.h"
#include "support/sheet_fields.h"

namespace ei {
namespace {

using testing::idOf;
using testing::textOf;

// Each test changes a fresh DesignSheet through setText or select and reads it back with textOf or
// isSelected. Both ways of changing a record also reach the write listener, which the last test
// uses to record the sequence of writes.
TEST(DesignSheetRecord, TypedTextOutsideTheListIsKept) {
    DesignSheet s;
    s.setText(idOf(s, "cboE5"), "13");
    EXPECT_EQ(textOf(s, "cboE5"), "13");
}

TEST(DesignSheetRecord, SelectDeselectsOnlyWithinTheGroup) {
    DesignSheet s;
    // The group is found from the option's name; the overload of select used below needs both.
    const FieldId shape = *s.groupOfOption("opt9");
    EXPECT_EQ(shape, idOf(s, "FrameS11"));
    s.select(shape, "opt9");
    EXPECT_TRUE(s.isSelected(shape, "opt9"));
    EXPECT_FALSE(s.isSelected(shape, "opt7"));
    EXPECT_FALSE(s.isSelected(shape, "opt8"));
    EXPECT_TRUE(s.isSelected(designOption("opt9")));
    // The other groups keep their selection.
    EXPECT_TRUE(s.isSelected(designOption("opt11")));
    EXPECT_TRUE(s.isSelected(designOption("opt14")));
    s.select(designOption("opt8"));
    EXPECT_TRUE(s.isSelected(designOption("opt8")));
    EXPECT_FALSE(s.isSelected(designOption("opt9")));
    // An option no group has gives an empty result, so callers can test before dereferencing.
    EXPECT_FALSE(s.groupOfOption("opt99"));
    EXPECT_EQ(*s.groupOfOption("Opt22"), idOf(s, "FrameH22"));
}

TEST(DesignSheetRecord, WriteListenerSeesEveryWrite) {
    DesignSheet s;
    std::vector<std::pair<FieldId, std::string>> seen;
    // The listener holds seen by reference, so seen must live as long as the listener is set.
    s.setWriteListener([&](FieldId id, const std::string& text) { seen.emplace_back(id, text); });
    s.setText(idOf(s, "txtP2"), "0.9");
    s.select(designOption("opt12"));
    s.setText(idOf(s, "txtP2"), "0.9");  // also a write of the same text
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], (std::pair<FieldId, std::string>{idOf(s, "txtP2"), "0.9"}));
    // A selection is reported as one write to the group's field, with the option's name as its
    // text; the option deselected gets no write.
    EXPECT_EQ(seen[1], (std::pair<FieldId, std::string>{idOf(s, "FrameQ2"), "opt12"}));
    EXPECT_EQ(seen[2].first, idOf(s, "txtP2"));
    // An empty function removes the listener; the next write still changes the record but is not
    // recorded.
    s.setWriteListener({});
    s.setText(idOf(s, "txtP2"), "1");
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(textOf(s, "txtP2"), "1");
}

// Every field of both sheets is found by its name and no other; a name that
// differs in its case, its length or one letter, or is empty, finds nothing.
TEST(SheetRecordFind, EachNameFindsItsOwnField) {
    const DesignSheet design;
    const CostSheet cost;
    for (const SheetRecord* record :
         {static_cast<const SheetRecord*>(&design), static_cast<const SheetRecord*>(&cost)}) {
        for (FieldId id = 0; id < record->fields().size(); ++id) {
            const std::string name(record->fieldSpec(id).name);
            EXPECT_EQ(record->find(name), id) << name;
        }
    }
    for (const char* unknown : {"", "txtp2", "TXTP2", "txtP", "txtP22", "xtxtP2", "TextN9", "TexTN4", "T"}) {
        EXPECT_FALSE(design.find(unknown)) << unknown;
    }
    EXPECT_EQ(design.find("TexTN3"), designField("TexTN3"));
    EXPECT_EQ(design.find("TextN4"), designField("TextN4"));
}

}  // namespace
}  // namespace ei
