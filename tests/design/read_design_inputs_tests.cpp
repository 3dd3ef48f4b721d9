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
    const char* named;  // what the message must contain to name the field
};

class NonNumericInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(NonNumericInput, StopsBeforeAnyWriteNamingTheField) {
    SheetRun run;
    run.apply({"cboU3=12", "cboI3=0.5"});  // S2 in use, so that its fields matter
    run.set(GetParam().field, GetParam().text);
    const FieldTexts before = run.snapshot();
    run.record();
    const CalculationOutcome outcome = run.press();
    EXPECT_EQ(outcome.verdict, Verdict::Stopped);
    EXPECT_EQ(outcome.field, std::optional<FieldId>(run.id(GetParam().field)));
    EXPECT_TRUE(hasChinese(outcome.message)) << outcome.message;
    EXPECT_TRUE(namesField(outcome.message, GetParam().named)) << outcome.message;
    EXPECT_TRUE(run.writes.empty()) << ::testing::PrintToString(run.writes);
    EXPECT_EQ(run.snapshot(), before);  // nothing typed is lost
    EXPECT_TRUE(run.services.prompts.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Fields, NonNumericInput,
    ::testing::Values(
        BadInput{"PrimaryVoltageLetters",  "cboU1",  "abc",   "P1|初级|U1"},
        BadInput{"S1VoltageWord",          "cboU2",  "nine",  "S1"},
        BadInput{"S1CurrentEmpty",         "cboI2",  "",      "S1"},
        BadInput{"S2VoltageTwoPoints",     "cboU3",  "1.2.3", "S2"},
        BadInput{"S2CurrentLetters",       "cboI3",  "abc",   "S2"},
        BadInput{"S7VoltageLetter",        "cboU8",  "x",     "S7"},
        BadInput{"S7CurrentLetter",        "cboI12", "x",     "S7"},
        BadInput{"S6CurrentDecimalComma",  "cboI11", "0,5",   "S6"},
        BadInput{"RegulationEmpty",        "cboE5",  "",      "调整率"},
        BadInput{"FrequencyWord",          "cboF1",  "fifty", "频率"},
        BadInput{"FluxDensitySign",        "txtB",   "?",     "磁通密度"},
        BadInput{"PrimaryTurnsLetters",    "txtW1",  "abc",   "初级匝数"},
        BadInput{"MaxDiameterEmpty",       "txtd00", "",      "最大线径"},
        BadInput{"StackLetter",            "txtH",   "h",     "迭厚"},
        BadInput{"CoreSizeWithPrefix",     "TxtEI",  "EI-35", "铁心尺寸"},
        BadInput{"PrimaryStrandsLetter",   "txtNpp", "a",     "P1|初级"},
        BadInput{"S1StrandsLetter",        "txtNaa", "a",     "S1"},
        BadInput{"S7StrandsEmpty",         "txtNgg", "",      "S7"},
        BadInput{"PrimaryDiameterLetter",  "txtd10", "x",     "P1|初级"},
        BadInput{"S2DiameterLetter",       "txtd30", "d",     "S2"},
        BadInput{"S7DiameterDash",         "txtd90", "-",     "S7"},
        // beyond the single range of the size, stack and diameters
        BadInput{"StackBeyondSingle",      "txtH",   "3.5e38", "迭厚"},
        BadInput{"CoreSizeBeyondSingle",   "TxtEI",  "-1e39",  "铁心尺寸"},
        BadInput{"S1DiameterBeyondSingle", "txtd20", "1e300",  "S1"}),
    CaseName());
// clang-format on

struct StopCase {
    const char* name;
    std::vector<std::string> lines;  // "name=text" or an option
    const char* field;               // the field the stop names; none when no single field is at fault
    const char* named;               // how the message names it ("|" between alternatives)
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
    EXPECT_EQ(outcome.verdict, Verdict::Stopped);
    if (GetParam().field) {
        EXPECT_EQ(outcome.field, std::optional<FieldId>(run.id(GetParam().field))) << outcome.message;
    }
    EXPECT_TRUE(hasChinese(outcome.message)) << outcome.message;
    EXPECT_TRUE(namesField(outcome.message, GetParam().named)) << outcome.message;
    EXPECT_TRUE(without(run.writtenNames(), "txtP2").empty()) << ::testing::PrintToString(run.writes);
    const auto changed = differences(before, run.snapshot());
    EXPECT_LE(changed.size(), 1u) << ::testing::PrintToString(changed);
    EXPECT_TRUE(run.services.surface.empty());
}

INSTANTIATE_TEST_SUITE_P(BadSheets, StoppedDesign,
                         ::testing::Values(
                             // sizes without catalogue data
                             StopCase{"UnknownSize76", {"TxtEI=76", "txtH=20"}, "TxtEI", "76"},
                             StopCase{"UnknownSize120", {"TxtEI=120", "txtH=60"}, "TxtEI", "120"},
                             StopCase{"UnknownSizeWithoutStack", {"TxtEI=77", "txtH=0"}, "TxtEI", "77"},
                             // beyond the automatic choice: 501 W
                             StopCase{"PowerBeyondAutomaticChoice", {"cboU2=100", "cboI2=5.01"}, nullptr, "501"},
                             // a secondary after an empty one
                             StopCase{"S3AfterEmptyS2", {"cboU3=0", "cboU4=12", "cboI4=1"}, "cboU4", "S3"},
                             StopCase{"S5AfterEmptyS3", {"cboU3=5", "cboI3=1", "cboU6=12", "cboI6=1"}, "cboU6", "S5"},
                             // a secondary with a voltage, no current and no diameter
                             StopCase{"S2WithoutCurrent", {"cboU3=12", "cboI3=0"}, "cboI3", "S2"},
                             StopCase{"S3WithoutCurrent", {"cboU3=12", "cboI3=1", "cboU4=5", "cboI4=0"}, "cboI4", "S3"},
                             // S1 without voltage or current
                             StopCase{"S1WithoutVoltage", {"cboU2=0", "cboU3=12", "cboI3=1"}, "cboU2", "S1"},
                             StopCase{"S1WithoutCurrent", {"cboI2=0"}, "cboI2", "S1"},
                             // typed wires outside the tables, or without strands
                             StopCase{"PrimaryWireTooThick", {"txtd10=3"}, "txtd10", "P1|初级"},
                             StopCase{"S1WireTooThick", {"txtd20=2.6"}, "txtd20", "S1"},
                             StopCase{"S1WireNegative", {"txtd20=-0.3"}, "txtd20", "S1"},
                             StopCase{"PrimaryWireWithoutStrands", {"txtd10=0.3", "txtNpp=0"}, "txtNpp", "P1|初级"},
                             StopCase{"S1WireNegativeStrands", {"txtd20=0.3", "txtNaa=-1"}, "txtNaa", "S1"},
                             // primary voltage and frequency
                             StopCase{"PrimaryVoltageZero", {"cboU1=0"}, "cboU1", "P1|初级|U1"},
                             StopCase{"PrimaryVoltageNegative", {"cboU1=-220"}, "cboU1", "P1|初级|U1"},
                             StopCase{"FrequencyZero", {"TxtEI=35", "txtH=13.5", "cboF1=0"}, "cboF1", "频率"},
                             StopCase{"FrequencyZeroChosenCore", {"cboF1=0"}, "cboF1", "频率"},
                             StopCase{"FrequencyNegative", {"TxtEI=35", "txtH=13.5", "cboF1=-50"}, "cboF1", "频率"}),
                         CaseName());

// The message offers every size of the catalogue, in its order.
TEST(StoppedDesign, UnknownSizeOffersTheCatalogueSizes) {
    SheetRun run;
    run.apply({"TxtEI=75", "txtH=20"});
    const CalculationOutcome outcome = run.press();
    ASSERT_EQ(outcome.verdict, Verdict::Stopped);
    EXPECT_NE(outcome.message.find("可用尺寸：28, 35, 41, 48, 54, 57, 60, 66, 76.2, 85.8, 96, 105, 114, 133.2；"),
              std::string::npos)
        << outcome.message;
}

TEST(StoppedDesign, TypedDiameterWithinTheTablesComputes) {
    for (const char* line : {"txtd20=2.5", "txtd20=2.55"}) {
        SheetRun run;
        run.apply({line});
        const CalculationOutcome outcome = run.press();
        EXPECT_NE(outcome.verdict, Verdict::Stopped) << line << ": " << outcome.message;
    }
}

TEST(StoppedDesign, ZeroStrandsAreReplacedWhenTheWireIsChosen) {
    SheetRun run;
    run.set("txtNpp", "0");
    const CalculationOutcome outcome = run.press();
    EXPECT_EQ(outcome.verdict, Verdict::Fits) << outcome.message;
    EXPECT_GE(run.number("txtNpp"), 1);
}

TEST(StoppedDesign, ZeroCurrentWithTypedDiameterComputesTheRow) {
    SheetRun run;
    run.apply({"cboU3=12", "cboI3=0", "txtd30=0.3"});
    run.record();
    const CalculationOutcome outcome = run.press();
    EXPECT_NE(outcome.verdict, Verdict::Stopped) << outcome.message;
    EXPECT_GE(run.writeCount("TextR3"), 1);
    EXPECT_EQ(run.writeCount("txtNbb"), 0);  // a typed wire keeps its strands
    EXPECT_EQ(run.text("txtd30"), "0.3");
}

}  // namespace
}  // namespace ei::testing
