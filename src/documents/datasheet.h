// The datasheet (规格书) for the customer: the order, the core and
// bobbin, the rated input and every output with the computed voltages, both
// forms of the regulation, the losses and the efficiency they give, the
// temperature rise against the insulation class, no-load current, weights;
// for incoming inspection the part numbers, the outline of the core pack and
// each winding's DC resistance at 20 °C with its tolerance.
// Only figures the press computed, figures derived from them as stated here,
// or texts the user typed; the words layer makes its text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "dataset/test_rules.h"
#include "design/press_result.h"
#include "design/winding_window_figures.h"
#include "sheets/design_sheet.h"
#include "sheets/document_settings.h"

namespace ei {

struct DatasheetOutput {
    std::size_t winding = 0;      // k for Sk
    double ratedVoltage = 0;      // [V]
    double ratedCurrent = 0;      // [A]
    double noLoadVoltage = 0;     // U0 [V]
    double loadVoltage = 0;       // U [V]
    double regulation = 0;        // (U0 − U)/U0 [%], as the sheet has it
    double regulationOfLoad = 0;  // (U0 − U)/U [%]
};

// A winding's DC resistance: as the press computed it (阻值, at the
// temperature the metal's coefficient is stated at) and at 20 °C.
struct DatasheetResistance {
    std::size_t winding = 0;   // 0 for P1, k for Sk
    double resistance = 0;     // [Ω] at `statedAt`
    double statedAt = 0;       // [°C]
    double at20 = 0;           // [Ω]
    double low = 0, high = 0;  // at20 less and more the tolerance [Ω]
};

struct Datasheet {
    std::string orderId, customer, orderDate, date;
    std::string partNumber, customerPartNumber;        // 本厂料号, 客户料号; empty: none
    double coreSize = 0;                               // EI [mm]
    double stackHeight = 0;                            // [mm]
    double laminationWidth = 0;                        // the outline of the core pack [mm]
    double laminationHeight = 0;                       // [mm]
    std::string metal;                                 // the wire's metal as the data set names it
    double metalConstant = 0;                          // its k [°C] (documents/resistance_at_20.h)
    WindowSections bobbin = WindowSections::Separate;  // 套装, 工字 or 王字
    double inputVoltage = 0;                           // [V]
    double frequency = 0;                              // [Hz]
    std::vector<DatasheetOutput> outputs;
    double outputPower = 0;      // P2 [W]
    double copperLoss = 0;       // Pm [W]
    double ironLoss = 0;         // Pc [W]
    double efficiency = 0;       // P2 / (P2 + Pm + Pc)
    double temperatureRise = 0;  // [K]
    bool hotTest = false;
    InsulationClass insulation{};
    double ambient = 0;  // [°C]
    double hottest = 0;  // ambient + rise [°C]
    bool withinClass = false;
    double noLoadCurrent = 0;                      // [mA]
    double coreWeight = 0;                         // [kg]
    double copperWeight = 0;                       // [g]
    std::vector<DatasheetResistance> resistances;  // P1, then S1…Sk
    double resistanceTolerance = 0;                // ± of the nominal, a fraction
    std::string fillGrade;  // 导线牌号 as typed when its overall diameters filled the window; else empty
};

// The sheet of a press that ended "能绕下", of the inputs and notes the press
// read; `date` is today's.
// The resistances' tolerance is the data set's `dcr` test rule for the
// order's insulation type, as the test plan checks it.
Datasheet datasheetOf(const FinishedPress& press, const DocumentSettings& settings, const std::string& orderId,
                      const std::string& date, const std::vector<TestRule>& testRules = builtInTestRules());

}  // namespace ei
