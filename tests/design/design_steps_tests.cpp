// One press of the compute command on a design sheet: what it reads, asks,
// writes and in which order, where it stops, and what a second press reuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog/ei_core_catalogue.h"
#include "design/calculation.h"
#include "design/steps.h"
#include "design/winding_arithmetic.h"
#include "support/sheet_fixtures.h"

namespace ei::testing {
namespace {

// The fields two snapshots differ in.
std::vector<std::string> differences(const FieldTexts& a, const FieldTexts& b) {
    std::vector<std::string> names;
    // Fields are paired by position, so both snapshots must list them in the same order. Anything
    // beyond the end of the shorter one is not reported.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        // Each entry starts with the field's name and a colon. Tests that allow one change compare
        // that start, such as "cboF1:".
        if (a[i] != b[i]) names.push_back(a[i].first + ": '" + a[i].second + "' / '" + b[i].second + "'");
    }
    return names;
}

// Whether a message holds one of the "|"-separated ways of naming a field.
bool namesField(const std::string& message, const std::string& alternatives) {
    // Walks through the alternatives from left to right and stops at the first one found in the
    // message: "P1|初级|U1" is tried as "P1", then "初级", then "U1". An empty alternative would match
    // any message, so the tables must not hold one.
    std::size_t start = 0;
    for (;;) {
        // For the last alternative end is npos. The length end - start is then far beyond the
        // string, and substr cuts it to the rest of the text.
        const std::size_t end = alternatives.find('|', start);
        if (message.find(alternatives.substr(start, end - start)) != std::string::npos) return true;
        // Tested after the search, so that the last alternative is still tried before the answer
        // is no.
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

// Drops every entry equal to the name and keeps the order of the others. The list is taken by
// value, so the caller's record stays whole.
std::vector<std::string> without(std::vector<std::string> names, const std::string& name) {
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
    return names;
}

// The default sheet pressed once, for comparison.
FieldTexts defaultResult() {
    SheetRun run;
    // EXPECT and not ASSERT: the fatal assertions of GoogleTest return without a value, so they do
    // not compile in a function that returns a result.
    EXPECT_EQ(run.press().verdict, Verdict::Fits);
    return run.snapshot();
}

// ------------------------------------------------------------ the start sheet

TEST(DesignCalculation, StartSheet) {
    SheetRun run;
    // Recording starts here, after the sheet is set up, so the writes examined below are those of
    // the press alone.
    run.record();
    const CalculationOutcome outcome = run.press();
    EXPECT_EQ(outcome.verdict, Verdict::Fits) << outcome.message;
    EXPECT_EQ(run.text("txtP2"), "0.9");
    // Class 15 at 0.9 W: C3.
    EXPECT_EQ(run.text("TxtEI"), "35");
    EXPECT_EQ(run.text("txtH"), "13.5");
    // (35 × 29.5 − 2 × 19.5 × 7.7) × 13.5 × 7.85e-6 kg = 77.59 g, cut to 0.077.
    EXPECT_EQ(run.text("txtG11"), "0.077");
    // Module1 holds the weight as a single. The expected value needs the f suffix, because 0.077
    // as a double is a different number; 35 and 13.5 are exact in both types.
    EXPECT_EQ(run.module1.Gc, 0.077f);
    EXPECT_EQ(run.module1.EI, 35.0f);
    EXPECT_EQ(run.module1.H, 13.5f);
    EXPECT_TRUE(run.services.prompts.empty());
    EXPECT_EQ(run.services.surface, std::vector<std::string>{"能绕下"});
    // The computed turns also go into the primary-turns input, where the next pass finds them as
    // given. That is why N1 does not move between passes.
    EXPECT_EQ(run.text("txtW1"), run.text("TextN1"));
    EXPECT_GT(run.number("TextN1"), 0);
    EXPECT_EQ(run.text("txtRO"), kTestDate);
    EXPECT_NE(run.text("txtd10"), "0");  // chosen wires are written back
    EXPECT_NE(run.text("txtd20"), "0");
    // Module1 counts the windings from 0 with P1 first, while the names on the sheet count from 1:
    // txtd10 belongs to d[0], txtG2 to G[1].
    EXPECT_EQ(run.module1.d[0], toSingle(run.number("txtd10")));
    EXPECT_EQ(run.module1.G[1], toSingle(run.number("txtG2")));
    // TextN1 is written exactly once in a pass, so the number of its writes is the number of
    // passes. Other tests count passes the same way.
    const int passes = run.writeCount("TextN1");
    EXPECT_TRUE(passes == 3 || passes == 4) << passes << " passes";
    EXPECT_EQ(run.writeCount("txtI7"), 1);
    // The output power is the first figure on the sheet: 9 V × 0.1 A = 0.9 W. It precedes the core
    // because the automatic choice depends on it.
    EXPECT_EQ(run.writes.at(0), "txtP2=0.9");
    EXPECT_TRUE(run.services.printed.empty());
    EXPECT_EQ(run.services.documents, 0);
    // Fields that no calculation touches keep their defaults.
    EXPECT_EQ(run.text("Text15"), DesignSheet().text(*run.sheet.find("Text15")));
    EXPECT_EQ(run.text("cboE5"), "15");
    EXPECT_EQ(run.text("cboF1"), "50");
}

// Builds the whole expected sequence from one description of a pass and repeats it as often as
// TextN1 was written, so the test holds for three passes and for four. A new write anywhere in a
// pass has to be added to that description in its place.
TEST(DesignCalculation, WritesInTheOrderOfThePasses) {
    SheetRun run;
    run.record();
    ASSERT_EQ(run.press().verdict, Verdict::Fits);
    // The writes of the temperature rise are taken out, so their place and number are not checked
    // here.
    const auto names = without(run.writtenNames(), "txtT");
    const std::vector<std::string> turnsShown = {"TextN2", "TexTN3", "TextN4", "TextN5", "TexTN6", "TextN7", "TextN8"};
    const std::vector<std::string> closing = {"txtU22", "txtU20", "TextK1", "TextK2", "txtU21"};
    // The first pass writes three fields more than the later ones: the strand numbers of P1 and
    // S1, settled when their wires are chosen, and txtI7. The diameters are written back in each
    // pass, also when they no longer change.
    auto pass = [&](bool first) {
        std::vector<std::string> p = {"txtB", "TextN1", "txtW1", "txtPc"};
        if (first) p.push_back("txtNpp");
        if (first) p.push_back("txtI7");
        p.insert(p.end(), {"txtd10", "TextR1", "txtG1"});
        if (first) p.push_back("txtNaa");
        p.insert(p.end(), {"txtd20", "TextR2", "txtG2", "txtPm", "txtI1"});
        p.insert(p.end(), turnsShown.begin(), turnsShown.end());
        p.insert(p.end(), closing.begin(), closing.end());
        return p;
    };
    // txtH comes twice: the automatic choice writes size and stack, then the core step writes the
    // stack it works with, followed by the weight.
    std::vector<std::string> expected = {"txtP2", "TxtEI", "txtH", "txtH", "txtG11"};
    const int passes = run.writeCount("TextN1");
    ASSERT_TRUE(passes == 3 || passes == 4);
    for (int i = 0; i < passes; ++i) {
        const auto p = pass(i == 0);
        expected.insert(expected.end(), p.begin(), p.end());
    }
    // The date follows the last pass, once the verdict is that the windings fit.
    expected.push_back("txtRO");
    EXPECT_EQ(names, expected);
}

// The first figures of the start sheet, worked by hand:
//   N1 = Int(220 × 10⁶ / (4.44 × 50 × 1.7 × 0.96 × 9.6 × 13.5) + 0.5) = Int(4685.3 + 0.5) = 4685
//   Pc = Int(1000 × 8.1 × 0.077 × (1.7 / 1.5)²) × 0.001 = Int(801.1) × 0.001 = 0.801
//   I0 = Int(10000 × 14 × 6.81 / 4685) × 0.1 = 20.3 mA (14 A/cm from 1.675 T, size 35)
//   P1: √(0.9 × 7.4 × 5.5 / 4685) = 0.0884 mm, one strand, the 0.063 wire (from 0.082)
//   S1: N2 = Int(9 × 4685 / 220 × 1.15 + 0.5) = 220; √(0.98 × 0.9 × 40.7 × 0.9 / (0.9 × 220)) = 0.404 mm:
//       one strand, the 0.35 wire (from 0.396)
TEST(DesignCalculation, FirstPassFiguresOfTheStartSheet) {
    SheetRun run;
    run.record();
    ASSERT_EQ(run.press().verdict, Verdict::Fits);
    // Finds the value a field got in the first pass. Reading the sheet after the press would give
    // the value of the last pass, since later passes overwrite most of these fields.
    auto first = [&](const std::string& name) {
        // Writes are recorded as "name=value" in the order they happen. The "=" belongs to the
        // search text, so that a longer name with the same beginning does not match.
        for (const std::string& w : run.writes)
            if (w.rfind(name + "=", 0) == 0) return w.substr(name.size() + 1);
        return std::string("(not written)");
    };
    EXPECT_EQ(first("TextN1"), "4685");
    EXPECT_EQ(first("txtW1"), "4685");
    EXPECT_EQ(first("txtB"), "1.7");
    EXPECT_EQ(first("txtPc"), "0.801");
    EXPECT_EQ(first("txtI7"), "20.3");
    EXPECT_EQ(first("txtNpp"), "1");
    EXPECT_EQ(first("txtd10"), "0.063");
    EXPECT_EQ(first("txtNaa"), "1");
    EXPECT_EQ(first("txtd20"), "0.35");
    EXPECT_EQ(run.text("txtI7"), "20.3");  // once per press
    EXPECT_EQ(run.text("txtW1"), "4685");  // held in every later pass
}

// S1 alone at 7 V on 35 × 13.5: N2 = Int(7 × 4685 / 220 × 1.15 + 0.5) = 171, and the
// wire space is √(0.98 × 0.9 × 40.7 / 171) = 0.4582 mm: the 0.39 wire (from 0.445),
// where the whole share (0.4628 mm) would reach the 0.4 wire (from 0.46).
TEST(SecondaryWindings, WireFromTheShareOfTheSecondaryWindow) {
    SheetRun run;
    run.apply({"TxtEI=35", "txtH=13.5", "cboU2=7", "cboI2=0.1"});
    run.record();
    // The verdict is left open: the wire is chosen in the first pass, before the fit is checked,
    // so its first write is there either way.
    run.press();
    // Takes the first write of the diameter, the one made with the first pass's 15 % in the turns,
    // which the figures 171 and 0.4582 mm rest on.
    const auto at = std::find_if(run.writes.begin(), run.writes.end(),
                                 [](const std::string& w) { return w.rfind("txtd20=", 0) == 0; });
    ASSERT_NE(at, run.writes.end());
    EXPECT_EQ(*at, "txtd20=0.39");
}

// Every figure that the formulas cut to a number of decimals shows no more.
TEST(DesignCalculation, FiguresAreCutToTheirDecimals) {
    // Pairs a field with the largest number of decimals it may show. A field missing here is not
    // checked, so a new figure with a cut needs its own entry.
    const std::vector<std::pair<std::string, int>> decimals = {
        {"txtPc", 3}, {"txtPm", 2}, {"txtI1", 4}, {"txtI7", 1}, {"TextK1", 2}, {"TextK2", 2}, {"txtU21", 2},
        {"txtU20", 2}, {"txtU22", 2}, {"txtU30", 2}, {"txtU33", 2}, {"txtU40", 2}, {"txtU44", 2}, {"TextR1", 3},
        {"TextR2", 3}, {"TextR3", 3}, {"TextR4", 3}, {"txtG1", 2}, {"txtG2", 2}, {"txtG3", 2}, {"txtG4", 2},
        {"TextN1", 0}, {"TextN2", 0}, {"TexTN3", 0}, {"TextN4", 0}, {"txtG11", 3}, {"txtT", 2}};
    for (const bool hot : {false, true}) {
        SheetRun run;
        // Three secondaries are in use, so that the voltage, resistance and weight fields of S2
        // and S3 are written too and not only those of S1.
        run.apply({"cboU2=12", "cboI2=0.5", "cboU3=5", "cboI3=0.2", "cboU4=6", "cboI4=0.3"});
        if (hot) run.select("Opt5");
        run.record();
        run.press();
        int checked = 0;
        for (const std::string& w : run.writes) {
            // The first "=" ends the name; everything after it is the value as shown.
            const auto eq = w.find('=');
            const std::string name = w.substr(0, eq), value = w.substr(eq + 1);
            for (const auto& [field, places] : decimals) {
                if (field != name) continue;
                ++checked;
                // An exponent would hide decimals from the count below: "8e-05" has no point and
                // would pass as a figure with no decimals.
                EXPECT_EQ(value.find_first_of("eE"), std::string::npos) << w;
                const auto point = value.find('.');
                // Counts the characters after the point: "0.801" has 5 characters and its point at
                // index 1, so 5 − 1 − 1 = 3. Without a point the count is 0.
                const int shown = point == std::string::npos ? 0 : static_cast<int>(value.size() - point - 1);
                EXPECT_LE(shown, places) << w;
            }
        }
        // Guards against a run that proves nothing: if the names in the table no longer matched
        // the writes, the loop would compare nothing and still succeed.
        EXPECT_GT(checked, 60) << (hot ? "hot" : "cold");
    }
}

// The pass loop: passes 1 and 2 always go on; pass 3 is the last when S1's
// regulation, rounded half up to a whole percent, equals the one it assumed
// (that of pass 2); pass 4 is always the last.
TEST(DesignCalculation, ThreePassesOnlyWhenTheRegulationSettles) {
    // Each inner list is one sheet, and the empty one is the start sheet. They vary the regulation
    // class, the load, the number of secondaries and the hot test, so that the loop is tried on
    // regulations of different size.
    const std::vector<std::vector<std::string>> sheets = {
        {}, {"Opt5", "cboU2=12", "cboI2=1"}, {"cboU2=12", "cboI2=0.5", "cboU3=5", "cboI3=0.2"},
        {"cboE5=25", "cboU2=24", "cboI2=0.2"}, {"cboE5=10", "cboU2=6", "cboI2=0.5"}};
    for (const auto& lines : sheets) {
        SheetRun run;
        for (const std::string& line : lines) run.apply({line});
        run.record();
        ASSERT_EQ(run.press().verdict, Verdict::Fits) << ::testing::PrintToString(lines);
        std::vector<double> noLoad, load;
        for (const std::string& w : run.writes) {
            // Both prefixes are 7 characters long, so substr(7) leaves the number. The values
            // gather in pass order, the first pass at index 0.
            if (w.rfind("txtU20=", 0) == 0) noLoad.push_back(*parseNumber(w.substr(7)));
            if (w.rfind("txtU22=", 0) == 0) load.push_back(*parseNumber(w.substr(7)));
        }
        const int passes = run.writeCount("TextN1");
        // One voltage pair per pass is what lets the pass number serve as index below. A pass
        // without its pair would shift the ones after it.
        ASSERT_EQ(noLoad.size(), static_cast<std::size_t>(passes));
        ASSERT_EQ(load.size(), noLoad.size());
        // With at least three passes, the figures of passes 2 and 3 exist, which the comparison
        // below reads.
        ASSERT_TRUE(passes == 3 || passes == 4) << passes;
        // Example with 10.67 V at no load and 10 V under load: 0.67 × 100 / 10.67 = 6.279, plus
        // 0.5 is 6.779, cut to 6. The pass number counts from 1, the vectors from 0.
        auto rounded = [&](int pass) { return Int((noLoad[pass - 1] - load[pass - 1]) * 100 / noLoad[pass - 1] + 0.5); };
        // Checks both directions: three passes require equal rounded figures, and equal figures
        // must not lead to a fourth pass.
        EXPECT_EQ(passes == 3, rounded(3) == rounded(2))
            << ::testing::PrintToString(lines) << ": " << passes << " passes, rounded regulation of pass 2 "
            << rounded(2) << ", of pass 3 " << rounded(3);
    }
}

// ------------------------------------------------------- winding arithmetic

struct WindingCase {
    const char* material;   // option of Frame1
    double strands;
    // The cross-section taken by the windings that lie under this one. It pushes the winding
    // outwards and so makes its mean turn longer.
    double buildBelow;      // [mm²]
    double windingWidth;    // [mm]
    const char* resistance;
    const char* weight;
};

// Runs the arithmetic of a single winding on hand-set bobbin sizes, without a press, so that its
// figures do not depend on the choice of core or wire.
class WindingArithmetic : public ::testing::TestWithParam<WindingCase> {};

// 100 turns of 1 mm wire (enamel build 0.062, insulated 1.062) on a turn base
// of 3 × 30 + 2 × 10 − 10 = 100 mm: with a negligible build 10 m of wire, so
// R = 0.001 × Int(10000 × 1 × coefficient / strands + 5) and
// G = 0.01 × Int(1 × (density × 785.4 + 1570.8 × 0.062) × strands + 0.5).
TEST_P(WindingArithmetic, ResistanceAndWeight) {
    const WindingCase& p = GetParam();
    SheetRun run;
    run.select(p.material);
    Calculation c(run.sheet, run.module1, run.services);
    // Must come after the material is selected, since it takes resistance coefficient and density
    // from the option, and before computeWinding, which uses both.
    readWireMaterial(c);
    c.bobbin.turnBaseA = 30;
    c.bobbin.turnBaseC = 10;
    c.bobbin.windingWidth = p.windingWidth;
    c.module1.H = 10;
    c.module1.d[1] = 1.0f;
    c.inputs.strands[1] = p.strands;
    c.windings.result[1].turns = 100;
    // Index 1 is S1. Diameter, strands and turns have to be in place under the same index before
    // the call; the third argument is the area already wound below it.
    computeWinding(c, 1, p.buildBelow);
    EXPECT_EQ(c.windings.result[1].insulatedDiameter, 1.062);
    EXPECT_EQ(formatDouble(c.windings.result[1].resistance), p.resistance);
    EXPECT_EQ(formatSingle(c.windings.result[1].weight), p.weight);
    // The weight goes to Module1 as well as to the working values, and both must be the same
    // single.
    EXPECT_EQ(c.module1.G[1], c.windings.result[1].weight);
    // The area counts a strand as a square of its insulated diameter: 1.062² × 100 turns =
    // 112.7844 mm² for one strand, twice that for two.
    EXPECT_EQ(buildArea(c.windings.result[1]), 1.062 * 1.062 * 100 * p.strands);
}

// A width of 1e12 mm spreads the build so thin that the mean turn stays at 10 cm. With two strands
// the coefficient part halves but the added 5 does not: 250 / 2 + 5 = 130, so 0.13 Ω. The weight
// doubles before it is rounded: 2 × 7087.45 + 0.5 is cut to 14175, so 141.75 g.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindingArithmetic,
    ::testing::Values(WindingCase{"opt14", 1, 0, 1e12, "0.255", "70.87"},   // Int(250 + 5), not Int(250.5)
                      WindingCase{"opt15", 1, 0, 1e12, "0.344", "25.32"},   // copper-clad aluminium
                      WindingCase{"opt16", 1, 0, 1e12, "0.368", "20.61"},   // aluminium
                      WindingCase{"opt14", 2, 0, 1e12, "0.13", "141.75"},
                      // 50 mm² below on a 10 mm width: (2 × 50 + 112.7844) / 10 = 21.278 mm of build,
                      // mean turn 0.1 × (100 + 3.5 × 21.278) = 17.447 cm
                      WindingCase{"opt14", 1, 50, 10, "0.441", "123.66"}));

// ------------------------------------------------------------------ the core

struct CoreCase {
    const char* size;
    const char* stack;
    const char* weight;  // txtG11 [kg]
};

// Size and stack are both typed, so neither the automatic choice nor the prompt takes part and the
// weight follows from the catalogue dimensions alone.
class CoreWeight : public ::testing::TestWithParam<CoreCase> {};

TEST_P(CoreWeight, CutToWholeGrams) {
    SheetRun run;
    run.apply({std::string("TxtEI=") .append(GetParam().size), std::string("txtH=").append(GetParam().stack)});
    // The verdict is left open, because some of these cores may end in any of them. The weight is
    // on the sheet before the first winding is computed.
    run.press();
    EXPECT_EQ(run.text("txtG11"), GetParam().weight);
    // Later steps work with the cut weight too: Module1 holds 0.289 kg for the first case, not
    // 0.2893824.
    EXPECT_EQ(run.module1.Gc, toSingle(*parseNumber(GetParam().weight)));
    EXPECT_TRUE(run.services.prompts.empty());  // a stack height given: no prompt
    EXPECT_EQ(run.text("TxtEI"), GetParam().size);
    // The core step writes the stack back from the single in Module1, and it has to read as it was
    // typed.
    EXPECT_EQ(run.text("txtH"), GetParam().stack);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoreWeight,
                         ::testing::Values(CoreCase{"48", "24", "0.289"},     // from 289.3824 g
                                           CoreCase{"28", "11.5", "0.044"},   // from 44.7764 g, not rounded up
                                           CoreCase{"41", "20", "0.159"},     // from 159.669 g
                                           CoreCase{"76.2", "40.5", "1.23"},  // from 1230.675 g
                                           CoreCase{"133.2", "85", "7.892"}));

struct PromptCase {
    const char* size;
    const char* prompt;
};

// A typed size with the stack height left at 0 is what leads to the prompt. Its text lists the
// stacks on offer for that size, so each case pins one list.
class StackHeightPromptStep : public ::testing::TestWithParam<PromptCase> {};

TEST_P(StackHeightPromptStep, CancelledPromptStopsWithoutWriting) {
    SheetRun run;  // no answer: the prompt is cancelled
    run.apply({std::string("TxtEI=").append(GetParam().size), "txtH=0"});
    const FieldTexts before = run.snapshot();
    // The record keeps the writes as they happen and the snapshot shows what remains. Both are
    // needed here, as the stop restores the sheet but leaves the record alone.
    run.record();
    const CalculationOutcome outcome = run.press();
    EXPECT_EQ(run.services.prompts, std::vector<std::string>{GetParam().prompt});
    EXPECT_EQ(outcome.verdict, Verdict::Stopped);
    EXPECT_TRUE(hasChinese(outcome.message)) << outcome.message;
    EXPECT_EQ(run.text("txtH"), "0");
    EXPECT_EQ(run.writtenNames(), std::vector<std::string>{"txtP2"});  // as it happened
    EXPECT_TRUE(differences(before, run.snapshot()).empty());           // and put back
    // A stop reports through the outcome and leaves no verdict line on the drawing surface.
    EXPECT_TRUE(run.services.surface.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, StackHeightPromptStep,
                         ::testing::Values(PromptCase{"41", "输入铁芯迭厚 H=(13.5,16.5,20,24.5,26.5)"},
                                           PromptCase{"28", "输入铁芯迭厚 H=(11.5)"},
                                           PromptCase{"54", "输入铁芯迭厚EI-54 H=(18,22,25)"},
                                           PromptCase{"60", "输入铁芯迭厚 H=(19,22,25,30)"},
                                           PromptCase{"133.2", "输入铁芯迭厚 H=(52,55,60,65,70,75,80,85)"}));

TEST(StackHeightPromptStep, AnswerBecomesTheStack) {
    SheetRun run({"20"});
    run.apply({"TxtEI=41", "txtH=0"});
    const CalculationOutcome outcome = run.press();
    // The verdict may be that the windings do not fit; what matters is that the answer lets the
    // calculation go on.
    EXPECT_NE(outcome.verdict, Verdict::Stopped) << outcome.message;
    EXPECT_EQ(run.services.prompts.size(), 1u);
    EXPECT_EQ(run.text("txtH"), "20");
    EXPECT_EQ(run.module1.H, 20.0f);
    EXPECT_EQ(run.text("txtG11"), "0.159");
    // The next press reads the stack from the sheet and asks nothing.
    run.press();
    EXPECT_EQ(run.services.prompts.size(), 1u);
}

TEST(StackHeightPromptStep, AnswerThatIsNoUsableStackStops) {
    // One answer that is no number, one beyond the range of a single, which ends near 3.4028e38,
    // then a negative height and zero. The second parses well as a double, so it takes the range
    // check to refuse it.
    for (const char* answer : {"twenty", "3.5e38", "-20", "0"}) {
        SheetRun run({answer});
        run.apply({"TxtEI=41", "txtH=0"});
        run.record();
        const CalculationOutcome outcome = run.press();
        EXPECT_EQ(outcome.verdict, Verdict::Stopped) << answer;
        EXPECT_TRUE(hasChinese(outcome.message)) << outcome.message;
        EXPECT_EQ(run.writtenNames(), std::vector<std::string>{"txtP2"}) << answer;
        // The answer is checked before it is stored. A value left in Module1 could otherwise be
        // picked up as the stack of a later design.
        EXPECT_EQ(run.module1.H, 0.0f) << answer;
    }
}

// ------------------------------------------------------------ bad inputs

struct BadInput {
    const char* field;
    const char* text;
    const char* named;  // what the message must contain to name the field
};

class NonNumericInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(NonNumericInput, StopsBeforeAnyWriteNamingTheField) {
    SheetRun run;
    run.apply({"cboU3=12", "cboI3=0.5"});  // S2 in use, so that its fields matter
    run.set(GetParam().field, GetParam().text);
    const FieldTexts before = run.snapshot();
    run.record();
    const CalculationOutcome outcome = run.press();
    EXPECT_EQ(outcome.verdict, Verdict::Stopped);
    // The stop carries the field itself beside the text of the message, and both have to point to
    // the same place.
    EXPECT_EQ(outcome.field, std::optional<FieldId>(run.id(GetParam().field)));
    EXPECT_TRUE(hasChinese(outcome.message)) << outcome.message;
    EXPECT_TRUE(namesField(outcome.message, GetParam().named)) << outcome.message;
    // Reading the inputs comes before the first write, so not even the output power is there. The
    // stops of StoppedDesign happen later and may leave txtP2 behind.
    EXPECT_TRUE(run.writes.empty()) << ::testing::PrintToString(run.writes);
    EXPECT_EQ(run.snapshot(), before);  // nothing typed is lost
    EXPECT_TRUE(run.services.prompts.empty());
}

// The names do not run in step with the windings. Sn has its voltage in cboU(n+1), but the
// currents of S6 and S7 are in cboI11 and cboI12, and their diameters in txtd80 and txtd90. S6 and
// S7 carry no load here and still stop the press: the text of an unused row must be a number too.
// "0,5" shows that a comma is no decimal point.
INSTANTIATE_TEST_SUITE_P(
    Cases, NonNumericInput,
    ::testing::Values(BadInput{"cboU1", "abc", "P1|初级|U1"}, BadInput{"cboU2", "nine", "S1"},
                      BadInput{"cboI2", "", "S1"}, BadInput{"cboU3", "1.2.3", "S2"},
                      BadInput{"cboI3", "abc", "S2"}, BadInput{"cboU8", "x", "S7"},
                      BadInput{"cboI12", "x", "S7"}, BadInput{"cboI11", "0,5", "S6"},
                      BadInput{"cboE5", "", "调整率"}, BadInput{"cboF1", "fifty", "频率"},
                      BadInput{"txtB", "?", "磁通密度"}, BadInput{"txtW1", "abc", "初级匝数"},
                      BadInput{"txtd00", "", "最大线径"}, BadInput{"txtH", "h", "迭厚"},
                      BadInput{"TxtEI", "EI-35", "铁心尺寸"}, BadInput{"txtNpp", "a", "P1|初级"},
                      BadInput{"txtNaa", "a", "S1"}, BadInput{"txtNgg", "", "S7"},
                      BadInput{"txtd10", "x", "P1|初级"}, BadInput{"txtd30", "d", "S2"},
                      BadInput{"txtd90", "-", "S7"},
                      // beyond the single range of the size, stack and diameters
                      BadInput{"txtH", "3.5e38", "迭厚"}, BadInput{"TxtEI", "-1e39", "铁心尺寸"},
                      BadInput{"txtd20", "1e300", "S1"}));

struct StopCase {
    std::vector<std::string> lines;  // "name=text" or an option
    const char* field;               // the field the stop names; none when no single field is at fault
    const char* named;               // how the message names it ("|" between alternatives)
};

// These inputs are all readable numbers, but the design cannot go on with them. The stop therefore
// comes from a check on values or from a step, not from reading the text.
class StoppedDesign : public ::testing::TestWithParam<StopCase> {};

// Stops before anything derived from the bad value is written; the output
// power, which no later check changes, may already stand on the sheet.
TEST_P(StoppedDesign, StopsNamingTheField) {
    SheetRun run;
    for (const std::string& line : GetParam().lines) run.apply({line});
    const FieldTexts before = run.snapshot();
    run.record();
    const CalculationOutcome outcome = run.press();
    EXPECT_EQ(outcome.verdict, Verdict::Stopped);
    // The field may be null, which stands for a stop with no single field at fault, and then the
    // outcome's field is not compared. The name to look for must be given in each case, as it is
    // searched for either way.
    if (GetParam().field) {
        EXPECT_EQ(outcome.field, std::optional<FieldId>(run.id(GetParam().field))) << outcome.message;
    }
    EXPECT_TRUE(hasChinese(outcome.message)) << outcome.message;
    EXPECT_TRUE(namesField(outcome.message, GetParam().named)) << outcome.message;
    EXPECT_TRUE(without(run.writtenNames(), "txtP2").empty()) << ::testing::PrintToString(run.writes);
    const auto changed = differences(before, run.snapshot());
    // The one change allowed is txtP2, since the record has just shown that nothing else was
    // written. Whether the stop restores it is left open.
    EXPECT_LE(changed.size(), 1u) << ::testing::PrintToString(changed);
    EXPECT_TRUE(run.services.surface.empty());
}

// Secondaries must follow each other without a gap: with S2 at 0 V, a voltage in S3 stops and S3
// is named. A typed diameter needs at least one strand, while 0 strands without a diameter are
// replaced. The frequency cases type a core on purpose, because an automatically chosen core
// computes at 50 Hz and does not look at cboF1.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoppedDesign,
    ::testing::Values(
        // sizes without catalogue data
        StopCase{{"TxtEI=76", "txtH=20"}, "TxtEI", "76"}, StopCase{{"TxtEI=120", "txtH=60"}, "TxtEI", "120"},
        StopCase{{"TxtEI=77", "txtH=0"}, "TxtEI", "77"},
        // beyond the automatic choice: 501 W
        StopCase{{"cboU2=100", "cboI2=5.01"}, nullptr, "501"},
        // a secondary after an empty one
        StopCase{{"cboU3=0", "cboU4=12", "cboI4=1"}, "cboU4", "S3"},
        StopCase{{"cboU3=5", "cboI3=1", "cboU6=12", "cboI6=1"}, "cboU6", "S5"},
        // a secondary with a voltage, no current and no diameter
        StopCase{{"cboU3=12", "cboI3=0"}, "cboI3", "S2"},
        StopCase{{"cboU3=12", "cboI3=1", "cboU4=5", "cboI4=0"}, "cboI4", "S3"},
        // S1 without voltage or current
        StopCase{{"cboU2=0", "cboU3=12", "cboI3=1"}, "cboU2", "S1"},
        StopCase{{"cboI2=0"}, "cboI2", "S1"},
        // typed wires outside the tables, or without strands
        StopCase{{"txtd10=3"}, "txtd10", "P1|初级"}, StopCase{{"txtd20=2.6"}, "txtd20", "S1"},
        StopCase{{"txtd20=-0.3"}, "txtd20", "S1"},
        StopCase{{"txtd10=0.3", "txtNpp=0"}, "txtNpp", "P1|初级"},
        StopCase{{"txtd20=0.3", "txtNaa=-1"}, "txtNaa", "S1"},
        // primary voltage and frequency
        StopCase{{"cboU1=0"}, "cboU1", "P1|初级|U1"}, StopCase{{"cboU1=-220"}, "cboU1", "P1|初级|U1"},
        StopCase{{"TxtEI=35", "txtH=13.5", "cboF1=0"}, "cboF1", "频率"},
        StopCase{{"TxtEI=35", "txtH=13.5", "cboF1=-50"}, "cboF1", "频率"}));

TEST(StoppedDesign, ProgramGoesOnAfterPowerBeyondTheTable) {
    SheetRun run;
    run.apply({"cboU2=100", "cboI2=5.01"});
    const CalculationOutcome stopped = run.press();
    ASSERT_EQ(stopped.verdict, Verdict::Stopped);
    // Size and stack are still 0 after the stop, so the next press chooses the core again with the
    // corrected load.
    EXPECT_EQ(run.text("TxtEI"), "0");
    EXPECT_EQ(run.text("txtH"), "0");
    EXPECT_EQ(run.text("cboI2"), "5.01");
    // 500 W is still in the table: C45.
    run.set("cboI2", "5");
    // Started anew before the second press, so that the first entries are those of the successful
    // choice.
    run.record();
    const CalculationOutcome outcome = run.press();
    EXPECT_NE(outcome.verdict, Verdict::Stopped) << outcome.message;
    // Fatal, because the comparison below takes the first four entries and would run past the end
    // of a shorter record.
    ASSERT_GE(run.writes.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(run.writes.begin(), run.writes.begin() + 4),
              (std::vector<std::string>{"txtP2=500", "TxtEI=133.2", "txtH=85", "txtB=1.13"}));
}

// The upper edge of the wire tables: 2.55 mm still computes, 2.6 mm stops. Wire this thick need
// not fit the window, so the verdict is only required not to be a stop.
TEST(StoppedDesign, TypedDiameterWithinTheTablesComputes) {
    for (const char* line : {"txtd20=2.5", "txtd20=2.55"}) {
        SheetRun run;
        run.apply({line});
        const CalculationOutcome outcome = run.press();
        EXPECT_NE(outcome.verdict, Verdict::Stopped) << line << ": " << outcome.message;
    }
}

// The diameter stays at 0, which asks for an automatic choice, and that choice brings its own
// strand number. With a typed diameter the same 0 strands stop the press.
TEST(StoppedDesign, ZeroStrandsAreReplacedWhenTheWireIsChosen) {
    SheetRun run;
    run.set("txtNpp", "0");
    const CalculationOutcome outcome = run.press();
    EXPECT_EQ(outcome.verdict, Verdict::Fits) << outcome.message;
    EXPECT_GE(run.number("txtNpp"), 1);
}

// The current is needed to choose a wire. With the diameter typed there is nothing to choose, so a
// voltage without current is accepted and the row is computed like the others.
TEST(StoppedDesign, ZeroCurrentWithTypedDiameterComputesTheRow) {
    SheetRun run;
    run.apply({"cboU3=12", "cboI3=0", "txtd30=0.3"});
    run.record();
    const CalculationOutcome outcome = run.press();
    EXPECT_NE(outcome.verdict, Verdict::Stopped) << outcome.message;
    EXPECT_GE(run.writeCount("TextR3"), 1);
    EXPECT_EQ(run.writeCount("txtNbb"), 0);  // a typed wire keeps its strands
    EXPECT_EQ(run.text("txtd30"), "0.3");
}

// --------------------------------------------------------- automatic choice

struct SelectionCase {
    std::vector<std::string> lines;
    std::vector<std::string> firstWrites;  // from txtP2 up to the core step
};

// Checks the table of cores through the first writes of a press. What the windings make of the
// chosen core is not looked at, so the verdict is open.
class CoreSelectionStep : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(CoreSelectionStep, WritesSizeStackAndFluxDensity) {
    SheetRun run;
    for (const std::string& line : GetParam().lines) run.apply({line});
    run.record();
    run.press();
    const auto& expected = GetParam().firstWrites;
    // Fatal, since the range taken below has the length of the expected list and must not reach
    // beyond the record.
    ASSERT_GE(run.writes.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(run.writes.begin(), run.writes.begin() + expected.size()), expected);
}

// Pairs lie on both sides of a step: at class 15, 0.84 W takes 35 × 11.5 and 0.85 W takes 35 ×
// 13.5; at class 30, 16.8 W takes 41 × 20 and 17 W takes 48 × 23.5. The size need not grow with
// the power: 19 W takes size 57, 22 W size 48 with a higher stack. On a large core the table's
// flux density replaces a typed one. P2 of the last case is 12 × 0.3 + 3 × 0.3 = 4.5 W.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoreSelectionStep,
    ::testing::Values(
        SelectionCase{{"cboU2=0.84", "cboI2=1"}, {"txtP2=0.84", "TxtEI=35", "txtH=11.5", "txtH=11.5"}},
        SelectionCase{{"cboU2=0.85", "cboI2=1"}, {"txtP2=0.85", "TxtEI=35", "txtH=13.5", "txtH=13.5"}},
        SelectionCase{{"cboU2=19", "cboI2=1"}, {"txtP2=19", "TxtEI=57", "txtH=19", "txtH=19"}},
        SelectionCase{{"cboU2=22", "cboI2=1"}, {"txtP2=22", "TxtEI=48", "txtH=30.5", "txtH=30.5"}},
        SelectionCase{{"cboE5=30", "cboU2=16.8", "cboI2=1"}, {"txtP2=16.8", "TxtEI=41", "txtH=20", "txtH=20"}},
        SelectionCase{{"cboE5=30", "cboU2=17", "cboI2=1"}, {"txtP2=17", "TxtEI=48", "txtH=23.5", "txtH=23.5"}},
        SelectionCase{{"cboE5=12", "cboU2=1", "cboI2=0.3"}, {"txtP2=0.3", "TxtEI=28", "txtH=11.5"}},
        SelectionCase{{"cboE5=40", "cboU2=1", "cboI2=0.3"}, {"txtP2=0.3", "TxtEI=35", "txtH=11.5"}},
        SelectionCase{{"cboE5=10", "cboU2=1", "cboI2=0.1"}, {"txtP2=0.1", "TxtEI=28", "txtH=11.5"}},
        SelectionCase{{"cboE5=30", "cboU2=1", "cboI2=0.1"}, {"txtP2=0.1", "TxtEI=28", "txtH=11.5"}},
        // large cores bring their flux density
        SelectionCase{{"cboU2=100", "cboI2=2"}, {"txtP2=200", "TxtEI=96", "txtH=55", "txtB=1.45", "txtH=55"}},
        SelectionCase{{"txtB=1.6", "cboU2=100", "cboI2=2"},
                      {"txtP2=200", "TxtEI=96", "txtH=55", "txtB=1.45", "txtH=55"}},
        // two secondaries: P2 summed in double
        SelectionCase{{"cboU2=12", "cboI2=0.3", "cboU3=3", "cboI3=0.3"}, {"txtP2=4.5", "TxtEI=41", "txtH=16.5"}}));

TEST(CoreSelectionStep, SmallCoreKeepsTypedFluxDensity) {
    SheetRun run;
    run.apply({"txtB=1.6", "cboU2=10", "cboI2=3"});  // 30 W, class 15: C16 57 × 30
    run.record();
    run.press();
    ASSERT_GE(run.writes.size(), 3u);
    EXPECT_EQ(run.writes[1], "TxtEI=57");
    EXPECT_EQ(run.writes[2], "txtH=30");
    // Pass 1 computes with the typed 1.6: no txtB write before its turns.
    const auto names = run.writtenNames();
    // Limits the search to the time before the turns of pass 1. Later passes recompute the flux
    // density from the turns, so txtB does get written further on.
    const auto firstTurns = std::find(names.begin(), names.end(), "TextN1");
    ASSERT_NE(firstTurns, names.end());
    // std::find returns the end of the searched range when nothing is found, so equality with
    // firstTurns means that there is no earlier txtB.
    EXPECT_EQ(std::find(names.begin(), firstTurns, "txtB"), firstTurns);
}

class AutomaticFrequency : public ::testing::TestWithParam<const char*> {};

TEST_P(AutomaticFrequency, ChosenCoreComputesAt50Hz) {
    // Static, so that the default sheet is pressed once and serves all the parameters.
    static const FieldTexts reference = defaultResult();
    SheetRun run;
    run.set("cboF1", GetParam());
    EXPECT_EQ(run.press().verdict, Verdict::Fits);
    EXPECT_EQ(run.text("cboF1"), GetParam());
    // The one difference allowed is the frequency field itself, which keeps what was typed. Any
    // other entry would mean that the typed frequency had entered a figure.
    const auto changed = differences(reference, run.snapshot());
    ASSERT_EQ(changed.size(), 1u) << ::testing::PrintToString(changed);
    EXPECT_EQ(changed[0].substr(0, 6), "cboF1:");
}

// 0 does no harm here, although it stops a design with a typed core. "50.0" is the same number as
// the default but another text, so it too gives exactly one difference.
INSTANTIATE_TEST_SUITE_P(Cases, AutomaticFrequency, ::testing::Values("60", "0", "50.0"));

// The counterpart with size and stack typed: now cboF1 enters the formulas. At 1.7 T the turns
// formula gives 4685 at 50 Hz and, being inversely proportional to the frequency, 3904 at 60 Hz.
TEST(AutomaticFrequency, TypedCoreTakesTheSheetsFrequency) {
    SheetRun at50, at60;
    at50.apply({"TxtEI=35", "txtH=13.5"});
    at60.apply({"TxtEI=35", "txtH=13.5", "cboF1=60"});
    at50.press();
    at60.press();
    EXPECT_NE(at50.text("txtPc"), at60.text("txtPc"));
    EXPECT_NE(at50.text("TextN1"), at60.text("TextN1"));
}

// ------------------------------------------------------------- the windings

struct FluxCase {
    const char* size;
    const char* stack;
    const char* B;
};

// txtB is 0 on these sheets, which asks for the default of the size. Typed cores are used because
// the automatic choice can bring a flux density of its own.
class DefaultFluxDensity : public ::testing::TestWithParam<FluxCase> {};

TEST_P(DefaultFluxDensity, BySize) {
    SheetRun run;
    run.apply({std::string("TxtEI=").append(GetParam().size), std::string("txtH=").append(GetParam().stack)});
    run.record();
    run.press();
    // The first write of txtB is the default. In the later passes the field is written again with
    // the value that follows from the whole number of turns, which may differ.
    const auto first = std::find_if(run.writes.begin(), run.writes.end(),
                                    [](const std::string& w) { return w.rfind("txtB=", 0) == 0; });
    ASSERT_NE(first, run.writes.end());
    EXPECT_EQ(*first, std::string("txtB=") + GetParam().B);
}

// Size 96 shows that the default is separate from the automatic choice: typed with stack 45 it
// starts at 1.2 T, while 96 × 55 chosen for 200 W brings 1.45 T.
INSTANTIATE_TEST_SUITE_P(Cases, DefaultFluxDensity,
                         ::testing::Values(FluxCase{"28", "11.5", "1.9"}, FluxCase{"35", "13.5", "1.7"},
                                           FluxCase{"41", "20", "1.55"}, FluxCase{"48", "24", "1.55"},
                                           FluxCase{"54", "22", "1.55"}, FluxCase{"85.8", "42", "1.2"},
                                           FluxCase{"96", "45", "1.2"}, FluxCase{"76.2", "35.5", "1.55"}));

TEST(PrimaryTurns, TypedTurnsHoldAndFluxDensityIsCut) {
    SheetRun run;
    run.apply({"TxtEI=35", "txtH=13.5", "txtW1=4001"});
    run.record();
    EXPECT_NE(run.press().verdict, Verdict::Stopped);
    // 220 / (4.44 × 50 × 4001 × 0.96 × 9.6 × 13.5) × 10⁶ = 1.990787 T, cut (not rounded) to 1.99.
    std::vector<std::string> turns, flux;
    // Splits the record by field and keeps the order within each, so that the entries can be
    // compared pass by pass.
    for (const std::string& w : run.writes) {
        if (w.rfind("TextN1=", 0) == 0) turns.push_back(w);
        if (w.rfind("txtB=", 0) == 0) flux.push_back(w);
    }
    ASSERT_GE(turns.size(), 3u);
    // txtB 0: the default of size 35 first, then recomputed in every pass.
    ASSERT_EQ(flux.size(), turns.size() + 1);
    EXPECT_EQ(flux[0], "txtB=1.7");
    for (std::size_t i = 1; i < flux.size(); ++i) EXPECT_EQ(flux[i], "txtB=1.99");
    for (const std::string& t : turns) EXPECT_EQ(t, "TextN1=4001");
    EXPECT_EQ(run.text("txtW1"), "4001");
}

TEST(SecondaryWindings, TypedWireInOneRowAutomaticInAnother) {
    // Each row is decided by its own diameter field. S1 has one typed, so its wire and strands
    // stay as they are; S2 has 0 and gets both chosen.
    SheetRun run;
    run.apply({"cboU3=5", "cboI3=0.2", "txtd20=0.3"});
    run.record();
    EXPECT_NE(run.press().verdict, Verdict::Stopped);
    EXPECT_EQ(run.writeCount("txtNaa"), 0);
    EXPECT_EQ(run.writeCount("txtNbb"), 1);  // chosen in the first pass only
    EXPECT_EQ(run.text("txtd20"), "0.3");
    EXPECT_NE(run.text("txtd30"), "0");
}

TEST(SecondaryWindings, AllSevenRowsInEveryPass) {
    // The seven loads are alike so that the rows can be compared with each other. The currents of
    // S6 and S7 are typed into cboI11 and cboI12.
    SheetRun run;
    run.apply({"cboU2=6", "cboI2=0.2", "cboU3=6", "cboI3=0.2", "cboU4=6", "cboI4=0.2", "cboU5=6", "cboI5=0.2",
               "cboU6=6", "cboI6=0.2", "cboU7=6", "cboI11=0.2", "cboU8=6", "cboI12=0.2"});
    run.record();
    run.press();
    // The verdict is left open. The windings of a pass come before its fit check, so even a pass
    // that does not fit has written all seven resistances and the counts still agree.
    const int passes = run.writeCount("TextN1");
    ASSERT_GE(passes, 1);
    for (auto name : {"TextR2", "TextR3", "TextR4", "TextR5", "TextR6", "TextR7", "TextR8"})
        EXPECT_EQ(run.writeCount(name), passes) << name;
    // Equal voltage and current: the same turn estimate, so the same wire.
    for (auto name : {"txtd30", "txtd40", "txtd50", "txtd60", "txtd80", "txtd90"}) EXPECT_EQ(run.text(name), run.text("txtd20"));
}

// txtU30 is S2's voltage at no load and txtU33 the one under load, and S3 follows the same
// pattern; txtU21 is the regulation of S1. The texts typed for S4 are no numbers, so they show
// that these fields are neither read nor overwritten while S4 is not in use.
TEST(SecondaryWindings, VoltagesOfEverySecondaryInUse) {
    SheetRun run;
    run.apply({"cboU2=12", "cboI2=0.5", "cboU3=5", "cboI3=0.2", "cboU4=6", "cboI4=0.3", "txtU50=x", "txtU55=y"});
    run.record();
    ASSERT_EQ(run.press().verdict, Verdict::Fits);
    const int passes = run.writeCount("TextN1");
    for (auto name : {"txtU20", "txtU22", "txtU30", "txtU33", "txtU40", "txtU44", "txtU21"})
        EXPECT_EQ(run.writeCount(name), passes) << name;
    // A secondary not in use keeps its fields.
    EXPECT_EQ(run.writeCount("txtU50"), 0);
    EXPECT_EQ(run.text("txtU50"), "x");
    EXPECT_EQ(run.text("txtU55"), "y");
}

TEST(SecondaryWindings, RowsNotComputedHaveNoWireInModule1) {
    SheetRun run;
    run.apply({"txtd40=0.4", "txtG4=5", "TextR4=1.2"});
    // Puts remains of an earlier design into Module1, which outlives a press. The temperature step
    // counts the copper weight of all eight entries, so a leftover weight would enter the rise of
    // this design.
    run.module1.d[3] = 0.4f;  // S3 from an earlier design
    run.module1.G[3] = 5;
    run.module1.G[7] = 3;
    run.module1.d[7] = 0.2f;
    EXPECT_EQ(run.press().verdict, Verdict::Fits);
    // Index 0 is P1 and 1 is S1, the two rows in use. From 2 to 7 come S2 to S7, which have to be
    // cleared.
    for (std::size_t w = 2; w < 8; ++w) {
        EXPECT_EQ(run.module1.d[w], 0.0f) << "winding " << w;
        EXPECT_EQ(run.module1.G[w], 0.0f) << "winding " << w;
    }
    // The sheet keeps what was typed there.
    EXPECT_EQ(run.text("txtd40"), "0.4");
    EXPECT_EQ(run.text("txtG4"), "5");
    EXPECT_EQ(run.text("TextR4"), "1.2");
    EXPECT_GT(run.module1.G[0], 0.0f);
    EXPECT_GT(run.module1.G[1], 0.0f);
}

// -------------------------------------------------------------- bobbin window

TEST(BobbinWindowStep, BigSmallSectionsAlwaysAskTheSection) {
    // One answer is enough: with opt9 the question of who gets the big section comes even when the
    // built-in window sizes are used.
    SheetRun run({"0"});
    run.select("opt9");
    const CalculationOutcome outcome = run.press();
    EXPECT_NE(outcome.verdict, Verdict::Stopped) << outcome.message;
    EXPECT_EQ(run.services.prompts, std::vector<std::string>{"初级大=0,次级大=1"});
    EXPECT_EQ(run.services.surface.size(), 1u);  // the verdict line only

    // 4685 turns share the big section 8.8 × 5.5 (answer 0) or the small one
    // 7.5 × 5.5 (answer 1): √(0.9 × 48.4 / 4685) = 0.0964 mm takes the 0.07 wire,
    // √(0.9 × 41.25 / 4685) = 0.0890 mm the 0.063 wire.
    for (const auto& [answer, wire] : {std::pair{"0", "txtd10=0.07"}, std::pair{"1", "txtd10=0.063"}}) {
        SheetRun section({answer});
        section.select("opt9");
        section.record();
        section.press();
        // The primary wire is the first choice that depends on the section, so its first write
        // shows which window area the primary was given.
        const auto at = std::find_if(section.writes.begin(), section.writes.end(),
                                     [](const std::string& w) { return w.rfind("txtd10=", 0) == 0; });
        ASSERT_NE(at, section.writes.end());
        EXPECT_EQ(*at, wire) << "answer " << answer;
    }

    // Without an answer the question is cancelled. The core has been written by then, which the
    // record shows.
    SheetRun cancelled;
    cancelled.select("opt9");
    cancelled.record();
    EXPECT_EQ(cancelled.press().verdict, Verdict::Stopped);
    EXPECT_EQ(cancelled.services.prompts, std::vector<std::string>{"初级大=0,次级大=1"});
    // Only what comes before the bobbin window is on the sheet.
    EXPECT_EQ(cancelled.writtenNames(), (std::vector<std::string>{"txtP2", "TxtEI", "txtH", "txtH", "txtG11"}));
}

struct OverrideCase {
    // The option of the bobbin shape. The size is left to the automatic choice, so the built-in
    // window sizes expected are those of size 35.
    const char* shape;
    std::vector<std::string> lines;    // shown before the first prompt
    std::vector<std::string> prompts;  // in order
};

class BobbinOverride : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(BobbinOverride, ShowsBuiltInSizesThenAsks) {
    // Other answers than the built-in sizes: the lines still show the table.
    std::vector<std::string> answers(GetParam().prompts.size(), "6");
    // One answer for each prompt. With opt9 the last 6 goes to the question of the section, which
    // does not insist on 0 or 1: the window case with answer 2 gives the same areas as 0.
    SheetRun run(answers);
    run.select(GetParam().shape);
    run.select("opt10");
    run.press();
    // More lines may follow, such as the verdict, so only the beginning of the surface is
    // compared. The check is fatal because that range must exist.
    ASSERT_GE(run.services.surface.size(), GetParam().lines.size());
    EXPECT_EQ(std::vector<std::string>(run.services.surface.begin(),
                                       run.services.surface.begin() + GetParam().lines.size()),
              GetParam().lines);
    EXPECT_EQ(run.services.prompts, GetParam().prompts);

