// The typed figures of one press: the inputs as read, the core, the bobbin
// window, turns, windings, losses, temperature and regulation. The steps fill
// them as the press runs; a finished press hands them on.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "catalog/core_curves.h"
#include "catalog/ei_core_catalogue.h"
#include "catalog/wire_materials.h"
#include "catalog/wire_tables.h"
#include "design/layer_build.h"
#include "sheets/design_sheet.h"

namespace ei {

enum class BobbinShape { EqualSections, SharedWindow, BigSmallSections };

struct BobbinWindow {
    BobbinShape shape = BobbinShape::EqualSections;
    double windingWidth = 0;       // [mm]; big section for BigSmallSections
    double windingDepth = 0;       // [mm]
    double smallSectionWidth = 0;  // [mm]
    double smallSectionDepth = 0;  // [mm]
    double turnBaseA = 0;          // [mm]
    double turnBaseC = 0;          // [mm]
    double dissipationCoefficient = 0;
    double dissipationFactor = 0;
    double primaryWindowArea = 0;    // [mm²]
    double secondaryWindowArea = 0;  // [mm²]
    double windowUseFactor = 0;
};

// One winding's wire, turn length, resistance and weight.
struct WindingResult {
    double turns = 0;
    double strandCount = 0;
    float bareDiameter = 0;        // [mm]
    double insulatedDiameter = 0;  // [mm]
    double resistance = 0;         // [Ω]
    float weight = 0;              // [g]
    double gradeDiameter = 0;      // [mm] the overall diameter of 导线牌号's grade; 0 where its table has none

