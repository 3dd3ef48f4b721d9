// The datasheet shows the press's figures as the design sheet
// shows them, and derives the rest as it states.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "dataset/data_set.h"
#include "documents/datasheet.h"
#include "support/sheet_fixtures.h"
#include "words/document_words.h"
#include "words/press_wording.h"

namespace ei::testing {
namespace {

struct DatasheetField {
    const char* field;  // of the design sheet after the press
    std::function<double(const Datasheet&)> figure;
    bool single = false;  // a value of Module1, shown in single precision
};

void PrintTo(const DatasheetField& c, std::ostream* os) { *os << c.field; }

class DatasheetFigures : public ::testing::TestWithParam<DatasheetField> {};

TEST_P(DatasheetFigures, EqualThePressesOnTheSheet) {
    SheetRun run;
    run.apply({"cboU3=12", "cboI3=0.2", "Opt5"});
    const PressResult result = pressAnswering({run.sheet, run.module1, kTestDate, &builtInCatalogue(), &pressWording()},
                                              [](const PressQuestion&) { return std::string(); });
    const auto& press = std::get<FinishedPress>(result);
    ASSERT_EQ(press.verdict, Verdict::Fits);
    const Datasheet sheet = datasheetOf(press, DocumentSettings{}, "", kTestDate);
    applyPress(press, run.sheet, run.module1, run.services);
    const double shown = run.number(GetParam().field);
    if (GetParam().single) EXPECT_EQ(toSingle(GetParam().figure(sheet)), toSingle(shown));
    else EXPECT_NEAR(GetParam().figure(sheet), shown, 1e-9 * std::max(1.0, std::fabs(shown)));
}

using S = const Datasheet&;
INSTANTIATE_TEST_SUITE_P(Fields, DatasheetFigures,
                         ::testing::Values(DatasheetField{"TxtEI", [](S s) { return s.coreSize; }, true},
                                           DatasheetField{"txtH", [](S s) { return s.stackHeight; }, true},
                                           DatasheetField{"cboU1", [](S s) { return s.inputVoltage; }},
                                           DatasheetField{"cboF1", [](S s) { return s.frequency; }},
                                           DatasheetField{"cboU3", [](S s) { return s.outputs.at(1).ratedVoltage; }},
                                           DatasheetField{"cboI3", [](S s) { return s.outputs.at(1).ratedCurrent; }},
                                           DatasheetField{"txtU20", [](S s) { return s.outputs.at(0).noLoadVoltage; }},
                                           DatasheetField{"txtU33", [](S s) { return s.outputs.at(1).loadVoltage; }},
                                           DatasheetField{"txtU21", [](S s) { return s.outputs.at(0).regulation; }},
                                           DatasheetField{"txtP2", [](S s) { return s.outputPower; }},
                                           DatasheetField{"txtPm", [](S s) { return s.copperLoss; }},
                                           DatasheetField{"txtPc", [](S s) { return s.ironLoss; }},
                                           DatasheetField{"txtT", [](S s) { return s.temperatureRise; }},
                                           DatasheetField{"txtI7", [](S s) { return s.noLoadCurrent; }},
                                           DatasheetField{"txtG11", [](S s) { return s.coreWeight; }, true}),
                         [](const auto& info) { return std::string(info.param.field); });

// Derived: both regulations from U0 and U, the efficiency from the losses,
// the copper weight from the windings, the class against ambient + rise.
TEST(Datasheet, DerivesAsItStates) {
    SheetRun run;
    run.apply({"Opt5"});
    const PressResult result = pressAnswering({run.sheet, run.module1, kTestDate, &builtInCatalogue(), &pressWording()},
                                              [](const PressQuestion&) { return std::string(); });
    const auto& press = std::get<FinishedPress>(result);
    DocumentSettings settings;
    settings.insulationClass = 0;  // A, 105 °C
    settings.ambient = 105 - press.figures.losses.temperatureRise + 1;
    const Datasheet sheet = datasheetOf(press, settings, "", kTestDate);
    applyPress(press, run.sheet, run.module1, run.services);
    const double U0 = run.number("txtU20"), U = run.number("txtU22");
    ASSERT_EQ(sheet.outputs.size(), 1u);
    EXPECT_NEAR(sheet.outputs[0].regulationOfLoad, (U0 - U) / U * 100, 1e-9);
    const double P2 = run.number("txtP2"), Pm = run.number("txtPm"), Pc = run.number("txtPc");
    EXPECT_NEAR(sheet.efficiency, P2 / (P2 + Pm + Pc), 1e-12);
    EXPECT_NEAR(sheet.copperWeight, run.number("txtG1") + run.number("txtG2"), 1e-4);
    EXPECT_TRUE(sheet.hotTest);
    EXPECT_EQ(sheet.insulation.temperature, 105);
    EXPECT_FALSE(sheet.withinClass);
    settings.ambient -= 2;
    EXPECT_TRUE(datasheetOf(press, settings, "", kTestDate).withinClass);
}

}  // namespace
}  // namespace ei::testing