    // A second sheet without answers, to see what remains when the calculation stops in the middle
    // of the questions.
    SheetRun cancelled;
    cancelled.select(GetParam().shape);
    cancelled.select("opt10");
    // The first prompt is cancelled: the stop takes back the lines it showed.
    EXPECT_EQ(cancelled.press().verdict, Verdict::Stopped);
    EXPECT_TRUE(cancelled.services.surface.empty());
    EXPECT_EQ(cancelled.services.prompts, std::vector<std::string>{GetParam().prompts.front()});
}

// The blank after each number belongs to the expected text. opt9 has two sections, so it shows
// four lines and asks five questions, the section last, while the other shapes ask for one width
// and one depth.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BobbinOverride,
    ::testing::Values(OverrideCase{"opt7",
                                   {"胶芯绕线宽度(mm) 7.4 ", "胶芯绕线深度(mm) 5.5 "},
                                   {"胶芯绕线宽度(mm)", "胶芯绕线深度(mm)"}},
                      OverrideCase{"opt8",
                                   {"胶芯绕线宽度(mm) 17.4 ", "胶芯绕线深度(mm) 6.3 "},
                                   {"胶芯绕线宽度(mm)", "胶芯绕线深度(mm)"}},
                      OverrideCase{"opt9",
                                   {"胶芯绕线宽度(大)(mm) 8.8 ", "胶芯绕线深度(大)(mm) 5.5 ",
                                    "胶芯绕线宽度(小)(mm) 7.5 ", "胶芯绕线深度(小)(mm) 5.5 "},
                                   {"胶芯绕线宽度(大)(mm)", "胶芯绕线深度(大)(mm)", "胶芯绕线宽度(小)(mm)",
                                    "胶芯绕线深度(小)(mm)", "初级大=0,次级大=1"}}));

