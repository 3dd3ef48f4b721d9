// The first step of a press: every input is read and checked before anything
// is written, then Module1 takes the sizes and diameters and P2 is written.
#include <cmath>

#include "base/number_rules.h"
#include "design/steps.h"

namespace ei {

namespace {

// Into the inputs' own value: its text is copied once, with no temporary.
void readTyped(Calculation& c, FieldId field, TypedValue& into) {
    into.text = c.sheet.text(field);
    into.value = c.readNumber(field);
}

BobbinShape readBobbinShape(const DesignSheet& sheet) {
    if (sheet.isSelected(kSharedWindowBobbin)) return BobbinShape::SharedWindow;
    if (sheet.isSelected(kBigSmallBobbin)) return BobbinShape::BigSmallSections;
    return BobbinShape::EqualSections;
}

// The secondaries in use are S1..Sk without a gap; S1 needs a voltage and a
// current, and a row that chooses its wire needs a current.
Halt checkSecondaries(Calculation& c, const std::array<float, kWindingCount>& diameters) {
    if (c.inputs.U[0].value == 0 || c.inputs.I[0].value == 0) {
        const FieldId field = c.inputs.U[0].value == 0 ? kSecondaryFields[0].voltage : kSecondaryFields[0].current;
        return c.stop(StopCheck::S1Incomplete, field);
    }
    std::size_t inUse = 1;
    while (inUse < kSecondaryCount && c.inputs.U[inUse].value != 0) ++inUse;
    for (std::size_t k = inUse; k < kSecondaryCount; ++k) {
        if (c.inputs.U[k].value != 0) {
            return StopReason{.check = StopCheck::SecondaryGap,
                              .field = kSecondaryFields[k].voltage,
                              .secondary = k + 1,
                              .gap = inUse + 1};
        }
    }
    for (std::size_t k = 1; k < inUse; ++k) {
        if (c.inputs.I[k].value == 0 && diameters[k + 1] == 0) {
            return StopReason{
                .check = StopCheck::SecondaryWithoutCurrent, .field = kSecondaryFields[k].current, .secondary = k + 1};
        }
    }
    c.inputs.secondariesInUse = inUse;
    return {};
}

// A typed diameter must be a wire of the tables, with at least one strand.
Halt checkTypedWires(Calculation& c, const std::array<float, kWindingCount>& diameters) {
    for (std::size_t w = 0; w <= c.inputs.secondariesInUse; ++w) {
        const float d = diameters[w];
        if (d == 0) continue;
        const WindingFields& f = kWindingFields[w];
        if (d < 0 || d > toSingle(c.catalogue.largestWireBound())) {
            return StopReason{
                .check = StopCheck::DiameterNotInTable, .field = f.diameter, .figures = {StopFigure::inSingle(d)}};
        }
        if (!(c.inputs.strands[w] > 0)) return c.stop(StopCheck::StrandsNotPositive, f.strands);
    }
    return {};
}

// Voltages, currents, strand counts, the assumed regulation and the
// frequency are never negative; 0 keeps its meaning (not in use, or choose).
Halt checkNotNegative(const Calculation& c) {
    auto require = [&c](FieldId field, double value) -> Halt {
        if (value >= 0) return {};
        return StopReason{.check = StopCheck::FieldContent,
                          .field = field,
                          .complaint = FieldComplaint{field, c.sheet.text(field), Complaint::Negative}};
    };
    for (std::size_t k = 0; k < kSecondaryCount; ++k) {
        if (Halt h = require(kSecondaryFields[k].voltage, c.inputs.U[k].value)) return h;
        if (Halt h = require(kSecondaryFields[k].current, c.inputs.I[k].value)) return h;
    }
    for (std::size_t w = 0; w < kWindingCount; ++w) {
        if (Halt h = require(kWindingFields[w].strands, c.inputs.strands[w])) return h;
    }
    if (Halt h = require(kAssumedRegulation, c.inputs.typedRegulation.value)) return h;
    return require(kFrequency, c.inputs.F.value);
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

// The lead colour field of each winding: P1, S1..S7.
constexpr std::array<FieldId, kWindingCount> kLeadColours = {
    designField("cboC11"),  designField("Combo3"),  designField("Combo16"), designField("Combo17"),
    designField("Combo18"), designField("Combo19"), designField("Combo20"), designField("Combo21"),
};

namespace {

// The notes of the sheet into `n`, each text copied once.
void readNotesInto(const DesignSheet& s, DesignNotes& n) {
    n.customer = s.text(kCustomer);
    n.orderDate = s.text(kOrderDate);
    n.deliveryDate = s.text(kDeliveryDate);
    n.quantity = s.text(kQuantity);
    n.wireGrade = s.text(designField("Combo25"));
    for (std::size_t w = 0; w < kWindingCount; ++w) n.leadColour[w] = s.text(kLeadColours[w]);
    PrimaryTapNotes& t = n.taps;
    t.lead2 = s.text(designField("txtL2"));
    t.lead2Colour = s.text(designField("cboC12"));
    t.lead3 = s.text(designField("txtL3"));
    t.lead3Colour = s.text(designField("cboC13"));
    t.turns2 = s.text(designField("TextN24"));
    t.turns3 = s.text(designField("TextN34"));
    t.colour3 = s.text(designField("Combo2"));
}

}  // namespace

DesignNotes readDesignNotes(const DesignSheet& s) {
    DesignNotes n;
    readNotesInto(s, n);
    return n;
}

void readDesignOptions(Calculation& c) {
    const DesignSheet& s = c.sheet;
    DesignInputs& in = c.inputs;
    in.wireMetal = c.catalogue.findWireMaterial(s.text(kWireMaterial));
    in.hotTest = s.isSelected(kHotTest);
    in.openStructure = s.isSelected(kOpenStructure);
    in.bobbinShape = readBobbinShape(s);
    in.ownBobbinSizes = s.isSelected(kOwnBobbinSizes);
    in.printListing = s.isSelected(kPrintListing);
}

Halt readDesignInputs(Calculation& c) {
    const DesignSheet& s = c.sheet;
    readTyped(c, kPrimaryVoltage, c.inputs.U1);
    for (std::size_t k = 0; k < kSecondaryCount; ++k) {
        readTyped(c, kSecondaryFields[k].voltage, c.inputs.U[k]);
        readTyped(c, kSecondaryFields[k].current, c.inputs.I[k]);
    }
    readTyped(c, kAssumedRegulation, c.inputs.typedRegulation);
    readTyped(c, kFrequency, c.inputs.F);
    c.turns.B = c.readNumber(kFluxDensity);
    readTyped(c, kTypedPrimaryTurns, c.inputs.primaryTurnsInput);
    for (std::size_t w = 0; w < kWindingCount; ++w) c.inputs.strands[w] = c.readNumber(kWindingFields[w].strands);
    c.inputs.maxStrandDiameter = c.readNumber(kMaxStrandDiameter);
    readDesignOptions(c);
    readNotesInto(s, c.inputs.notes);
    const float H = c.readSingle(kStackHeight);
    const float EI = c.readSingle(kCoreSize);
    c.inputs.coreSize.text = s.text(kCoreSize);
    c.inputs.coreSize.value = EI;
    std::array<float, kWindingCount> diameters{};
    for (std::size_t w = 0; w < kWindingCount; ++w) {
        diameters[w] = c.readSingle(kWindingFields[w].diameter);
        c.inputs.typedStrands[w] = s.text(kWindingFields[w].strands);
        c.inputs.wireTyped[w] = diameters[w] != 0;
    }
    if (Halt h = c.misread()) return h;

    if (!(c.inputs.U1.value > 0)) return c.stop(StopCheck::PrimaryVoltageNotPositive, kPrimaryVoltage);
    if (EI != 0 && !c.catalogue.findCore(EI)) {
        return StopReason{.check = StopCheck::CoreSizeUnknown,
                          .field = kCoreSize,
                          .figures = {StopFigure::asTyped(c.inputs.coreSize.value, c.inputs.coreSize.text)},
                          .sizes = c.catalogue.listSizes()};
    }
    if (!(c.inputs.F.value > 0)) return c.stop(StopCheck::FrequencyNotPositive, kFrequency);
    if (H < 0) return c.stop(StopCheck::StackHeightNegative, kStackHeight);
    if (c.turns.B < 0) return c.stop(StopCheck::FluxDensityNegative, kFluxDensity);
    if (c.inputs.primaryTurnsInput.value < 0) return c.stop(StopCheck::PrimaryTurnsNegative, kTypedPrimaryTurns);
    if (!(c.inputs.maxStrandDiameter > 0)) return c.stop(StopCheck::MaxDiameterNotPositive, kMaxStrandDiameter);
    if (Halt h = checkNotNegative(c)) return h;
    if (Halt h = checkSecondaries(c, diameters)) return h;
    if (Halt h = checkTypedWires(c, diameters)) return h;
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
    return c.writeDouble(kOutputPower, c.inputs.P2);
}

}  // namespace ei
