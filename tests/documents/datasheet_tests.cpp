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