// Typed window sizes must take the same path as the built-in ones. If the answers equal the table,
// the one field that may differ is the option group in which opt10 was selected.
TEST(BobbinOverride, TypingTheBuiltInSizesChangesNothing) {
    static const FieldTexts reference = defaultResult();
    SheetRun run({"7.4", "5.5"});
    run.select("opt10");
    EXPECT_EQ(run.press().verdict, Verdict::Fits);
    const auto changed = differences(reference, run.snapshot());
    ASSERT_EQ(changed.size(), 1u) << ::testing::PrintToString(changed);
    EXPECT_EQ(changed[0].substr(0, 9), "FrameS31:");

    SheetRun bigSmall({"0"});
    bigSmall.select("opt9");
    bigSmall.press();
    // The answers follow the order of the prompts: width and depth of the big section, width and
    // depth of the small one, then the section of the primary.
    SheetRun typed({"8.8", "5.5", "7.5", "5.5", "0"});
    typed.select("opt9");
    typed.select("opt10");
    typed.press();
    const auto changedBigSmall = differences(bigSmall.snapshot(), typed.snapshot());
    ASSERT_EQ(changedBigSmall.size(), 1u) << ::testing::PrintToString(changedBigSmall);
}

// ------------------------------------------ steps on hand-set working values

TEST(CoreStepValues, SurfacesOfSize48) {
    SheetRun run;
    run.apply({"TxtEI=48"});
    // From here on steps are called directly on a Calculation filled by hand. Each test sets just
    // what its step reads, so a step that begins to use another value needs it added to the
    // set-up.
    Calculation c(run.sheet, run.module1, run.services);
    c.module1.H = 24;
    computeCore(c);
    EXPECT_NEAR(c.core.coilSurface, 28.884992, 1e-9);
    EXPECT_NEAR(c.core.coreSurface, 53.76, 1e-9);
    // The ratio is core surface over coil surface: 53.76 / 28.884992 = 1.86117. The tolerance
    // allows for the four decimals of the expected figure.
    EXPECT_NEAR(c.core.surfaceRatio, 1.8612, 5e-5);
    EXPECT_EQ(c.core.dimensions.tongueWidth, 16);
    EXPECT_EQ(c.core.dimensions.magneticPathLength, 8.91);
    EXPECT_EQ(run.text("txtG11"), "0.289");
    EXPECT_EQ(run.text("txtH"), "24");
}

