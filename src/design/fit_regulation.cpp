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

// Fill of a winding in the window [mm²]: turns × strands × outer diameter².
double fill(const Calculation& c, std::size_t winding) {
    const double turns = winding == 0 ? c.N1 : c.N[winding];
    return turns * c.strands[winding] * square(c.winding[winding].insulatedDiameter);
}

struct Voltages {
    double noLoad;
    double load;
    double regulation;  // [%]
};

Voltages secondaryVoltages(const Calculation& c, std::size_t k) {
    const double U1 = c.U1.value;
    const double R1 = c.winding[0].resistance;
    Voltages v{};
    v.noLoad = Int((U1 * c.N[k] / c.N1) * 100) * 0.01;
    v.load = Int(((U1 - c.hotFactor * c.primaryCurrent * R1) / c.N1 * c.N[k] -
                  c.hotFactor * c.I[k - 1].value * c.winding[k].resistance) *
                 100) *
             0.01;
    if (v.noLoad == 0) {
        // Its turns came out as 0: a voltage too small for the core, or a
        // load so heavy that the drops ran away over the passes.
        c.stop("次级 S" + std::to_string(k) +
                   " 空载电压为 0（匝数算得为 0），无法计算电压调整率。请检查该次级电压，或负载对铁心是否过重（可选用更大的铁心）。",
               kSecondaryFields[k - 1].voltage);
    }
    v.regulation = Int(((v.noLoad - v.load) * 100 / v.noLoad) * 100) * 0.01;
    return v;
}

}  // namespace

PassDecision checkFitAndRegulation(Calculation& c) {
    const BobbinWindow& b = c.bobbin;
    if (b.shape == BobbinShape::SharedWindow) {
        double total = fill(c, 0);
        for (std::size_t k = 1; k <= kSecondaryCount; ++k) total += fill(c, k);
        c.K2 = Int(total / b.primaryWindowArea * 100) * 0.01;
        c.K1 = c.K2;
    } else {
        double secondaryFill = 0;
        for (std::size_t k = 1; k <= kSecondaryCount; ++k) secondaryFill += fill(c, k);
        c.K1 = Int(fill(c, 0) / b.primaryWindowArea * 100) * 0.01;
        c.K2 = Int(secondaryFill / b.secondaryWindowArea * 100) * 0.01;
    }

    ++c.fitCheckCount;
    if (c.fitCheckCount > 1 && !(c.K1 < 1 && c.K2 < 1)) {
        // Show by how much the windings overfill.
        c.writeDouble(kPrimaryFill, c.K1);
        c.writeDouble(kSecondaryFill, c.K2);
        c.services.sheetPrint(verdictLine(Verdict::DoesNotFit));
        return PassDecision::DoesNotFit;
    }

    const Voltages s1 = secondaryVoltages(c, 1);
    c.noLoadVoltage[1] = s1.noLoad;
    c.loadVoltage[1] = s1.load;
    c.regulationOf[1] = s1.regulation;
    c.writeDouble(kSecondaryFields[0].loadVoltage, s1.load);
    c.writeDouble(kSecondaryFields[0].noLoadVoltage, s1.noLoad);
    c.writeDouble(kPrimaryFill, c.K1);
    c.writeDouble(kSecondaryFill, c.K2);
    c.writeDouble(kActualRegulation, s1.regulation);
    for (std::size_t k = 2; k <= kSecondaryCount; ++k) {
        if (c.N[k] == 0) continue;
        const Voltages v = secondaryVoltages(c, k);
        c.noLoadVoltage[k] = v.noLoad;
        c.loadVoltage[k] = v.load;
        c.regulationOf[k] = v.regulation;
        c.writeDouble(kSecondaryFields[k - 1].loadVoltage, v.load);
        c.writeDouble(kSecondaryFields[k - 1].noLoadVoltage, v.noLoad);
    }

    const double newRegulation = Int((s1.noLoad - s1.load) * 100 / s1.noLoad + 0.5);
    const double difference = std::fabs(c.regulation - newRegulation);
    ++c.regulationCount;
    if (c.regulationCount > kMaxRegulationPasses ||
        (c.curves.curveLookupCount >= kSettledLookupCount && difference <= kRegulationTolerance)) {
        c.services.sheetPrint(verdictLine(Verdict::Fits));
        return PassDecision::Fits;
    }
    c.regulation = newRegulation;
    return PassDecision::NextPass;
}

}  // namespace ei
