// The working values of one press of the compute command, and the helpers by
// which the steps read and write the sheet. Everything here starts empty at
// the press and is dropped at its end; only the sheet and Module1 remain.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "catalog/catalogue.h"
#include "sheets/design_sheet.h"
#include "sheets/module1.h"
#include "sheets/window_services.h"

namespace ei {

// Thrown by a step that cannot go on: the user is told `message`, and `field`
// (when known) is the field to look at. The driver turns it into an outcome.
struct CalculationStop : std::runtime_error {
    CalculationStop(const std::string& message, std::optional<FieldId> field)
        : std::runtime_error(message), field(field) {}
    std::optional<FieldId> field;
};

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
};

// An input of the sheet: its text as typed and the number it reads as.
struct TypedValue {
    std::string text;
    double value = 0;
};

// Inputs as read and checked (readDesignInputs); read by every step.
struct DesignInputs {
    TypedValue U1;
    std::array<TypedValue, kSecondaryCount> U{};  // load voltages of S1..S7
    std::array<TypedValue, kSecondaryCount> I{};  // load currents of S1..S7
    TypedValue typedRegulation;                   // cboE5
    TypedValue F;                                 // frequency [Hz]
    TypedValue primaryTurnsInput;                 // txtW1; computeTurns puts its turns here
    bool primaryTurnsTyped = false;               // txtW1 held turns at the press
    std::array<double, kWindingCount> strands{};  // P1, S1..S7; chooseWire sets those it chooses
    double maxStrandDiameter = 0;                 // txtd00 [mm]
    double P2 = 0;                                // output power [W]
    std::size_t secondariesInUse = 0;             // S1..Sk with a voltage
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
    WireLookup wire;  // the wire tables' last lookup
};

// Currents and iron loss (computeCurrentsAndIronLoss,
// computeNoLoadAndLoadCurrents), copper loss and temperature
// (computeTemperature); read by the regulation and the listing.
struct LossFigures {
    CoreCurveLookup curves;           // the core curves' last lookup and their count
    double reflectedLoadCurrent = 0;  // [A]
    double lookupFluxDensity = 0;     // [T]
    double Pc = 0;                    // iron loss [W]
    double primaryCurrent = 0;        // [A]
    double magnetisingCurrent = 0;    // [A]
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

struct Calculation {
    Calculation(DesignSheet& sheet, Module1& module1, WindowServices& services,
                const Catalogue& catalogue = builtInCatalogue())
        : sheet(sheet), module1(module1), services(services), catalogue(catalogue) {}

    DesignSheet& sheet;
    Module1& module1;
    WindowServices& services;
    const Catalogue& catalogue;  // every table the steps look up

    DesignInputs inputs;
    CoreFigures core;
    BobbinWindow bobbin;  // computeBobbinWindow; read by the windings, temperature and fit
    TurnFigures turns;
    WindingFigures windings;
    LossFigures losses;
    RegulationFigures regulation;

    // Sheet access. A number read from a text that is not one stops the
    // calculation, naming the field.
    double readNumber(FieldId field) const;
    float readSingle(FieldId field) const;
    void write(FieldId field, std::string text);
    // Writes a computed number; a value that is not finite stops the
    // calculation instead of reaching the sheet.
    void writeDouble(FieldId field, double value);
    void writeSingle(FieldId field, float value);
    // The answer of a number prompt, or a stop when it is cancelled or not a number.
    double askNumber(const std::string& prompt);

    [[noreturn]] void stop(const std::string& message, std::optional<FieldId> field = std::nullopt) const;
    // Stops with `reason` when the divisor is 0 or a value is not finite.
    void requireNonZero(double divisor, std::string_view reason, std::optional<FieldId> field = std::nullopt) const;
    // Stops, naming the field, when a computed value is not finite.
    void requireFinite(double value, FieldId field) const;

private:
    // The text last written for each field from a number: a pass often writes
    // the value of the pass before again.
    struct WrittenNumber {
        bool single = false;
        double value = 0;
        std::string text;
    };
    std::array<WrittenNumber, std::size(kDesignFields)> written_{};
    void writeNumber(FieldId field, double value, bool single);
};

}  // namespace ei
