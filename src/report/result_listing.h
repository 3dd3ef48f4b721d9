// The figures of the printed listing of a finished design.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace ei {

// One winding's figures in the listing.
struct ListedWinding {
    double turns = 0;          // a secondary without turns is not listed
    std::string current;       // load current as typed [A]
    double resistance = 0;     // [Ω]
    float weight = 0;          // [g]
    float diameter = 0;        // bare [mm]
    double noLoadVoltage = 0;  // [V]
    double loadVoltage = 0;    // [V]
    double regulation = 0;     // [%]
};

struct ListingFigures {
    std::string date;
    double B = 0;                                  // flux density [T]
    std::string typedRegulation;                   // U% as typed
    std::string U1;                                // primary voltage as typed
    std::string typedFrequency;                    // cboF1 as typed
    double P2 = 0;                                 // [W]
    std::optional<std::string> typedPrimaryTurns;  // txtW1 as typed when it held turns at the press
    std::array<ListedWinding, 8> winding{};        // P1, S1..S7
    double Pm = 0;                                 // copper loss [W]
    float Gc = 0;                                  // core weight [kg]
    double Pc = 0;                                 // iron loss [W]
    // 导线牌号 as typed, when its overall diameters filled the window.
    std::optional<std::string> fillGrade;
    bool verdictByLayers = false;  // the layer check was part of the verdict
};

}  // namespace ei