namespace ei::testing {
namespace {

// A design whose window the grade's diameters filled says so; one of the
// sheet's table says nothing.
TEST(Datasheet, SaysWhenTheGradeFilledTheWindow) {
    DataSet set = factoryDataSet();
    set.designRules.fillByGrade = true;
    const Catalogue graded = makeCatalogue(set);
    for (const Catalogue* catalogue : {&builtInCatalogue(), &graded}) {
        SheetRun run;
        run.apply({"cboU2=12", "cboI2=0.7"});
        const PressResult result = pressAnswering({run.sheet, run.module1, kTestDate, catalogue, &pressWording()},
                                                  [](const PressQuestion&) { return std::string(); });
        const auto& press = std::get<FinishedPress>(result);
        ASSERT_EQ(press.verdict, Verdict::Fits);
        const Datasheet sheet = datasheetOf(press, DocumentSettings{}, "", kTestDate);
        const std::vector<std::string> lines = datasheetLines(sheet);
        const std::string said = "导线外径按导线牌号 QZ-1 的最大外径计算（槽满率、匝长、电阻、铜损、温升）";
        if (catalogue == &graded) {
            EXPECT_EQ(sheet.fillGrade, "QZ-1");
            EXPECT_EQ(lines.back(), said);
        } else {
            EXPECT_EQ(sheet.fillGrade, "");
            EXPECT_NE(lines.back(), said);
        }
    }
}

}  // namespace
}  // namespace ei::testing

