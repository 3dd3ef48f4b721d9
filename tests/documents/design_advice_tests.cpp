// The advice beside the verdict at its limits: just under, at and just over
// the typed regulation, the class temperature and the end of the curves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "documents/design_advice.h"
#include "words/advice_words.h"

namespace ei::testing {
namespace {

// One output at 9.09 % against 调整率 15, ambient 40 + rise 80 = 120 °C
// under class B's 130 °C, B 1.5 T against curves ending at 1.9 T: no advice.
FinishedPress quietPress() {
    FinishedPress press;
    PressFigures& f = press.figures;
    f.inputs.secondariesInUse = 1;
    f.inputs.typedRegulation = {"15", 15};
    f.regulation.noLoadVoltage[1] = 13.2;
    f.regulation.loadVoltage[1] = 12;
    f.regulation.regulationOf[1] = 9.09;
    f.losses.temperatureRise = 80;
    f.turns.B = 1.5;
    f.losses.curvesEnd = 1.9;
    return press;
}

struct AdviceCase {
    const char* name;
    std::function<void(FinishedPress&, DocumentSettings&)> change;
    std::vector<AdviceKind> expected;
};

class AdviceLimits : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(AdviceLimits, AdviseOnlyPastTheLimit) {
    FinishedPress press = quietPress();
    DocumentSettings settings;
    GetParam().change(press, settings);
    std::vector<AdviceKind> kinds;
    for (const Advice& a : adviseDesign(press, settings)) kinds.push_back(a.kind);
    EXPECT_EQ(kinds, GetParam().expected);
}

using P = FinishedPress&;
using S = DocumentSettings&;
constexpr auto R = AdviceKind::Regulation;
constexpr auto T = AdviceKind::ClassTemperature;
constexpr auto B = AdviceKind::FluxDensity;

INSTANTIATE_TEST_SUITE_P(
    Boundaries, AdviceLimits,
    ::testing::Values(
        AdviceCase{"Quiet", [](P, S) {}, {}},
        AdviceCase{"RegulationUnder", [](P p, S) { p.figures.regulation.regulationOf[1] = 14.99; }, {}},
        AdviceCase{"RegulationAt", [](P p, S) { p.figures.regulation.regulationOf[1] = 15; }, {}},
        AdviceCase{"RegulationOver", [](P p, S) { p.figures.regulation.regulationOf[1] = 15.01; }, {R}},
        AdviceCase{"RegulationOfAnOutputNotInUse", [](P p, S) { p.figures.regulation.regulationOf[2] = 40; }, {}},
        AdviceCase{"SecondOutputOver",
                   [](P p, S) {
                       p.figures.inputs.secondariesInUse = 2;
                       p.figures.regulation.regulationOf[2] = 15.14;
                   },
                   {R}},
        AdviceCase{"ClassUnder", [](P p, S) { p.figures.losses.temperatureRise = 89.9; }, {}},
        AdviceCase{"ClassAt", [](P p, S) { p.figures.losses.temperatureRise = 90; }, {}},
        AdviceCase{"ClassOver", [](P p, S) { p.figures.losses.temperatureRise = 90.1; }, {T}},
        AdviceCase{"AmbientOver", [](P, S s) { s.ambient = 50.1; }, {T}},
        AdviceCase{"ClassAOver", [](P, S s) { s.insulationClass = 0; }, {T}},
        AdviceCase{"ClassHAt",
                   [](P p, S s) {
                       s.insulationClass = 4;
                       p.figures.losses.temperatureRise = 140;
                   },
                   {}},
        AdviceCase{"FluxUnder", [](P p, S) { p.figures.turns.B = 1.899; }, {}},
        AdviceCase{"FluxAt", [](P p, S) { p.figures.turns.B = 1.9; }, {}},
        AdviceCase{"FluxAtAsTheSheetWorksIt", [](P p, S) { p.figures.turns.B = 0.001 * 1900; }, {}},
        AdviceCase{"FluxOver", [](P p, S) { p.figures.turns.B = 1.901; }, {B}},
        AdviceCase{"FluxWithoutCurves",
                   [](P p, S) {
                       p.figures.turns.B = 7.748;
                       p.figures.losses.curvesEnd = 0;
                   },
                   {}},
        AdviceCase{"AllThreeInOrder",
                   [](P p, S) {
                       p.figures.regulation.regulationOf[1] = 19.19;
                       p.figures.losses.temperatureRise = 398.3;
                       p.figures.turns.B = 7.748;
                   },
                   {R, T, B}},
        AdviceCase{"NoneWhenItDoesNotFit",
                   [](P p, S) {
                       p.verdict = Verdict::DoesNotFit;
                       p.figures.losses.temperatureRise = 398.3;
                   },
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each line names its figure and its limit; the regulation both ways.
TEST(AdviceLines, NameTheFigureAndTheLimit) {
    FinishedPress press = quietPress();
    press.figures.regulation.regulationOf[1] = 15.14;
    press.figures.regulation.noLoadVoltage[1] = 14.13;  // (14.13 − 12)/12 = 17.75 %
    press.figures.losses.temperatureRise = 398.3;
    press.figures.turns.B = 7.748;
    press.figures.losses.curvesEnd = 1.75;
    EXPECT_EQ(adviceLines(adviseDesign(press, DocumentSettings{})),
              (std::vector<std::string>{
                  "建议：S1 调整率 15.14 %（(U0 − U)/U0；按 (U0 − U)/U 为 17.75 %），超过调整率 15 %",
                  "建议：环境温度 40 ℃ + 温升 398.3 K = 438.3 ℃，超过 B 级绝缘温度 130 ℃",
                  "建议：磁通密度 B 7.748 T，超过铁心曲线最后一级 1.75 T：曲线达不到，铁损与空载电流在此不可信"}));
}

}  // namespace
}  // namespace ei::testing
