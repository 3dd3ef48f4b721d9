// Closing every pass: fill ratios of the window, the fit check from the
// second pass on, voltages and regulation, and the regulation fed back as the
// assumption of the next pass.
#include <cmath>

#include "base/number_rules.h"
#include "design/formula_constants.h"
#include "design/steps.h"
#include "report/verdict.h"

namespace ei {

namespace {

struct Voltages {
    double noLoad;
    double load;
    double regulation;  // [%]
};

// No-load and load voltage of secondary k [V], cut to 0.01 V.
Voltages secondaryVoltages(const Calculation& c, std::size_t k) {
    const double U1 = c.inputs.U1.value;
    const double R1 = c.windings.result[0].resistance;
    Voltages v{};
    v.noLoad = Int((U1 * c.turns.N[k] / c.turns.N1) * 100) * 0.01;
    v.load = Int(((U1 - c.losses.hotFactor * c.losses.primaryCurrent * R1) / c.turns.N1 * c.turns.N[k] -
                  c.losses.hotFactor * c.inputs.I[k - 1].value * c.windings.result[k].resistance) *
                 100) *
             0.01;
    return v;
}

// The regulation [%] of a secondary whose no-load voltage is above 0.
void addRegulation(Voltages& v) { v.regulation = Int(((v.noLoad - v.load) * 100 / v.noLoad) * 100) * 0.01; }

// Every secondary with a voltage needs turns, a no-load and a load voltage
// above 0; otherwise the drops have run away and the design cannot work.
Halt requirePossibleSecondaries(const Calculation& c) {
    for (std::size_t k = 1; k <= kSecondaryCount && c.inputs.U[k - 1].value != 0; ++k) {
        const Voltages v = secondaryVoltages(c, k);
        const std::pair<SecondaryFigure, double> figures[] = {{SecondaryFigure::Turns, c.turns.N[k]},
                                                              {SecondaryFigure::NoLoadVoltage, v.noLoad},
                                                              {SecondaryFigure::LoadVoltage, v.load}};
        for (const auto& [figure, value] : figures) {
            if (value > 0) continue;
            return StopReason{.check = StopCheck::SecondaryNotPositive,
                              .field = kSecondaryFields[k - 1].voltage,
                              .secondary = k,
                              .figure = figure,
                              .figures = {StopFigure::inDouble(value)}};
        }
    }
    return {};
}

// Keeps a secondary's voltages for the listing and shows them on the sheet.
Halt showVoltages(Calculation& c, std::size_t k, const Voltages& v) {
    RegulationFigures& r = c.regulation;
    r.noLoadVoltage[k] = v.noLoad;
    r.loadVoltage[k] = v.load;
    r.regulationOf[k] = v.regulation;
    if (Halt h = c.writeDouble(kSecondaryFields[k - 1].loadVoltage, v.load)) return h;
    return c.writeDouble(kSecondaryFields[k - 1].noLoadVoltage, v.noLoad);
}

}  // namespace

// Fill of a winding in the window [mm²]: turns × strands × outer diameter².
double windingFill(const Calculation& c, std::size_t winding) {
    const double turns = winding == 0 ? c.turns.N1 : c.turns.N[winding];
    return turns * c.inputs.strands[winding] * square(c.windings.result[winding].insulatedDiameter);
}

Halt checkFitAndRegulation(Calculation& c) {
    const BobbinWindow& b = c.bobbin;
    RegulationFigures& r = c.regulation;
    if (b.shape == BobbinShape::SharedWindow) {
        double total = windingFill(c, 0);
        for (std::size_t k = 1; k <= kSecondaryCount; ++k) total += windingFill(c, k);
        r.K2 = Int(total / b.primaryWindowArea * 100) * 0.01;
        r.K1 = r.K2;
    } else {
        double secondaryFill = 0;
        for (std::size_t k = 1; k <= kSecondaryCount; ++k) secondaryFill += windingFill(c, k);
        r.K1 = Int(windingFill(c, 0) / b.primaryWindowArea * 100) * 0.01;
        r.K2 = Int(secondaryFill / b.secondaryWindowArea * 100) * 0.01;
    }

    ++r.fitCheckCount;
    if (r.fitCheckCount > 1 && !(r.K1 < 1 && r.K2 < 1)) {
        // Show by how much the windings overfill.
        if (Halt h = c.writeDouble(kPrimaryFill, r.K1)) return h;
        if (Halt h = c.writeDouble(kSecondaryFill, r.K2)) return h;
        c.showVerdict(Verdict::DoesNotFit);
        return Verdict::DoesNotFit;
    }

    if (Halt h = requirePossibleSecondaries(c)) return h;
    Voltages s1 = secondaryVoltages(c, 1);
    addRegulation(s1);
    if (Halt h = showVoltages(c, 1, s1)) return h;
    if (Halt h = c.writeDouble(kPrimaryFill, r.K1)) return h;
    if (Halt h = c.writeDouble(kSecondaryFill, r.K2)) return h;
    if (Halt h = c.writeDouble(kActualRegulation, s1.regulation)) return h;
    for (std::size_t k = 2; k <= kSecondaryCount; ++k) {
        if (c.turns.N[k] == 0) continue;
        Voltages v = secondaryVoltages(c, k);
        addRegulation(v);
        if (Halt h = showVoltages(c, k, v)) return h;
    }

    const double newRegulation = Int((s1.noLoad - s1.load) * 100 / s1.noLoad + 0.5);
    const double difference = std::fabs(r.assumed - newRegulation);
    ++r.regulationCount;
    if (r.regulationCount > kMaxRegulationPasses ||
        (c.losses.curves.curveLookupCount >= kSettledLookupCount && difference <= kRegulationTolerance)) {
        if (Halt h = checkLayerBuild(c)) return h;
        c.showVerdict(Verdict::Fits);
        return Verdict::Fits;
    }
    r.assumed = newRegulation;
    return {};  // the next pass
}

}  // namespace ei