struct WindowCase {
    // A single, as in Module1. Sizes such as 76.2 and 133.2 have no exact binary form, so they are
    // written with the f suffix to be the value the step will meet.
    float size;
    const char* shape;
    const char* answer;  // of "初级大=0,次级大=1", for 王字
    double width, primaryArea, secondaryArea, useFactor, turnBaseA, turnBaseC, dissipationFactor;
};

class BobbinWindowValues : public ::testing::TestWithParam<WindowCase> {};

TEST_P(BobbinWindowValues, BySizeAndShape) {
    const WindowCase& p = GetParam();
    // The answer is null where no question is expected. It must not be turned into a string then,
    // so the list of answers stays empty.
    SheetRun run(p.answer ? std::vector<std::string>{p.answer} : std::vector<std::string>{});
    run.select(p.shape);
    Calculation c(run.sheet, run.module1, run.services);
    c.module1.EI = p.size;
    computeBobbinWindow(c);
    EXPECT_EQ(c.bobbin.windingWidth, p.width);
    // The areas are products and may differ in the last bits from the expected expression, so they
    // are compared within a few units in the last place. Values taken straight from the table are
    // compared exactly.
    EXPECT_DOUBLE_EQ(c.bobbin.primaryWindowArea, p.primaryArea);
    EXPECT_DOUBLE_EQ(c.bobbin.secondaryWindowArea, p.secondaryArea);
    EXPECT_EQ(c.bobbin.windowUseFactor, p.useFactor);
    EXPECT_EQ(c.bobbin.turnBaseA, p.turnBaseA);
    EXPECT_EQ(c.bobbin.turnBaseC, p.turnBaseC);
    EXPECT_DOUBLE_EQ(c.bobbin.dissipationFactor, p.dissipationFactor);
    EXPECT_TRUE(run.services.surface.empty());  // opt11: nothing shown
}

