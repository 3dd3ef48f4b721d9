// The cost optimiser: feasibility, ranking and front on a space small enough
// to work by hand, each limit on and off, the same result for any number of
// workers, and the front against every pair of rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/number_rules.h"
#include "cost/cost_calculation.h"
#include "design/design_calculation.h"
#include "documents/winding_card.h"
#include "explore/optimise_search.h"
#include "sheets/cleared_fields.h"
#include "words/press_wording.h"

namespace ei {
namespace {

constexpr const char* kDate = "2026年12月22日";

// The order of 12 V 1 A on the start sheet.
DesignSheet twelveVoltSheet() {
    DesignSheet sheet;
    sheet.setText(*sheet.find("cboU2"), "12");
    sheet.setText(*sheet.find("cboI2"), "1");
    return sheet;
}

// Two cores of one stack each, 48 × 21 and 57 × 19, both up to 1.5 T.
Catalogue twoCores() {
    Catalogue c = builtInCatalogue();
    const auto notKept = [](const auto& row) { return row.size != 48 && row.size != 57; };
    std::erase_if(c.cores, notKept);
    std::erase_if(c.bobbins, notKept);
    std::erase_if(c.stacks, notKept);
    for (StackHeights& s : c.stacks) s.heights = {s.size == 48 ? 21.0 : 19.0};
    c.defaultFluxDensities = {{0, 1.5}};
    return c;
}

struct Search {
    DesignSheet sheet = twelveVoltSheet();
    CostSheet cost;
    Module1 module1;
    Catalogue catalogue = builtInCatalogue();
    OptimiseSpace space;
    DocumentSettings settings;
    OptimiseLimits limits = defaultLimits(sheet, settings);

