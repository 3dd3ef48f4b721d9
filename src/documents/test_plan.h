// The test plan (测试规范) of a finished press: the routine tests of
// the wound transformer in the order a tester runs them, each with its
// nominal figure and limits: the DC resistance of each winding at 20 °C, the
// no-load voltages, the no-load current and loss, the polarity, the hi-pot
// tests and the insulation resistance. The tolerances and the insulation
// tests come from the data set's test rules for the order's insulation type.
// Values only: the words layer makes its text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dataset/test_rules.h"
#include "design/press_result.h"
#include "sheets/document_settings.h"

namespace ei {

enum class TestKind : std::uint8_t {
    Dcr,
    OpenVoltage,
    NoLoadCurrent,
    NoLoadLoss,
    Polarity,
    Hipot,
    InsulationResistance
};

// As the tester's CSV names them, in the order of TestKind.
inline constexpr std::string_view kTestKindKeys[] = {"dcr",      "open_voltage", "no_load_current",      "no_load_loss",
                                                     "polarity", "hipot",        "insulation_resistance"};

// One row: a figure of one step. A hi-pot step has two rows (its test
// voltage, and the trip current as the most), an insulation-resistance step
// two (its test voltage, and the least resistance).
struct TestRow {
    int step = 0;  // from 1; the rows of one step share it
    TestKind test = TestKind::Dcr;
    std::string between;  // "P1", "P1-S1" or "P1-core"
    std::optional<double> nominal, min, max;
    std::string_view unit;       // Ω, V, mA, W, kV, MΩ; empty for the polarity
    std::optional<double> time;  // [s] how long the test voltage is held
};

struct TestPlan {
    InsulationType insulation = InsulationType::Basic;
    double dcrTolerance = 0, openVoltageTolerance = 0;           // ± [%]
    double noLoadCurrentTolerance = 0, noLoadLossTolerance = 0;  // above the computed figure [%]
    std::string metal;                                           // the wire metal's name
    double statedAt = 0;             // [°C] the temperature the press's resistances hold at
    double temperatureConstant = 0;  // k [°C] of the metal
    std::vector<TestRow> rows;
};

// The tests of a press that ended "能绕下", with the order's insulation type
// and the data set's rules.
TestPlan testPlanOf(const FinishedPress& press, const DocumentSettings& settings, const std::vector<TestRule>& rules);

// The tester's CSV (RFC 4180, header step,test,between,nominal,min,max,unit,time_s).
std::string testsCsvText(const TestPlan& tests);

}  // namespace ei