namespace ei::testing {
namespace {

struct ResistanceCase {
    const char* name;
    const char* metal;  // option of 导线种类
    double statedAt;    // the data set's stated_at [°C]
    double k;           // the metal's constant, as published [°C]
};

void PrintTo(const ResistanceCase& c, std::ostream* os) { *os << c.name; }

class DatasheetResistances : public ::testing::TestWithParam<ResistanceCase> {};

// Each winding's 阻值 as the sheet shows it, and at 20 °C by the metal's
// straight line from the temperature its data set states the coefficient at,
// within ±10 %.
TEST_P(DatasheetResistances, AreThePressesAt20Degrees) {
    const ResistanceCase& c = GetParam();
    DataSet set = factoryDataSet();
    std::string metalName;
    for (WireMetal& metal : set.wireMetals) {
        if (metal.option != c.metal) continue;
        metal.statedAt = c.statedAt;
        metalName = metal.name;
    }
    ASSERT_FALSE(metalName.empty());
    const Catalogue catalogue = makeCatalogue(set);
    SheetRun run;
    run.apply({"cboU3=12", "cboI3=0.2", c.metal});
    const PressResult result = pressAnswering({run.sheet, run.module1, kTestDate, &catalogue, &pressWording()},
                                              [](const PressQuestion&) { return std::string(); });
    ASSERT_TRUE(std::holds_alternative<FinishedPress>(result));
    const auto& press = std::get<FinishedPress>(result);
    const Datasheet sheet = datasheetOf(press, DocumentSettings{}, "", kTestDate);
    applyPress(press, run.sheet, run.module1, run.services);
    EXPECT_EQ(sheet.metal, metalName);
    EXPECT_EQ(sheet.metalConstant, c.k);
    ASSERT_EQ(sheet.resistances.size(), 3u);  // P1, S1, S2
    const char* fields[] = {"TextR1", "TextR2", "TextR3"};
    for (std::size_t w = 0; w < 3; ++w) {
        const DatasheetResistance& r = sheet.resistances[w];
        const double typed = run.number(fields[w]);
        ASSERT_GT(typed, 0) << fields[w];
        EXPECT_EQ(r.winding, w);
        EXPECT_NEAR(r.resistance, typed, 1e-6 * typed) << fields[w];
        EXPECT_EQ(r.statedAt, c.statedAt);
        const double at20 = typed * (c.k + 20) / (c.k + c.statedAt);
        EXPECT_NEAR(r.at20, at20, 1e-6 * at20) << fields[w];
        EXPECT_NEAR(r.low, 0.9 * at20, 1e-6 * at20) << fields[w];
        EXPECT_NEAR(r.high, 1.1 * at20, 1e-6 * at20) << fields[w];
    }
    // A data set's own dcr tolerance gives the limits, as the test plan checks them.
    std::vector<TestRule> rules = builtInTestRules();
    for (TestRule& rule : rules) {
        if (rule.item == TestRuleItem::DcrTolerance) rule.value = 7;
    }
    const Datasheet own = datasheetOf(press, DocumentSettings{}, "", kTestDate, rules);
    EXPECT_EQ(own.resistanceTolerance, 0.07);
    EXPECT_NEAR(own.resistances[0].low, 0.93 * own.resistances[0].at20, 1e-9 * own.resistances[0].at20);
}

INSTANTIATE_TEST_SUITE_P(Metals, DatasheetResistances,
                         ::testing::Values(ResistanceCase{"CopperStatedAt20", "opt14", 20, 234.5},
                                           ResistanceCase{"CopperStatedAt75", "opt14", 75, 234.5},
                                           ResistanceCase{"CladAluminiumStatedAt75", "opt15", 75, 229},
                                           ResistanceCase{"AluminiumStatedAt60", "opt16", 60, 225}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OutlineCase {
    const char* name;
    const char* core;  // TxtEI
    double width;      // of the lamination, as the catalogue prints it [mm]
    double height;     // [mm]
};

void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

class DatasheetOutline : public ::testing::TestWithParam<OutlineCase> {};

// The core pack's outline: the lamination's width and height, the stack the
// press used.
TEST_P(DatasheetOutline, IsTheLaminationAndTheStack) {
    SheetRun run;
    run.apply({(std::string("TxtEI=") + GetParam().core).c_str(), "txtH=20", "cboI2=0.2"});
    const PressResult result = pressAnswering({run.sheet, run.module1, kTestDate, &builtInCatalogue(), &pressWording()},
                                              [](const PressQuestion&) { return std::string(); });
    ASSERT_TRUE(std::holds_alternative<FinishedPress>(result));
    const Datasheet sheet = datasheetOf(std::get<FinishedPress>(result), DocumentSettings{}, "", kTestDate);
    EXPECT_EQ(sheet.laminationWidth, GetParam().width);
    EXPECT_EQ(sheet.laminationHeight, GetParam().height);
    EXPECT_EQ(sheet.stackHeight, 20);
}

INSTANTIATE_TEST_SUITE_P(Cores, DatasheetOutline,
                         ::testing::Values(OutlineCase{"EI41", "41", 41, 33}, OutlineCase{"EI48", "48", 48, 40},
                                           OutlineCase{"EI76", "76.2", 76.2, 63.5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ei::testing
