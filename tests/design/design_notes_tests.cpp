// The notes the documents print are part of the press's record: each is
// the text typed at the press, and the press never writes one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/sheet_fixtures.h"

namespace ei::testing {
namespace {

struct NoteCase {
    const char* name;
    const char* field;
    const char* text;  // typed before the press
    std::function<const std::string&(const DesignNotes&)> note;
};

// clang-format off
const NoteCase kNoteCases[] = {
    {"Customer",     "Text15",  "华东变压器厂",   [](const DesignNotes& n) -> const std::string& { return n.customer; }},
    {"OrderDate",    "Text29",  "26/12/01",     [](const DesignNotes& n) -> const std::string& { return n.orderDate; }},
    {"DeliveryDate", "Text23",  "27/01/15",     [](const DesignNotes& n) -> const std::string& { return n.deliveryDate; }},
    {"Quantity",     "Text21",  "2500",         [](const DesignNotes& n) -> const std::string& { return n.quantity; }},
    {"WireGrade",    "Combo25", "UEW2",         [](const DesignNotes& n) -> const std::string& { return n.wireGrade; }},
    {"P1Colour",     "cboC11",  "黑",           [](const DesignNotes& n) -> const std::string& { return n.leadColour[0]; }},
    {"S1Colour",     "Combo3",  "紫",           [](const DesignNotes& n) -> const std::string& { return n.leadColour[1]; }},
    {"S2Colour",     "Combo16", "绿",           [](const DesignNotes& n) -> const std::string& { return n.leadColour[2]; }},
    {"S4Colour",     "Combo18", "橙",           [](const DesignNotes& n) -> const std::string& { return n.leadColour[4]; }},
    {"S7Colour",     "Combo21", "黄",           [](const DesignNotes& n) -> const std::string& { return n.leadColour[7]; }},
    {"P2Lead",       "txtL2",   "L2",           [](const DesignNotes& n) -> const std::string& { return n.taps.lead2; }},
    {"P2LeadColour", "cboC12",  "青",           [](const DesignNotes& n) -> const std::string& { return n.taps.lead2Colour; }},
    {"P3Lead",       "txtL3",   "L3",           [](const DesignNotes& n) -> const std::string& { return n.taps.lead3; }},
    {"P3LeadColour", "cboC13",  "蓝",           [](const DesignNotes& n) -> const std::string& { return n.taps.lead3Colour; }},
    {"P2Turns",      "TextN24", "120",          [](const DesignNotes& n) -> const std::string& { return n.taps.turns2; }},
    {"P3Turns",      "TextN34", "240",          [](const DesignNotes& n) -> const std::string& { return n.taps.turns3; }},
    {"P3Colour",     "Combo2",  "橙",           [](const DesignNotes& n) -> const std::string& { return n.taps.colour3; }},
};
// clang-format on

class PressNotes : public ::testing::TestWithParam<NoteCase> {};

TEST_P(PressNotes, HoldsTheTextTypedAtThePress) {
    const NoteCase& c = GetParam();
    SheetRun run;
    run.set(c.field, c.text);
    const PressResult result =
        pressDesign({run.sheet, run.module1, kTestDate, &builtInCatalogue(), &pressWording()}, {});
    const auto* done = std::get_if<FinishedPress>(&result);
    ASSERT_NE(done, nullptr);
    const DesignNotes& notes = done->figures.inputs.notes;
    EXPECT_EQ(c.note(notes), c.text);
    // Every other note keeps the fresh sheet's text.
    for (const NoteCase& other : kNoteCases) {
        if (other.field == c.field) continue;
        EXPECT_EQ(other.note(notes), DesignSheet().text(run.id(other.field))) << other.name;
    }
    for (const FieldWrite& w : done->writes) EXPECT_NE(w.field, run.id(c.field));
    run.set(c.field, "改了");  // an edit after the press leaves its record alone
    EXPECT_EQ(c.note(notes), c.text);
}

INSTANTIATE_TEST_SUITE_P(Fields, PressNotes, ::testing::ValuesIn(kNoteCases), CaseName());

// The no-load current the readers take from the press is the one the sheet
// shows after it.
TEST(PressRecord, NoLoadCurrentIsTheOneShown) {
    const std::vector<std::vector<std::string_view>> sheets = {{}, {"cboU3=9", "cboI3=0.3"}, {"TxtEI=48", "txtH=26.5"}};
    for (const std::vector<std::string_view>& entries : sheets) {
        SheetRun run;
        for (const std::string_view entry : entries) run.apply({entry});
        const PressResult result =
            pressDesign({run.sheet, run.module1, kTestDate, &builtInCatalogue(), &pressWording()}, {});
        const auto* done = std::get_if<FinishedPress>(&result);
        ASSERT_NE(done, nullptr);
        applyPress(*done, run.sheet, run.module1, run.services);
        EXPECT_GT(done->figures.losses.noLoadCurrent, 0);
        EXPECT_EQ(formatDouble(done->figures.losses.noLoadCurrent), run.sheet.text(kNoLoadCurrent));
    }
}

}  // namespace
}  // namespace ei::testing
