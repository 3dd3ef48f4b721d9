// The datasheet (规格书) for the customer: the order, the core and
// bobbin, the rated input and every output with the computed voltages, both
// forms of the regulation, the losses and the efficiency they give, the
// temperature rise against the insulation class, no-load current, weights.
// Only figures the press computed, figures derived from them as stated here,
// or texts the user typed; the words layer makes its text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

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

struct Datasheet {
    std::string orderId, customer, orderDate, date;
    double coreSize = 0;                               // EI [mm]
    double stackHeight = 0;                            // [mm]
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
    double noLoadCurrent = 0;  // [mA]
    double coreWeight = 0;     // [kg]
    double copperWeight = 0;   // [g]
    std::string fillGrade;     // 导线牌号 as typed when its overall diameters filled the window; else empty
};

// The sheet of a press that ended "能绕下", of the inputs and notes the press
// read; `date` is today's.
Datasheet datasheetOf(const FinishedPress& press, const DocumentSettings& settings, const std::string& orderId,
                      const std::string& date);

}  // namespace ei
