// The first step of a press: every input is read and checked before anything
// is written, then Module1 takes the sizes and diameters and P2 is written.
#include <cmath>

#include "base/number_rules.h"
#include "design/steps.h"
#include "sheets/field_message.h"

namespace ei {

namespace {

TypedValue readTyped(const Calculation& c, FieldId field) { return {c.sheet.text(field), c.readNumber(field)}; }

std::string rowName(std::size_t secondary) {
    std::string name = "S";  // appended, not "S" + text: GCC 12 at -O3 warns wrongly there (-Wrestrict)
    return name += std::to_string(secondary + 1);
}

// The secondaries in use are S1..Sk without a gap; S1 needs a voltage and a
// current, and a row that chooses its wire needs a current.
void checkSecondaries(Calculation& c, const std::array<float, kWindingCount>& diameters) {
    if (c.inputs.U[0].value == 0 || c.inputs.I[0].value == 0) {
        const FieldId field = c.inputs.U[0].value == 0 ? kSecondaryFields[0].voltage : kSecondaryFields[0].current;
        c.stop("次级 S1 必须有负载电压和负载电流（电压调整率以 S1 计算）。", field);
    }
    std::size_t inUse = 1;
    while (inUse < kSecondaryCount && c.inputs.U[inUse].value != 0) ++inUse;
    for (std::size_t k = inUse; k < kSecondaryCount; ++k) {
        if (c.inputs.U[k].value != 0) {
            c.stop("次级 " + rowName(k) + " 前面的 " + rowName(inUse) +
                       " 电压为 0。请从 S1 起连续填写次级，中间不要留空行。",
                   kSecondaryFields[k].voltage);
        }
    }
    for (std::size_t k = 1; k < inUse; ++k) {
        if (c.inputs.I[k].value == 0 && diameters[k + 1] == 0) {
            c.stop("次级 " + rowName(k) + " 的负载电流为 0，无法选择导线。请输入电流，或输入线径。",
                   kSecondaryFields[k].current);
        }
    }
    c.inputs.secondariesInUse = inUse;
}

// A typed diameter must be a wire of the tables, with at least one strand.
void checkTypedWires(Calculation& c, const std::array<float, kWindingCount>& diameters) {
    for (std::size_t w = 0; w <= c.inputs.secondariesInUse; ++w) {
        const float d = diameters[w];
        if (d == 0) continue;
        const WindingFields& f = kWindingFields[w];
        if (d < 0 || d > toSingle(c.catalogue.largestWireBound())) {
            c.stop(std::string(c.sheet.fieldSpec(f.diameter).label) + " " + formatSingle(d) +
                       " 不在漆包线表内（0 为自动选线，最大 2.5 mm）。",
                   f.diameter);
        }
        if (!(c.inputs.strands[w] > 0)) {
            c.stop(std::string(c.sheet.fieldSpec(f.strands).label) + " 必须大于 0。", f.strands);
        }
    }
}

// Voltages, currents, strand counts, the assumed regulation and the
// frequency are never negative; 0 keeps its meaning (not in use, or choose).
void checkNotNegative(Calculation& c) {
    auto require = [&c](FieldId field, double value) {
        if (value < 0) c.stop(fieldContentMessage(c.sheet, field, kNegativeNumber), field);
    };
    for (std::size_t k = 0; k < kSecondaryCount; ++k) {
        require(kSecondaryFields[k].voltage, c.inputs.U[k].value);
        require(kSecondaryFields[k].current, c.inputs.I[k].value);
    }
    for (std::size_t w = 0; w < kWindingCount; ++w) require(kWindingFields[w].strands, c.inputs.strands[w]);
    require(kAssumedRegulation, c.inputs.typedRegulation.value);
    require(kFrequency, c.inputs.F.value);
}

// A secondary that has left the design (its voltage 0) keeps no results of
// an earlier design: its resistance, weight and voltages show as on a fresh
// sheet. Its typed wire stays.
void clearUnusedSecondaries(Calculation& c) {
    for (std::size_t k = 1; k < kSecondaryCount; ++k) {
        if (c.inputs.U[k].value != 0) continue;
        const FieldId results[] = {kWindingFields[k + 1].resistance, kWindingFields[k + 1].weight,
                                   kSecondaryFields[k].noLoadVoltage, kSecondaryFields[k].loadVoltage};
        for (FieldId field : results) {
            const std::string_view fresh = c.sheet.fieldSpec(field).defaultText;
            if (c.sheet.text(field) != fresh) c.write(field, std::string(fresh));
        }
    }
}

}  // namespace

void readDesignInputs(Calculation& c) {
    const DesignSheet& s = c.sheet;
    c.inputs.U1 = readTyped(c, kPrimaryVoltage);
    for (std::size_t k = 0; k < kSecondaryCount; ++k) {
        c.inputs.U[k] = readTyped(c, kSecondaryFields[k].voltage);
        c.inputs.I[k] = readTyped(c, kSecondaryFields[k].current);
    }
    c.inputs.typedRegulation = readTyped(c, kAssumedRegulation);
    c.inputs.F = readTyped(c, kFrequency);
    c.turns.B = c.readNumber(kFluxDensity);
    c.inputs.primaryTurnsInput = readTyped(c, kTypedPrimaryTurns);
    for (std::size_t w = 0; w < kWindingCount; ++w) c.inputs.strands[w] = c.readNumber(kWindingFields[w].strands);
    c.inputs.maxStrandDiameter = c.readNumber(kMaxStrandDiameter);
    const float H = c.readSingle(kStackHeight);
    const float EI = c.readSingle(kCoreSize);
    c.inputs.coreSize = {s.text(kCoreSize), EI};
    std::array<float, kWindingCount> diameters{};
    for (std::size_t w = 0; w < kWindingCount; ++w) diameters[w] = c.readSingle(kWindingFields[w].diameter);

    if (!(c.inputs.U1.value > 0)) c.stop("初级电压 U1 必须大于 0。", kPrimaryVoltage);
    if (EI != 0 && !c.catalogue.findCore(EI)) {
        c.stop("铁心尺寸 EI-" + s.text(kCoreSize) + " 不在铁心目录中。可用尺寸：" + c.catalogue.listSizes() +
                   "；0 为自动选择。",
               kCoreSize);
    }
    if (!(c.inputs.F.value > 0)) c.stop("工作频率必须大于 0。", kFrequency);
    if (H < 0) c.stop("铁心迭厚不能为负数。", kStackHeight);
    if (c.turns.B < 0) c.stop("磁通密度不能为负数。", kFluxDensity);
    if (c.inputs.primaryTurnsInput.value < 0) c.stop("初级匝数不能为负数。", kTypedPrimaryTurns);
    if (!(c.inputs.maxStrandDiameter > 0)) c.stop("允许最大线径必须大于 0。", kMaxStrandDiameter);
    checkNotNegative(c);
    checkSecondaries(c, diameters);
    checkTypedWires(c, diameters);
    clearUnusedSecondaries(c);

    c.regulation.assumed = c.inputs.typedRegulation.value;
    c.inputs.primaryTurnsTyped = c.inputs.primaryTurnsInput.value != 0;

    c.module1.H = H;
    c.module1.EI = EI;
    c.module1.d = diameters;
    // A secondary that this press does not compute has no wire in the design.
    for (std::size_t w = c.inputs.secondariesInUse + 1; w < kWindingCount; ++w) {
        c.module1.d[w] = 0;
        c.module1.G[w] = 0;
    }

    c.inputs.P2 = 0;
    for (std::size_t k = 0; k < kSecondaryCount; ++k) c.inputs.P2 += c.inputs.U[k].value * c.inputs.I[k].value;
    c.writeDouble(kOutputPower, c.inputs.P2);
}

}  // namespace ei