// With opt8 both windings lie in one window, so both areas are the whole window and the use factor
// is halved from 0.9 to 0.45. With opt9 the winding width stays that of the big section whatever
// the answer; answer 1 just swaps the areas, 6.5 × 4.1 for the primary and 7.5 × 4.1 for the
// secondaries. At size 133.2 the two sections are equal.
INSTANTIATE_TEST_SUITE_P(
    Cases, BobbinWindowValues,
    ::testing::Values(WindowCase{41, "opt7", nullptr, 7.7, 7.7 * 5.8, 7.7 * 5.8, 0.9, 15.5, 13.5, 1.35 * 1.5},
                      WindowCase{28, "opt8", nullptr, 14.9, 14.9 * 4.6, 14.9 * 4.6, 0.45, 10.3, 8.5, 1.35 * 1.7},
                      WindowCase{28, "opt9", "0", 7.5, 7.5 * 4.1, 6.5 * 4.1, 0.9, 10.3, 8.5, 1.35 * 1.7},
                      WindowCase{28, "opt9", "1", 7.5, 6.5 * 4.1, 7.5 * 4.1, 0.9, 10.3, 8.5, 1.35 * 1.7},
                      WindowCase{28, "opt9", "2", 7.5, 7.5 * 4.1, 6.5 * 4.1, 0.9, 10.3, 8.5, 1.35 * 1.7},
                      WindowCase{133.2f, "opt9", "0", 29, 29 * 16, 29 * 16, 0.9, 50, 45.5, 1.35 * 0.82},
                      WindowCase{133.2f, "opt7", nullptr, 28, 28 * 16, 28 * 16, 0.9, 50, 40, 1.35 * 0.82},
                      WindowCase{133.2f, "opt8", nullptr, 61, 61 * 19, 61 * 19, 0.45, 50, 40, 1.35 * 0.82},
                      WindowCase{76.2f, "opt9", "0", 17.5, 17.5 * 10.5, 16.1 * 10.5, 0.9, 29, 26.5, 1.35 * 1.07}));