    OptimiseResult run(unsigned jobs = 2) const {
        const OptimiseOrder order{sheet, module1, cost, catalogue, factoryDataSet().prices, {}, settings, false, kDate};
        return optimiseOrder(order, space, limits, jobs);
    }
};

Search handSpace() {
    Search s;
    s.catalogue = twoCores();
    s.space.lowestB = 1.4;
    s.space.stepB = 0.1;
    s.space.metals = {OptimiseMetal::Copper};
    return s;
}

std::string label(const OptimiseRow& r) {
    return r.candidate.size + "x" + r.candidate.stack + "@" + formatDouble(r.candidate.B);
}

std::vector<std::string> labels(const OptimiseResult& result) {
    std::vector<std::string> out;
    for (const OptimiseRow& r : result.rows) out.push_back(label(r) + (r.front ? "*" : ""));
    return out;
}

// Worked from the four presses: 48×21 at 1.4 T and 1.5 T cost 11.275 and
// 11.2 元 with 4.774 and 4.529 W and regulate by 21.83 and 18.89 %; 57×19
// costs 14.225 and 14.275 元 with 3.703 W at both, 13.13 and 11.25 %.
TEST(Optimise, RanksTheFeasibleCandidatesOfTwoCoresAndMarksTheirFront) {
    Search s = handSpace();
    s.limits.regulation.reset();
    const OptimiseResult all = s.run();
    EXPECT_EQ(all.counts.tried, 4u);
    // The dearer B of 57×19 loses as much: not on the front; 48×21 at 1.4 T
    // is dearer and lossier than at 1.5 T.
    EXPECT_EQ(labels(all), (std::vector<std::string>{"48x21@1.5*", "48x21@1.4", "57x19@1.4*", "57x19@1.5"}));

    s.limits.regulation = 15;  // 调整率 15 of the start sheet leaves 57×19 only
    const OptimiseResult within = s.run();
    EXPECT_EQ(labels(within), (std::vector<std::string>{"57x19@1.4*", "57x19@1.5"}));
    EXPECT_EQ(within.counts.feasible, 2u);
    EXPECT_EQ(within.counts.failed[static_cast<std::size_t>(OptimiseLimit::Regulation)], 2u);
    EXPECT_EQ(within.counts.failed[static_cast<std::size_t>(OptimiseLimit::Fit)], 0u);
}

TEST(Optimise, ListsBUpToTheCoresOwnIncludedInSteps) {
    EXPECT_EQ(listFluxDensities(1.0, 0.05, 1.27), (std::vector<double>{1.0, 1.05, 1.1, 1.15, 1.2, 1.25, 1.27}));
    EXPECT_EQ(listFluxDensities(1.0, 0.1, 1.3), (std::vector<double>{1.0, 1.1, 1.2, 1.3}));
    EXPECT_EQ(listFluxDensities(1.5, 0.05, 1.2), std::vector<double>{});
}

// Every candidate of the order that meets the limits, the same rows and
// counts whether one worker or eight press them.
TEST(Optimise, GivesTheSameResultForEveryNumberOfWorkers) {
    Search s;
    s.space.shapes = {OptimiseShape::Equal, OptimiseShape::BigSmall};
    s.space.stepB = 0.1;
    const OptimiseResult one = s.run(1);
    ASSERT_GT(one.rows.size(), 10u);
    for (unsigned jobs : {2u, 3u, 8u}) {
        const OptimiseResult many = s.run(jobs);
        EXPECT_EQ(labels(many), labels(one)) << jobs;
        EXPECT_EQ(many.counts.failed, one.counts.failed) << jobs;
        ASSERT_EQ(many.rows.size(), one.rows.size());
        for (std::size_t i = 0; i < one.rows.size(); ++i) {
            EXPECT_EQ(many.rows[i].index, one.rows[i].index);
            EXPECT_EQ(many.rows[i].candidate.section, one.rows[i].candidate.section);
            EXPECT_EQ(many.rows[i].candidate.metal, one.rows[i].candidate.metal);
        }
    }
}

// The front against its definition, pair by pair, and the ranking's order.
TEST(Optimise, FrontIsWhatNoOtherFeasibleRowDominates) {
    Search s;
    s.space.stepB = 0.1;
    const OptimiseResult result = s.run();
    ASSERT_GT(result.rows.size(), 10u);
    std::size_t onFront = 0;
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const OptimiseRow& a = result.rows[i];
        bool dominated = false;
        for (const OptimiseRow& b : result.rows) {
            dominated = dominated || (b.cost <= a.cost && b.loss <= a.loss && (b.cost < a.cost || b.loss < a.loss));
        }
        EXPECT_EQ(a.front, !dominated) << label(a);
        onFront += a.front ? 1 : 0;
        if (i == 0) continue;
        const OptimiseRow& before = result.rows[i - 1];
        EXPECT_TRUE(before.cost < a.cost || (before.cost == a.cost && before.loss < a.loss) ||
                    (before.cost == a.cost && before.loss == a.loss && before.index < a.index))
            << label(before) << " before " << label(a);
    }
    EXPECT_GT(onFront, 1u);
    EXPECT_TRUE(result.rows.front().front);
}

// One limit alone against the search without it: the rows it keeps are
// exactly those whose figure keeps the bound, and the others are counted.
struct LimitCase {
    const char* name;
    OptimiseLimit limit;
    std::function<double(const OptimiseRow&)> figure;
    std::function<void(OptimiseLimits&, double)> set;
    bool atLeast;  // the figure must be at least the bound
};

class OptimiseLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(OptimiseLimitTest, KeepsExactlyTheRowsWithinItsBound) {
    const LimitCase& c = GetParam();
    Search s;
    s.space.stepB = 0.1;
    s.limits = {};
    const OptimiseResult off = s.run();
    ASSERT_GT(off.rows.size(), 10u);
    std::vector<double> figures;
    for (const OptimiseRow& r : off.rows) figures.push_back(c.figure(r));
    std::sort(figures.begin(), figures.end());
    const double bound = figures[figures.size() / 2];
    c.set(s.limits, bound);
    const OptimiseResult on = s.run();
    std::vector<std::size_t> kept, expected;
    for (const OptimiseRow& r : on.rows) kept.push_back(r.index);
    for (const OptimiseRow& r : off.rows) {
        const double f = c.figure(r);
        if (c.atLeast ? f >= bound : f <= bound) expected.push_back(r.index);
    }
    std::sort(kept.begin(), kept.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
    EXPECT_LT(kept.size(), off.rows.size());
    EXPECT_EQ(on.counts.failed[static_cast<std::size_t>(c.limit)], off.rows.size() - kept.size());
    EXPECT_EQ(on.counts.tried, off.counts.tried);
}

INSTANTIATE_TEST_SUITE_P(
    EachLimit, OptimiseLimitTest,
    ::testing::Values(LimitCase{"Rise", OptimiseLimit::Rise, [](const OptimiseRow& r) { return r.rise; },
                                [](OptimiseLimits& l, double v) { l.rise = v; }, false},
                      LimitCase{"Regulation", OptimiseLimit::Regulation,
                                [](const OptimiseRow& r) { return r.regulation; },
                                [](OptimiseLimits& l, double v) { l.regulation = v; }, false},
                      LimitCase{"Efficiency", OptimiseLimit::Efficiency,
                                [](const OptimiseRow& r) { return r.efficiency; },
                                [](OptimiseLimits& l, double v) { l.efficiency = v; }, true},
                      LimitCase{"NoLoad", OptimiseLimit::NoLoad, [](const OptimiseRow& r) { return r.noLoad; },
                                [](OptimiseLimits& l, double v) { l.noLoad = v; }, false},
                      LimitCase{"Weight", OptimiseLimit::Weight, [](const OptimiseRow& r) { return r.weight; },
                                [](OptimiseLimits& l, double v) { l.weight = v; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The regulation of a limit in (U0 − U)/U is above the sheet's (U0 − U)/U0.
TEST(Optimise, RegulationOfTheLoadVoltageIsTheLargerFigure) {
    Search s = handSpace();
    s.limits = {};
    const OptimiseResult sheetWise = s.run();
    s.limits.regulationOfLoad = true;
    const OptimiseResult loadWise = s.run();
    ASSERT_EQ(sheetWise.rows.size(), loadWise.rows.size());
    for (std::size_t i = 0; i < sheetWise.rows.size(); ++i) {
        const double r = sheetWise.rows[i].regulation;  // (U0 − U)/U0 = x gives (U0 − U)/U = x / (1 − x)
        EXPECT_NEAR(loadWise.rows[i].regulation, r / (1 - r / 100), 0.05) << label(sheetWise.rows[i]);
    }
}

// The layer check: the rows kept are those whose winding card, laid from a
// press of their own, has every section laid within its build limit (1.2
// here: at the default 0.9 no core of this order passes).
TEST(Optimise, LayerCheckKeepsTheRowsWhoseCardLaysEverySection) {
    Search s;
    s.space.stepB = 0.1;
    s.settings.buildLimit = 1.2;
    s.limits = {};
    const OptimiseResult off = s.run();
    s.limits.layers = true;
    const OptimiseResult on = s.run();
    std::vector<std::size_t> kept, expected;
    for (const OptimiseRow& r : on.rows) kept.push_back(r.index);
    for (const OptimiseRow& r : off.rows) {
        DesignSheet sheet = s.sheet;
        typeCandidate(sheet, r.candidate, false);
        const PressResult pressed = pressAnswering({sheet, Module1{}, kDate, &s.catalogue, &pressWording()},
                                                   [](const PressQuestion&) { return std::string(); });
        const WindingCard card = windingCardOf(std::get<FinishedPress>(pressed), s.settings);
        bool laid = true;
        for (const CardSection& section : card.sections) laid = laid && section.complete && !section.overLimit;
        if (laid) expected.push_back(r.index);
    }
    std::sort(kept.begin(), kept.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
    EXPECT_GT(kept.size(), 0u);
    EXPECT_LT(kept.size(), off.rows.size());
    EXPECT_EQ(on.counts.failed[static_cast<std::size_t>(OptimiseLimit::Layers)], off.rows.size() - kept.size());
}

TEST(Optimise, DefaultLimitsAreTheClassAboveTheAmbientAndTheTypedRegulation) {
    DesignSheet sheet = twelveVoltSheet();
    sheet.setText(kAssumedRegulation, "20");
    DocumentSettings settings;
    settings.insulationClass = 3;  // F, 155 °C
    settings.ambient = 25;
    const OptimiseLimits limits = defaultLimits(sheet, settings);
    EXPECT_EQ(limits.rise, 130.0);
    EXPECT_EQ(limits.regulation, 20.0);
    EXPECT_FALSE(limits.efficiency || limits.noLoad || limits.weight || limits.layers);
}

TEST(Optimise, CancelledSearchGivesNoRows) {
    Search s;
    OptimiseControl control;
    control.cancel = true;
    const OptimiseOrder order{s.sheet, s.module1, s.cost, s.catalogue, factoryDataSet().prices, {}, {}, false, kDate};
    const OptimiseResult result = optimiseOrder(order, s.space, s.limits, 4, &control);
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.rows.empty());
}

// A typed price of the cost sheet that is no number stops the search, naming it.
TEST(Optimise, RefusedPriceStopsTheSearch) {
    Search s = handSpace();
    s.cost.setText(kClampPrice, "abc");
    const OptimiseOrder order{s.sheet,       s.module1, s.cost, s.catalogue, factoryDataSet().prices,
                              {kClampPrice}, {},        false,  kDate};
    const OptimiseResult result = optimiseOrder(order, s.space, s.limits, 2);
    ASSERT_TRUE(result.refused);
    EXPECT_EQ(result.refused->field, kClampPrice);
    EXPECT_TRUE(result.rows.empty());
}

}  // namespace
}  // namespace ei
