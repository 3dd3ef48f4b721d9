// The specification sheet shows the press's figures as the design sheet
// shows them, and derives the rest as it states.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "documents/specification_sheet.h"
#include "support/sheet_fixtures.h"
#include "words/press_wording.h"

namespace ei::testing {
namespace {

struct SpecField {
    const char* field;  // of the design sheet after the press
    std::function<double(const SpecificationSheet&)> figure;
    bool single = false;  // a value of Module1, shown in single precision
};

void PrintTo(const SpecField& c, std::ostream* os) { *os << c.field; }

class SpecificationFigures : public ::testing::TestWithParam<SpecField> {};

TEST_P(SpecificationFigures, EqualThePressesOnTheSheet) {
    SheetRun run;
    run.apply({"cboU3=12", "cboI3=0.2", "Opt5"});
    const PressResult result = pressAnswering({run.sheet, run.module1, kTestDate, &builtInCatalogue(), &pressWording()},
                                              [](const PressQuestion&) { return std::string(); });
    const auto& press = std::get<FinishedPress>(result);
    ASSERT_EQ(press.verdict, Verdict::Fits);
    const SpecificationSheet spec = specificationOf(press, run.sheet, DocumentSettings{}, "", kTestDate);
    applyPress(press, run.sheet, run.module1, run.services);
    const double shown = run.number(GetParam().field);
    if (GetParam().single) EXPECT_EQ(toSingle(GetParam().figure(spec)), toSingle(shown));
    else EXPECT_NEAR(GetParam().figure(spec), shown, 1e-9 * std::max(1.0, std::fabs(shown)));
}

using S = const SpecificationSheet&;
INSTANTIATE_TEST_SUITE_P(Fields, SpecificationFigures,
                         ::testing::Values(SpecField{"TxtEI", [](S s) { return s.coreSize; }, true},
                                           SpecField{"txtH", [](S s) { return s.stackHeight; }, true},
                                           SpecField{"cboU1", [](S s) { return s.inputVoltage; }},
                                           SpecField{"cboF1", [](S s) { return s.frequency; }},
                                           SpecField{"cboU3", [](S s) { return s.outputs.at(1).ratedVoltage; }},
                                           SpecField{"cboI3", [](S s) { return s.outputs.at(1).ratedCurrent; }},
                                           SpecField{"txtU20", [](S s) { return s.outputs.at(0).noLoadVoltage; }},
                                           SpecField{"txtU33", [](S s) { return s.outputs.at(1).loadVoltage; }},
                                           SpecField{"txtU21", [](S s) { return s.outputs.at(0).regulation; }},
                                           SpecField{"txtP2", [](S s) { return s.outputPower; }},
                                           SpecField{"txtPm", [](S s) { return s.copperLoss; }},
                                           SpecField{"txtPc", [](S s) { return s.ironLoss; }},
                                           SpecField{"txtT", [](S s) { return s.temperatureRise; }},
                                           SpecField{"txtI7", [](S s) { return s.noLoadCurrent; }},
                                           SpecField{"txtG11", [](S s) { return s.coreWeight; }, true}),
                         [](const auto& info) { return std::string(info.param.field); });

// Derived: both regulations from U0 and U, the efficiency from the losses,
// the copper weight from the windings, the class against ambient + rise.
TEST(SpecificationSheet, DerivesAsItStates) {
    SheetRun run;
    run.apply({"Opt5"});
    const PressResult result = pressAnswering({run.sheet, run.module1, kTestDate, &builtInCatalogue(), &pressWording()},
                                              [](const PressQuestion&) { return std::string(); });
    const auto& press = std::get<FinishedPress>(result);
    DocumentSettings settings;
    settings.insulationClass = 0;  // A, 105 °C
    settings.ambient = 105 - press.figures.losses.temperatureRise + 1;
    const SpecificationSheet spec = specificationOf(press, run.sheet, settings, "", kTestDate);
    applyPress(press, run.sheet, run.module1, run.services);
    const double U0 = run.number("txtU20"), U = run.number("txtU22");
    ASSERT_EQ(spec.outputs.size(), 1u);
    EXPECT_NEAR(spec.outputs[0].regulationOfLoad, (U0 - U) / U * 100, 1e-9);
    const double P2 = run.number("txtP2"), Pm = run.number("txtPm"), Pc = run.number("txtPc");
    EXPECT_NEAR(spec.efficiency, P2 / (P2 + Pm + Pc), 1e-12);
    EXPECT_NEAR(spec.copperWeight, run.number("txtG1") + run.number("txtG2"), 1e-4);
    EXPECT_TRUE(spec.hotTest);
    EXPECT_EQ(spec.insulation.temperature, 105);
    EXPECT_FALSE(spec.withinClass);
    settings.ambient -= 2;
    EXPECT_TRUE(specificationOf(press, run.sheet, settings, "", kTestDate).withinClass);
}

}  // namespace
}  // namespace ei::testing