TEST(TurnsValues, EstimatesRoundHalfUp) {
    SheetRun run;
    Calculation c(run.sheet, run.module1, run.services);
    c.module1.EI = 35;
    c.module1.H = 13.5f;
    c.core.dimensions = *lookupCoreDimensions(35);
    c.inputs.F = {"50", 50};
    c.inputs.U1 = {"220", 220};
    // The regulation assumed for the secondaries enters as the factor 1 + 15 / 100 = 1.15, which
    // gives them extra turns against the voltage drop under load.
    c.regulation.assumed = 15;
    // Mind the two ways of counting: inputs.U and inputs.I start with S1 at index 0, while
    // turns.N, windings.result, inputs.strands and the Module1 arrays have P1 at 0 and S1 at 1.
    // U[0] therefore leads to N[1].
    c.inputs.U[0] = {"12", 12};
    c.inputs.U[1] = {"9", 9};
    computeTurns(c);
    EXPECT_EQ(c.turns.B, 1.7);
    EXPECT_EQ(c.turns.N1, 4685);
    EXPECT_EQ(c.turns.N[1], 294);  // Int(12 × 4685 / 220 × 1.15 + 0.5) = Int(293.88 + 0.5)
    EXPECT_EQ(c.turns.N[2], 220);  // Int(220.41 + 0.5)
    // S3 has no voltage and so no turns.
    EXPECT_EQ(c.turns.N[3], 0);
    // The turns become the primary-turns input of the next pass: B follows them.
    c.regulation.assumed = 6;
    computeTurns(c);
    EXPECT_EQ(c.turns.N1, 4685);
    // The comparison is exact, so the expected value is built with its own cut: 1.700137 × 1000 is
    // cut to 1700, and × 0.001 gives 1.7.
    EXPECT_EQ(c.turns.B, 0.001 * Int(((220 / (4.44 * 50 * 4685 * 0.96 * 9.6 * 13.5)) * 1e6) * 1000));
    EXPECT_EQ(c.turns.B, 1.7);           // 1.700137 T cut to three decimals
    EXPECT_EQ(c.turns.N[1], 271);        // Int(12 × 4685 / 220 × 1.06 + 0.5) = Int(270.88 + 0.5)
    EXPECT_EQ(run.text("txtB"), "1.7");
}

struct BuildCase {
    const char* shape;
    const char* resistanceS1;
    const char* resistanceS2;
};

class SecondaryBuildValues : public ::testing::TestWithParam<BuildCase> {};

// Primary 100 turns of 0.5 mm outer diameter (25 mm²); S1 and S2 100 turns of
// 1 mm wire each (1.062² × 100 = 112.78 mm²) on a 10 mm winding width and a
// turn base of 100 mm: mean turn 0.1 × (100 + 3.5 × (2 × below + own) / 10).
TEST_P(SecondaryBuildValues, MeanTurnOverTheWindingsBelow) {
    SheetRun run;
    run.select(GetParam().shape);
    Calculation c(run.sheet, run.module1, run.services);
    readWireMaterial(c);
    // The bobbin step is not called here, so the shape has to be set by hand from the selected
    // option. It decides whether the primary counts as lying under the secondaries.
    c.bobbin.shape = run.sheet.isSelected(designOption("opt8")) ? BobbinShape::SharedWindow : BobbinShape::EqualSections;
    c.bobbin.windingWidth = 10;
    c.bobbin.turnBaseA = 30;
    c.bobbin.turnBaseC = 10;
    c.module1.H = 10;
    // Gives the primary a build of 0.5² × 100 = 25 mm² without computing it. With opt7 and opt9
    // this has no effect on the secondaries, with opt8 it lies below S1.
    c.windings.result[0].insulatedDiameter = 0.5;
    c.windings.result[0].turns = 100;
    c.windings.result[0].strandCount = 1;
    // The step computes this many rows, so the fields of S3 stay empty.
    c.inputs.secondariesInUse = 2;
    for (std::size_t k : {1u, 2u}) {
        c.module1.d[k] = 1.0f;
        c.inputs.strands[k] = 1;
        c.turns.N[k] = 100;
    }
    computeSecondaryWindings(c);
    EXPECT_EQ(run.text("TextR2"), GetParam().resistanceS1);
    EXPECT_EQ(run.text("TextR3"), GetParam().resistanceS2);
    EXPECT_EQ(run.text("txtd20"), "1");
    EXPECT_EQ(run.text("TextR4"), "");  // S3 not in use
}

// S1 alone: 0.1 × (100 + 3.5 × 11.278) = 13.947 cm, Int(250 × 1.3947 + 5) = 353. S2 has S1's
// 112.78 mm² below it: 21.842 cm and 551. With opt8 the primary's 25 mm² come on top: 15.697 cm
// and 397 for S1, 23.592 cm and 594 for S2.
INSTANTIATE_TEST_SUITE_P(Shapes, SecondaryBuildValues,
                         ::testing::Values(BuildCase{"opt7", "0.353", "0.551"},    // S2 over S1
                                           BuildCase{"opt9", "0.353", "0.551"},
                                           BuildCase{"opt8", "0.397", "0.594"}));  // over the primary too

