// Reading the sheet: every input is checked before anything is written, and a
// stop names the field at fault.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/sheet_fixtures.h"

namespace ei::testing {
namespace {

struct BadInput {
    const char* name;
    const char* field;
    const char* text;
    Complaint complaint = Complaint::NotANumber;
};

class NonNumericInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(NonNumericInput, StopsBeforeAnyWriteNamingTheField) {
    SheetRun run;
    run.apply({"cboU3=12", "cboI3=0.5"});  // S2 in use, so that its fields matter
    run.set(GetParam().field, GetParam().text);
    const FieldTexts before = run.snapshot();
    run.record();
    const CalculationOutcome outcome = run.press();
    ASSERT_EQ(outcome.verdict, Verdict::Stopped);
    EXPECT_EQ(outcome.stop->field, std::optional<FieldId>(run.id(GetParam().field)));
    ASSERT_TRUE(outcome.stop->complaint) << stopText(outcome);
    EXPECT_EQ(outcome.stop->complaint->field, run.id(GetParam().field));
    EXPECT_EQ(outcome.stop->complaint->text, GetParam().text);
    EXPECT_EQ(outcome.stop->complaint->complaint, GetParam().complaint);
    EXPECT_TRUE(run.writes.empty()) << ::testing::PrintToString(run.writes);
    EXPECT_EQ(run.snapshot(), before);  // nothing typed is lost
    EXPECT_TRUE(run.services.prompts.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Fields, NonNumericInput,
    ::testing::Values(
        BadInput{"PrimaryVoltageLetters",  "cboU1",  "abc"},
        BadInput{"S1VoltageWord",          "cboU2",  "nine"},
        BadInput{"S1CurrentEmpty",         "cboI2",  ""},
        BadInput{"S2VoltageTwoPoints",     "cboU3",  "1.2.3"},
        BadInput{"S2CurrentLetters",       "cboI3",  "abc"},
        BadInput{"S7VoltageLetter",        "cboU8",  "x"},
        BadInput{"S7CurrentLetter",        "cboI12", "x"},
        BadInput{"S6CurrentDecimalComma",  "cboI11", "0,5"},
        BadInput{"RegulationEmpty",        "cboE5",  ""},
        BadInput{"FrequencyWord",          "cboF1",  "fifty"},
        BadInput{"FluxDensitySign",        "txtB",   "?"},
        BadInput{"PrimaryTurnsLetters",    "txtW1",  "abc"},
        BadInput{"MaxDiameterEmpty",       "txtd00", ""},
        BadInput{"StackLetter",            "txtH",   "h"},
        BadInput{"CoreSizeWithPrefix",     "TxtEI",  "EI-35"},
        BadInput{"PrimaryStrandsLetter",   "txtNpp", "a"},
        BadInput{"S1StrandsLetter",        "txtNaa", "a"},
        BadInput{"S7StrandsEmpty",         "txtNgg", ""},
        BadInput{"PrimaryDiameterLetter",  "txtd10", "x"},
        BadInput{"S2DiameterLetter",       "txtd30", "d"},
        BadInput{"S7DiameterDash",         "txtd90", "-"},
        // beyond the single range of the size, stack and diameters
        BadInput{"StackBeyondSingle",      "txtH",   "3.5e38", Complaint::OutOfRange},
        BadInput{"CoreSizeBeyondSingle",   "TxtEI",  "-1e39",  Complaint::OutOfRange},
        BadInput{"S1DiameterBeyondSingle", "txtd20", "1e300",  Complaint::OutOfRange}),
    CaseName());
// clang-format on

struct StopCase {
    const char* name;
    std::vector<std::string> lines;  // "name=text" or an option
    const char* field;               // the field the stop names
    StopCheck check;
    const char* figure = nullptr;  // the first figure the stop names, as shown
    std::size_t secondary = 0;     // the secondary it names
};

class StoppedDesign : public ::testing::TestWithParam<StopCase> {};

// Stops before anything derived from the bad value is written; the output
// power, which no later check changes, may already stand on the sheet.
TEST_P(StoppedDesign, StopsNamingTheField) {
    SheetRun run;
    for (const std::string& line : GetParam().lines) run.apply({line});
    const FieldTexts before = run.snapshot();
    run.record();
    const CalculationOutcome outcome = run.press();
    ASSERT_EQ(outcome.verdict, Verdict::Stopped);
    const StopReason& stop = *outcome.stop;
    EXPECT_EQ(stop.field, std::optional<FieldId>(run.id(GetParam().field))) << stopText(outcome);
    EXPECT_EQ(stop.check, GetParam().check) << stopText(outcome);
    if (GetParam().figure) {
        ASSERT_FALSE(stop.figures.empty());
        EXPECT_EQ(stopFigureText(stop.figures[0]), GetParam().figure);
    }
    EXPECT_EQ(stop.secondary, GetParam().secondary);
    EXPECT_TRUE(without(run.writtenNames(), "txtP2").empty()) << ::testing::PrintToString(run.writes);
    const auto changed = differences(before, run.snapshot());
    EXPECT_LE(changed.size(), 1u) << ::testing::PrintToString(changed);
    EXPECT_TRUE(run.services.surface.empty());
}

INSTANTIATE_TEST_SUITE_P(
    BadSheets, StoppedDesign,
    ::testing::Values(
        // sizes without catalogue data
        StopCase{"UnknownSize76", {"TxtEI=76", "txtH=20"}, "TxtEI", StopCheck::CoreSizeUnknown, "76"},
        StopCase{"UnknownSize120", {"TxtEI=120", "txtH=60"}, "TxtEI", StopCheck::CoreSizeUnknown, "120"},
        StopCase{"UnknownSizeWithoutStack", {"TxtEI=77", "txtH=0"}, "TxtEI", StopCheck::CoreSizeUnknown, "77"},
        // beyond the automatic choice: 501 W
        StopCase{
            "PowerBeyondAutomaticChoice", {"cboU2=100", "cboI2=5.01"}, "TxtEI", StopCheck::PowerBeyondSelection, "501"},
        // a secondary after an empty one
        StopCase{"S3AfterEmptyS2", {"cboU3=0", "cboU4=12", "cboI4=1"}, "cboU4", StopCheck::SecondaryGap, nullptr, 3},
        StopCase{"S5AfterEmptyS3",
                 {"cboU3=5", "cboI3=1", "cboU6=12", "cboI6=1"},
                 "cboU6",
                 StopCheck::SecondaryGap,
                 nullptr,
                 5},
        // a secondary with a voltage, no current and no diameter
        StopCase{"S2WithoutCurrent", {"cboU3=12", "cboI3=0"}, "cboI3", StopCheck::SecondaryWithoutCurrent, nullptr, 2},
        StopCase{"S3WithoutCurrent",
                 {"cboU3=12", "cboI3=1", "cboU4=5", "cboI4=0"},
                 "cboI4",
                 StopCheck::SecondaryWithoutCurrent,
                 nullptr,
                 3},
        // S1 without voltage or current
        StopCase{"S1WithoutVoltage", {"cboU2=0", "cboU3=12", "cboI3=1"}, "cboU2", StopCheck::S1Incomplete},
        StopCase{"S1WithoutCurrent", {"cboI2=0"}, "cboI2", StopCheck::S1Incomplete},
        // typed wires outside the tables, or without strands
        StopCase{"PrimaryWireTooThick", {"txtd10=3"}, "txtd10", StopCheck::DiameterNotInTable, "3"},
        StopCase{"S1WireTooThick", {"txtd20=2.6"}, "txtd20", StopCheck::DiameterNotInTable, "2.6"},
        StopCase{"S1WireNegative", {"txtd20=-0.3"}, "txtd20", StopCheck::DiameterNotInTable, "-0.3"},
        StopCase{"PrimaryWireWithoutStrands", {"txtd10=0.3", "txtNpp=0"}, "txtNpp", StopCheck::StrandsNotPositive},
        StopCase{"S1WireNegativeStrands", {"txtd20=0.3", "txtNaa=-1"}, "txtNaa", StopCheck::FieldContent},
        // primary voltage and frequency
        StopCase{"PrimaryVoltageZero", {"cboU1=0"}, "cboU1", StopCheck::PrimaryVoltageNotPositive},
        StopCase{"PrimaryVoltageNegative", {"cboU1=-220"}, "cboU1", StopCheck::PrimaryVoltageNotPositive},
        StopCase{"FrequencyZero", {"TxtEI=35", "txtH=13.5", "cboF1=0"}, "cboF1", StopCheck::FrequencyNotPositive},
        StopCase{"FrequencyZeroChosenCore", {"cboF1=0"}, "cboF1", StopCheck::FrequencyNotPositive},
        StopCase{
            "FrequencyNegative", {"TxtEI=35", "txtH=13.5", "cboF1=-50"}, "cboF1", StopCheck::FrequencyNotPositive}),
    CaseName());

// The stop offers every size of the catalogue, in its order.
TEST(StoppedDesign, UnknownSizeOffersTheCatalogueSizes) {
    SheetRun run;
    run.apply({"TxtEI=75", "txtH=20"});
    const CalculationOutcome outcome = run.press();
    ASSERT_EQ(outcome.verdict, Verdict::Stopped);
    EXPECT_EQ(outcome.stop->sizes, "28, 35, 41, 48, 54, 57, 60, 66, 76.2, 85.8, 96, 105, 114, 133.2");
}

TEST(StoppedDesign, TypedDiameterWithinTheTablesComputes) {
    for (const char* line : {"txtd20=2.5", "txtd20=2.55"}) {
        SheetRun run;
        run.apply({line});
        const CalculationOutcome outcome = run.press();
        EXPECT_NE(outcome.verdict, Verdict::Stopped) << line << ": " << stopText(outcome);
    }
}

TEST(StoppedDesign, ZeroStrandsAreReplacedWhenTheWireIsChosen) {
    SheetRun run;
    run.set("txtNpp", "0");
    const CalculationOutcome outcome = run.press();
    EXPECT_EQ(outcome.verdict, Verdict::Fits) << stopText(outcome);
    EXPECT_GE(run.number("txtNpp"), 1);
}

TEST(StoppedDesign, ZeroCurrentWithTypedDiameterComputesTheRow) {
    SheetRun run;
    run.apply({"cboU3=12", "cboI3=0", "txtd30=0.3"});
    run.record();
    const CalculationOutcome outcome = run.press();
    EXPECT_NE(outcome.verdict, Verdict::Stopped) << stopText(outcome);
    EXPECT_GE(run.writeCount("TextR3"), 1);
    EXPECT_EQ(run.writeCount("txtNbb"), 0);  // a typed wire keeps its strands
    EXPECT_EQ(run.text("txtd30"), "0.3");
}

}  // namespace
}  // namespace ei::testing