    // The diameter its layers are laid at: the grade's, else the sheet's table's [mm].
    double layingDiameter() const { return gradeDiameter > 0 ? gradeDiameter : insulatedDiameter; }
};

// An input of the sheet: its text as typed and the number it reads as.
struct TypedValue {
    std::string text;
    double value = 0;
};

// The P2 and P3 rows of the primary as typed: leads, their colours, turns.
struct PrimaryTapNotes {
    std::string lead2, lead2Colour, lead3, lead3Colour, turns2;  // the P2 row
    std::string turns3, colour3;                                 // the P3 row
    bool operator==(const PrimaryTapNotes&) const = default;
};

// The notes of the sheet that the documents print, as typed at the press;
// no step reads them.
struct DesignNotes {
    std::string customer;                                 // 定货单位
    std::string orderDate;                                // 定货日期
    std::string deliveryDate;                             // 交货日期
    std::string quantity;                                 // 数量
    std::string wireGrade;                                // 导线牌号
    std::array<std::string, kWindingCount> leadColour{};  // P1, S1..S7
    PrimaryTapNotes taps;
    bool operator==(const DesignNotes&) const = default;
};

// The notes as the sheet holds them now.
DesignNotes readDesignNotes(const DesignSheet& sheet);

// Inputs as read and checked (readDesignInputs); read by every step.
struct DesignInputs {
    TypedValue U1;
    std::array<TypedValue, kSecondaryCount> U{};  // load voltages of S1..S7
    std::array<TypedValue, kSecondaryCount> I{};  // load currents of S1..S7
    TypedValue typedRegulation;                   // cboE5
    TypedValue F;                                 // frequency [Hz]
    TypedValue coreSize;                          // TxtEI; selectCore puts its choice here
    TypedValue primaryTurnsInput;                 // txtW1; computeTurns puts its turns here
    bool primaryTurnsTyped = false;               // txtW1 held turns at the press (its text is the typed one)
    std::array<double, kWindingCount> strands{};  // P1, S1..S7; chooseWire sets those it chooses
    double maxStrandDiameter = 0;                 // txtd00 [mm]
    double P2 = 0;                                // output power [W]
    std::size_t secondariesInUse = 0;             // S1..Sk with a voltage
    // The strands as typed, and whether a diameter was (its strands then stay).
    std::array<std::string, kWindingCount> typedStrands{};
    std::array<bool, kWindingCount> wireTyped{};
    // The option groups, read once at the start of the press.
    const WireMetal* wireMetal = nullptr;                  // 导线种类's metal row; none when the catalogue lacks it
    bool hotTest = false;                                  // 测试方法 热态
    bool openStructure = true;                             // 结构 开放, else an adapter housing
    BobbinShape bobbinShape = BobbinShape::EqualSections;  // 胶心形状
    bool ownBobbinSizes = false;                           // 要否改变胶芯尺寸 要
    bool printListing = false;                             // 数据要否打印 要
    DesignNotes notes;
};

// Dimensions and cooling surfaces (computeCore); read by the turns, the
// currents and the temperature.
struct CoreFigures {
    CoreDimensions dimensions{};
    double coilSurface = 0;  // [cm²]
    double coreSurface = 0;  // [cm²]
    double surfaceRatio = 0;
};

// Flux density and turns of the pass (computeTurns); B is first the typed
// one (readDesignInputs) or the table's (selectCore), and computeTemperature
// corrects the secondary turns. Read by every later step of the pass.
struct TurnFigures {
    double B = 0;  // flux density [T]
    double N1 = 0;
    std::array<double, kWindingCount> N{};  // N[0] unused; N[k] turns of Sk
};

// The wire metal (readWireMaterial) and each winding's wire
// (computePrimaryWinding, computeSecondaryWindings); read by the currents,
// the temperature, the fit check and the listing.
struct WindingFigures {
    double metalDensity = 0;           // [g/cm³]
    double resistanceCoefficient = 0;  // [Ω] per metre of a 1 mm strand
    std::array<WindingResult, kWindingCount> result{};
    WireLookup wire;             // the wire tables' last lookup
    bool filledByGrade = false;  // the grade's overall diameters stood for the sheet's insulated ones
};

// Currents and iron loss (computeCurrentsAndIronLoss,
// computeNoLoadAndLoadCurrents), copper loss and temperature
// (computeTemperature); read by the regulation and the listing.
struct LossFigures {
    CoreCurveLookup curves;           // the core curves' last lookup and their count
    double reflectedLoadCurrent = 0;  // [A]
    double lookupFluxDensity = 0;     // [T]
    double curvesEnd = 0;             // [T] where the last step of the group looked up starts; 0: no group
    double Pc = 0;                    // iron loss [W]
    double primaryCurrent = 0;        // [A]
    double magnetisingCurrent = 0;    // [A]
    double noLoadCurrent = 0;         // [mA] of the last pass, as the sheet shows it
    double loadFluxDensity = 0;       // [T]
    double loadIronLoss = 0;          // [W]
    double Pm = 0;                    // copper loss [W]
    double hotFactor = 0;
    double temperatureRise = 0;  // [K]
    int heatLoopCount = 0;
};

// Fill ratios, voltages and regulation (checkFitAndRegulation); read by the
// listing. `assumed` is the U% of the running pass: the typed one
// (readDesignInputs), then the one the pass before found; selectCore and
// computeTurns read it.
struct RegulationFigures {
    double assumed = 0;
    double K1 = 0, K2 = 0;
    std::array<double, kWindingCount> noLoadVoltage{};  // index k: Sk
    std::array<double, kWindingCount> loadVoltage{};
    std::array<double, kWindingCount> regulationOf{};  // U2%..U8% at index 1..7
    int regulationCount = 0;
    int fitCheckCount = 0;
};

// The layer check the verdict took (verdict_by_layers on): the section the
// layers could not take, when it ended the design "绕不下".
struct LayerVerdictFigures {
    bool checked = false;  // the data set made the layer check part of the verdict
    bool tooFull = false;
    CardSectionKind kind = CardSectionKind::SharedWindow;
    CardSectionSize size = CardSectionSize::Whole;
    bool complete = true;  // every winding of the section could be laid
    double ratio = 0;      // its build / depth
    double limit = 0;      // the build limit
};

struct PressFigures {
    DesignInputs inputs;
    CoreFigures core;
    BobbinWindow bobbin;  // computeBobbinWindow; read by the windings, temperature and fit
    TurnFigures turns;
    WindingFigures windings;
    LossFigures losses;
    RegulationFigures regulation;
    LayerVerdictFigures layerVerdict;
};

}  // namespace ei