// The temperature block on hand-set figures: U1 220 V, P2 12.5 W, S1 10 V 1 A
// 0.5 Ω (estimate 100 turns), S2 5 V 0.5 A 1 Ω (50), S3 without voltage, S4 6 V
// after it (77); R1 50 Ω, 2000 turns, primary current 0.05 A on entry, Pc 1 W,
// 5 A/cm over 10 cm; surfaces 30 and 40 cm², ratio 2, dissipation 2.025;
// Gc 0.1 kg, copper 18.5 g. Expected figures worked from the formulas.
struct TemperatureCase {
    const char* name;
    bool hot;
    bool adapter;
    double R1, R2, R3, Pc;
    // What the step returns: true lets the pass go on, false ends the calculation because the
    // adapter rises above 150 degrees.
    bool goesOn;
    const char *Pm, *I1, *N2, *N3, *rise;
    double hotFactor;  // left for the regulation
};

class TemperatureValues : public ::testing::TestWithParam<TemperatureCase> {};

TEST_P(TemperatureValues, Block) {
    const TemperatureCase& p = GetParam();
    SheetRun run;
    if (p.hot) run.select("Opt5");
    if (p.adapter) run.select("Opt22");
    Calculation c(run.sheet, run.module1, run.services);
    c.inputs.U1 = {"220", 220};
    c.inputs.P2 = 12.5;
    c.inputs.U[0] = {"10", 10};
    c.inputs.I[0] = {"1", 1};
    c.inputs.U[1] = {"5", 5};
    c.inputs.I[1] = {"0.5", 0.5};
    // S3 at index 2 is left without voltage. S4 after it shows how the step treats a row behind
    // such a gap: its estimated 77 turns are shown unchanged.
    c.inputs.U[3] = {"6", 6};
    c.windings.result[0].resistance = p.R1;
    c.windings.result[1].resistance = p.R2;
    c.windings.result[2].resistance = p.R3;
    c.turns.N1 = 2000;
    c.turns.N[1] = 100;
    c.turns.N[2] = 50;
    c.turns.N[4] = 77;
    // The copper loss of the first iteration uses this current, not the one the step then works
    // out: 0.05² × 50 + 1² × 0.5 + 0.5² × 1 = 0.875 W, shown as 0.87 in the cold case.
    c.losses.primaryCurrent = 0.05;
    c.losses.Pc = p.Pc;
    c.losses.curves.magnetisingForce = 5;
    c.core.dimensions.magneticPathLength = 10;
    c.core.surfaceRatio = 2;
    c.core.coilSurface = 30;
    c.core.coreSurface = 40;
    c.bobbin.dissipationFactor = 2.025;
    c.module1.Gc = 0.1f;
    // The weights add up to 10 + 5 + 2 + 1.5 = 18.5 g. The last entry belongs to a winding without
    // load and is counted all the same.
    c.module1.G = {10, 5, 2, 0, 0, 0, 0, 1.5f};
    run.record();
    EXPECT_EQ(computeTemperature(c), p.goesOn) << p.name;
    EXPECT_EQ(run.text("txtPm"), p.Pm) << p.name;
    EXPECT_EQ(run.text("txtI1"), p.I1) << p.name;
    EXPECT_EQ(run.text("TextN2"), p.N2) << p.name;
    EXPECT_EQ(run.text("TexTN3"), p.N3) << p.name;
    EXPECT_EQ(run.text("TextN4"), "0") << p.name;
    EXPECT_EQ(run.text("TextN5"), "77") << p.name;  // after a row without voltage: the estimate
    EXPECT_EQ(run.text("txtT"), p.rise) << p.name;
    // Cold the factor stays 1. Hot it follows from the rise of the last iteration: (10.03 + 274.5)
    // / 254.5 = 1.118.
    EXPECT_NEAR(c.losses.hotFactor, p.hotFactor, 1e-12) << p.name;
    EXPECT_EQ(run.services.surface, p.goesOn ? std::vector<std::string>{}
                                             : std::vector<std::string>{"温升超过150度计算停止"});
    // The hot test writes the copper loss in each of its four iterations, the cold one computes it
    // once.
    EXPECT_EQ(run.writeCount("txtPm"), p.hot ? 4 : 1) << p.name;
}

// The open structure shows the rise cut to two decimals, the adapter shows it in full, as in
// 30.5805. The last case differs from the one before it in Pc alone, 40 W in place of 1 W, which
// carries the rise above 150 and ends the calculation.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemperatureValues,
    ::testing::Values(
        // loss ratio 2.69 above 1
        TemperatureCase{"cold open", false, false, 50, 0.5, 1, 1, true, "0.87", "0.0698", "97", "51", "8.68", 1},
        // loss ratio 0.24 below 1
        TemperatureCase{"cold open, small copper", false, false, 5, 0.05, 0.1, 1, true, "0.08", "0.0665", "92", "46",
                        "3.68", 1},
        // factor 0, then (rise + 274.5) / 254.5 three times
        TemperatureCase{"hot open", true, false, 50, 0.5, 1, 1, true, "1.11", "0.0708", "98", "51", "10.03",
                        (10.03 + 274.5) / 254.5},
        TemperatureCase{"cold adapter", false, true, 50, 0.5, 1, 1, true, "0.87", "0.0698", "97", "51", "30.5805", 1},
        TemperatureCase{"cold adapter above 150", false, true, 50, 0.5, 1, 40, false, "0.87", "0.2397", "101", "53",
                        "609.2825", 1}));

// Block 1 of two passes on size 35 (Gc 0.1 kg, 13.5 mm): N1 5000, S1 100 turns
// at 1 A, R1 50 Ω; B 1.7 T in pass 1 and 1.6 T in pass 2. Worked from the formulas:
//   pass 1: Pc = Int(810 × (1.7 / 1.5)²) × 0.001 = 1.04; first estimate 0.02 + 1.04 / 220;
//           I0 = Int(10000 × 14 × 6.81 / 5000) × 0.1 = 19 mA; loop 1 twice, loop 2 once
//           at (220 − 0.0247 × 50) × 10⁶ / (4.44 × 50 × 5000 × 0.96 × 9.6 × 13.5) = 1.58408 T
//           (10 A/cm): magnetising current 0.01362 A, iron loss 0.903 W, current 0.0276863 A
//   pass 2: Pc = 0.921, loop 1 and loop 2 once each, iron loss 0.902 W, current 0.0276824 A
TEST(CurrentsValues, TwoPassesOfBlockOne) {
    SheetRun run;
    Calculation c(run.sheet, run.module1, run.services);
    c.module1.EI = 35;
    c.module1.H = 13.5f;
    c.module1.Gc = 0.1f;
    c.core.dimensions = *lookupCoreDimensions(35);
    c.inputs.F = {"50", 50};
    c.inputs.U1 = {"220", 220};
    c.turns.N1 = 5000;
    c.turns.N[1] = 100;
    c.inputs.I[0] = {"1", 1};
    c.windings.result[0].resistance = 50;
    c.turns.B = 1.7;
    run.record();
    // The order matters: the first call computes Pc and the first estimate of the primary current,
    // and the second one refines that current in its loops.
    computeCurrentsAndIronLoss(c);
    computeNoLoadAndLoadCurrents(c);
    // The lookups tell the passes apart: 5 in the first and 3 in each later one, so the count
    // stands at 8, 11 and 14 after passes 2, 3 and 4. The regulation tests below set these counts
    // by hand.
    EXPECT_EQ(c.losses.curves.curveLookupCount, 5);
    EXPECT_EQ(run.text("txtPc"), "1.04");
    EXPECT_EQ(run.text("txtI7"), "19");
    EXPECT_NEAR(c.losses.loadFluxDensity, 1.5840756581497317, 1e-12);
    EXPECT_NEAR(c.losses.magnetisingCurrent, 0.01362, 1e-12);
    EXPECT_NEAR(c.losses.loadIronLoss, 0.903, 1e-12);
    EXPECT_NEAR(c.losses.primaryCurrent, 0.027686341606832924, 1e-12);

    // The same Calculation goes on, so the lookup count and the primary current of pass 1 carry
    // over, and loop 1 runs once and not twice. Pc becomes Int(810 × (1.6 / 1.5)²) × 0.001 =
    // Int(921.6) × 0.001 = 0.921.
    c.turns.B = 1.6;
    computeCurrentsAndIronLoss(c);
    computeNoLoadAndLoadCurrents(c);
    EXPECT_EQ(c.losses.curves.curveLookupCount, 8);
    EXPECT_EQ(run.text("txtPc"), "0.921");
    EXPECT_EQ(run.writeCount("txtI7"), 1);  // once per press
    EXPECT_NEAR(c.losses.loadIronLoss, 0.902, 1e-12);
    EXPECT_NEAR(c.losses.primaryCurrent, 0.02768238429037499, 1e-12);
}

// S1 and S2 after a cold pass: N1 2000, N2 97, N3 51, primary current 0.0698 A,
// R1 50 Ω; S1 1 A 0.5 Ω, S2 0.5 A 1 Ω.
//   U20 = Int(220 × 97 / 2000 × 100) × 0.01 = 10.67
//   U22 = Int(((220 − 0.0698 × 50) / 2000 × 97 − 0.5) × 100) × 0.01 = Int(1000.07) × 0.01 = 10
//   U2% = Int((0.67 × 100 / 10.67) × 100) × 0.01 = 6.27; fed back as Int(6.279 + 0.5) = 6
//   U30 = 5.61, U33 = Int(502.1) × 0.01 = 5.02
struct RegulationSetup {
    // Must stay declared before c: members are initialised in the order of their declaration, and
    // c is built from the sheet, Module1 and services of run.
    SheetRun run;
    Calculation c{run.sheet, run.module1, run.services};
    // The primary fills 2000 × 0.2² = 80 mm², so the area passed in sets K1 directly. The
    // secondaries fill 97 × 0.5² + 51 × 0.3² = 28.84 mm² of 50, so K2 is 0.57.
    explicit RegulationSetup(double primaryArea) {
        c.inputs.U1 = {"220", 220};
        c.turns.N1 = 2000;
        c.turns.N[1] = 97;
        c.turns.N[2] = 51;
        c.inputs.I[0] = {"1", 1};
        c.inputs.I[1] = {"0.5", 0.5};
        c.windings.result[0].resistance = 50;
        c.windings.result[1].resistance = 0.5;
        c.windings.result[2].resistance = 1;
        c.windings.result[0].insulatedDiameter = 0.2;
        c.windings.result[1].insulatedDiameter = 0.5;
        c.windings.result[2].insulatedDiameter = 0.3;
        c.inputs.strands = {1, 1, 1, 1, 1, 1, 1, 1};
        c.losses.primaryCurrent = 0.0698;
        c.losses.hotFactor = 1;
        c.bobbin.primaryWindowArea = primaryArea;
        c.bobbin.secondaryWindowArea = 50;
        c.regulation.assumed = 15;
        // The state after the block of currents in the first pass. Tests of a later pass raise
        // this count together with the two counters of the regulation.
        c.losses.curves.curveLookupCount = 5;
    }
};

TEST(RegulationValues, FirstPassFeedsTheRegulationBack) {
    RegulationSetup s(79.9);  // K1 = Int(80 / 79.9 × 100) × 0.01 = 1: the first pass is not checked
    s.run.record();
    // The first pass always goes on, even with a full window, because its turns still rest on the
    // assumed 15 %. The fed-back 6 replaces that value for pass 2.
    EXPECT_EQ(checkFitAndRegulation(s.c), PassDecision::NextPass);
    EXPECT_EQ(s.run.writes, (std::vector<std::string>{"txtU22=10", "txtU20=10.67", "TextK1=1", "TextK2=0.57",
                                                       "txtU21=6.27", "txtU33=5.02", "txtU30=5.61"}));
    EXPECT_EQ(s.c.regulation.assumed, 6);
    EXPECT_TRUE(s.run.services.surface.empty());
}

TEST(RegulationValues, FitIsCheckedFromTheSecondPass) {
    // 80 / (80 / 0.955) = 0.955, cut to 0.95. The limit applied is 1, so this still passes.
    RegulationSetup fits(80 / 0.955);  // K1 = 0.95 passes, though the sheet asks for less than 0.9
    // One check made and one regulation fed back, with 8 lookups, is what the step finds in the
    // second pass. The three have to agree with each other, as the step tells by them which pass
    // it is in.
    fits.c.regulation.fitCheckCount = 1;
    fits.c.regulation.regulationCount = 1;
    fits.c.losses.curves.curveLookupCount = 8;
    EXPECT_EQ(checkFitAndRegulation(fits.c), PassDecision::NextPass);
    EXPECT_EQ(fits.run.text("TextK1"), "0.95");

    RegulationSetup full(79.9);  // K1 = 1 fails
    full.c.regulation.fitCheckCount = 1;
    full.c.regulation.regulationCount = 1;
    full.c.losses.curves.curveLookupCount = 8;
    // The fit is decided before the voltages are shown, although they come ahead of the fill
    // ratios in the writes of a pass that goes on.
    EXPECT_EQ(checkFitAndRegulation(full.c), PassDecision::DoesNotFit);
    EXPECT_EQ(full.run.services.surface, std::vector<std::string>{"绕不下"});
    EXPECT_EQ(full.run.text("txtU20"), "0");  // no voltages of the failing pass
    EXPECT_EQ(full.run.text("TextK1"), "1");  // but its fill ratios
}

TEST(RegulationValues, ThirdPassEndsWhenTheRegulationSettles) {
    // An area of 100 mm² gives K1 = 0.8, so the fit does not interfere and the decision rests on
    // the regulation alone.
    RegulationSetup settled(100);
    settled.c.regulation.fitCheckCount = 2;
    settled.c.regulation.regulationCount = 2;
    settled.c.losses.curves.curveLookupCount = 11;
    settled.c.regulation.assumed = 6;  // equal to the rounded 6.27
    EXPECT_EQ(checkFitAndRegulation(settled.c), PassDecision::Fits);
    EXPECT_EQ(settled.run.services.surface, std::vector<std::string>{"能绕下"});

    RegulationSetup moving(100);
    moving.c.regulation.fitCheckCount = 2;
    moving.c.regulation.regulationCount = 2;
    moving.c.losses.curves.curveLookupCount = 11;
    // The pass again yields 6, which differs from the assumed 7, so a fourth pass is needed.
    moving.c.regulation.assumed = 7;
    EXPECT_EQ(checkFitAndRegulation(moving.c), PassDecision::NextPass);

    RegulationSetup fourth(100);
    fourth.c.regulation.fitCheckCount = 3;
    fourth.c.regulation.regulationCount = 3;
    fourth.c.losses.curves.curveLookupCount = 14;
    // 9 is far from the 6 this pass yields, yet the answer is Fits: the fourth pass ends the loop
    // whether the regulation has settled or not.
    fourth.c.regulation.assumed = 9;
    EXPECT_EQ(checkFitAndRegulation(fourth.c), PassDecision::Fits);
}

TEST(RegulationValues, SharedWindowHasOneFillRatio) {
    RegulationSetup s(100);
    s.c.bobbin.shape = BobbinShape::SharedWindow;
    // The first pass is not checked for fit, so a ratio above 1 has no effect here. The primary's
    // area of 100 mm² is the one divided by; with the 50 mm² set for the secondaries the ratio
    // would be 2.17.
    checkFitAndRegulation(s.c);
    // (80 + 24.25 + 4.59) / 100 cut to 1.08, for both
    EXPECT_EQ(s.run.text("TextK1"), "1.08");
    EXPECT_EQ(s.run.text("TextK2"), "1.08");
}

// --------------------------------------------------------------- second press

TEST(SecondPress, ReusesCoreWiresAndTurns) {
    SheetRun run;
    ASSERT_EQ(run.press().verdict, Verdict::Fits);
    const FieldTexts first = run.snapshot();
    // Started between the two presses, so that the counts below belong to the second one.
    run.record();
    const CalculationOutcome outcome = run.press();
    EXPECT_EQ(outcome.verdict, Verdict::Fits) << outcome.message;
    EXPECT_TRUE(run.services.prompts.empty());
    // No write to the size or the strand numbers means that nothing was chosen again: the first
    // press left a core and wires on the sheet, and the second takes them as typed.
    for (auto name : {"TxtEI", "txtNpp", "txtNaa", "txtNbb"}) EXPECT_EQ(run.writeCount(name), 0) << name;
    for (auto name : {"TxtEI", "txtH", "txtG11", "txtNpp", "txtNaa", "txtd10", "txtd20", "txtW1", "TextN1"}) {
        const auto at = run.sheet.find(name);
        ASSERT_TRUE(at);
        // The snapshot is a list of name and text in the order of the fields, so the field's
        // position finds its entry, and second is the text.
        EXPECT_EQ(run.text(name), first[*at].second) << name;
    }
    // The turns must already be the old ones in each pass, not just at the end.
    for (const std::string& w : run.writes) {
        if (w.rfind("TextN1=", 0) == 0) {
            EXPECT_EQ(w, "TextN1=" + first[*run.sheet.find("txtW1")].second);
        }
    }
    EXPECT_EQ(run.services.surface, (std::vector<std::string>{"能绕下", "能绕下"}));  // lines accumulate
}

// ------------------------------------------------------------- the verdicts

TEST(ResultOutput, ListingOnRequest) {
    SheetRun run;
    run.select("opt12");
    EXPECT_EQ(run.press().verdict, Verdict::Fits);
    const auto& printed = run.services.printed;
    // Fatal, because the entries are read by index and from both ends below.
    ASSERT_GE(printed.size(), 4u);
    EXPECT_EQ(printed.front(), kTestDate);
    // Compares the beginning of the line, as the figure after "B=" depends on the design. The same
    // holds for the iron loss in the last line.
    EXPECT_EQ(printed[1].rfind("  负载磁通密度   B=", 0), 0u) << printed[1];
    EXPECT_EQ(printed.back().rfind(" 铁    损 Pc=", 0), 0u) << printed.back();
    EXPECT_EQ(run.services.surfaceFontSize, 10);
    EXPECT_EQ(run.services.documents, 1);
    EXPECT_EQ(run.text("txtRO"), kTestDate);
}

TEST(ResultOutput, NoListingWithoutRequest) {
    SheetRun run;
    run.select("opt13");
    EXPECT_EQ(run.press().verdict, Verdict::Fits);
    EXPECT_TRUE(run.services.printed.empty());
    // The font of the surface is set for the listing alone, so it stays at 0 here. The date is
    // written in both cases.
    EXPECT_EQ(run.services.surfaceFontSize, 0);
    EXPECT_EQ(run.services.documents, 0);
    EXPECT_EQ(run.text("txtRO"), kTestDate);
}

TEST(Temperature, HotTestRaisesTheCopperLoss) {
    SheetRun cold, hot;
    for (SheetRun* run : {&cold, &hot}) run->apply({"cboU2=12", "cboI2=1"});
    hot.select("Opt5");
    EXPECT_EQ(cold.press().verdict, Verdict::Fits);
    hot.record();
    // The verdict of the hot run is left open: the test is about the figures, which are on the
    // sheet whether the windings fit or not.
    hot.press();
    EXPECT_NE(cold.text("txtPm"), hot.text("txtPm"));
    EXPECT_NE(cold.text("txtT"), hot.text("txtT"));
    EXPECT_FALSE(hot.text("txtT").empty());
    // Hot: four iterations in the first pass, one in each later pass.
    const int passes = hot.writeCount("TextN1");
    // Three passes give 4 + 2 = 6 writes, four passes 4 + 3 = 7.
    EXPECT_EQ(hot.writeCount("txtPm"), 4 + (passes - 1)) << passes << " passes";
    // The first iteration has the factor 0: no copper loss.
    const auto firstPm = std::find_if(hot.writes.begin(), hot.writes.end(),
                                      [](const std::string& w) { return w.rfind("txtPm=", 0) == 0; });
    ASSERT_NE(firstPm, hot.writes.end());
    EXPECT_EQ(*firstPm, "txtPm=0");
}

TEST(Temperature, AdapterAbove150Stops) {
    SheetRun adapter;
    // A listing is requested as well, to show that a design that gets too hot prints nothing.
    adapter.apply({"Opt22", "TxtEI=35", "txtH=11.5", "cboU2=12", "cboI2=0.5", "opt12"});
    EXPECT_EQ(adapter.press().verdict, Verdict::TooHot);
    EXPECT_EQ(adapter.services.surface, std::vector<std::string>{"温升超过150度计算停止"});
    EXPECT_EQ(adapter.text("txtRO"), "");
    EXPECT_TRUE(adapter.services.printed.empty());
    // The rise that ended the calculation stays on the sheet for the user to see. A Stopped
    // verdict, by contrast, puts the computed fields back.
    EXPECT_GT(adapter.number("txtT"), 150);
    // The open structure has no limit.
    SheetRun open;
    open.apply({"TxtEI=35", "txtH=11.5", "cboU2=12", "cboI2=0.5"});
    EXPECT_NE(open.press().verdict, Verdict::TooHot);
}

TEST(FitCheck, WindingsThatDoNotFit) {
    SheetRun run;
    // A typed core and a typed S1 wire of 0.45 mm keep the calculation from choosing something
    // smaller that would fit. The listing is requested to show that this verdict suppresses it.
    run.apply({"TxtEI=41", "txtH=16.5", "cboU2=12", "cboI2=0.4", "txtd20=0.45", "opt12"});
    EXPECT_EQ(run.press().verdict, Verdict::DoesNotFit);
    ASSERT_FALSE(run.services.surface.empty());
    EXPECT_EQ(run.services.surface.back(), "绕不下");
    EXPECT_EQ(run.services.surface.size(), 1u);
    EXPECT_EQ(run.text("txtRO"), "");
    EXPECT_TRUE(run.services.printed.empty());
    // The sheet shows the fill ratios of the failing pass.
    EXPECT_GE(std::max(run.number("TextK1"), run.number("TextK2")), 1.0);
}

}  // namespace
}  // namespace ei::testing
