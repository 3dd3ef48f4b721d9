// The core selection table: its rows, the order in which each regulation
// class considers them, and the class and choice lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/number_rules.h"
#include "catalog/catalogue.h"
#include "support/case_names.h"
#include "support/next_double.h"

namespace ei {
namespace {

using testing::above;

// Row numbers (C1 = 1) in the order in which a class considers its choices.
std::vector<int> considerationOrder(std::size_t classIndex) {
    std::vector<int> order;
    for (int row = 1; row <= 45; ++row) {
        if (builtInCatalogue().coreChoices[row - 1].bound[classIndex] == kNever) continue;
        order.push_back(row);
    }
    if (classIndex == 1) {  // class 15 takes C13 before C12
        const auto c12 = std::find(order.begin(), order.end(), 12);
        std::iter_swap(c12, c12 + 1);
    }
    return order;
}

TEST(CoreSelectionTable, RowsOfTheTable) {
    ASSERT_EQ(std::size(builtInCatalogue().coreChoices), 45u);
    EXPECT_EQ(builtInCatalogue().regulationClasses, (std::array<int, 5>{10, 15, 20, 25, 30}));
    struct Row {
        int choice;
        const char* size;
        const char* stack;
        const char* B;
        std::array<double, 5> bound;
    };
    const Row rows[] = {
        {1, "28", "11.5", "", {0.21, 0.3, 0.65, 1, 1.36}},
        {3, "35", "13.5", "", {0.9, 1.36, 2.12, 3.05, 3.8}},
        {8, "41", "24.5", "", {5.25, 10.5, 15, 15.7, kNever}},
        {13, "57", "19", "", {13.65, 20.1, kNever, kNever, kNever}},
        {14, "57", "22", "", {16.28, 25.2, 25.2, kNever, kNever}},
        {20, "66", "45", "", {59.85, 66.15, 66.15, 60, 60}},
        {21, "76.2", "35.5", "1.48", {73.5, 73.5, 73.5, 73.5, 73.5}},
        {25, "85.8", "42", "1.55", {115, 115, 115, 115, 115}},
        {35, "114", "50", "1.35", {250, 250, 250, 250, 250}},
        {45, "133.2", "85", "1.13", {500, 500, 500, 500, 500}},
    };
    for (const Row& r : rows) {
        const CoreChoice& c = builtInCatalogue().coreChoices[r.choice - 1];
        EXPECT_EQ(c.sizeText, r.size) << "C" << r.choice;
        EXPECT_EQ(c.stackText, r.stack) << "C" << r.choice;
        EXPECT_EQ(c.fluxDensityText, r.B) << "C" << r.choice;
        // The numbers are those of the texts.
        EXPECT_EQ(c.size, *parseNumber(r.size)) << "C" << r.choice;
        EXPECT_EQ(c.stack, *parseNumber(r.stack)) << "C" << r.choice;
        EXPECT_EQ(c.fluxDensity, *r.B ? *parseNumber(r.B) : 0) << "C" << r.choice;
        EXPECT_EQ(c.bound, r.bound) << "C" << r.choice;
    }
    // C21 to C45 carry a flux density, C1 to C20 none.
    for (int row = 1; row <= 45; ++row) {
        EXPECT_EQ(builtInCatalogue().coreChoices[row - 1].fluxDensityText.empty(), row <= 20) << "C" << row;
    }
}

TEST(CoreSelectionTable, BoundsRiseInTheOrderEachClassConsiders) {
    for (std::size_t cls = 0; cls < 5; ++cls) {
        const auto order = considerationOrder(cls);
        for (std::size_t i = 1; i < order.size(); ++i) {
            EXPECT_LT(builtInCatalogue().coreChoices[order[i - 1] - 1].bound[cls],
                      builtInCatalogue().coreChoices[order[i] - 1].bound[cls])
                << "class " << builtInCatalogue().regulationClasses[cls] << " C" << order[i - 1] << " then C"
                << order[i];
        }
    }
}

TEST(CoreSelectionTable, EveryBoundTakesItsChoiceAndJustAboveTheNext) {
    for (std::size_t cls = 0; cls < 5; ++cls) {
        const auto order = considerationOrder(cls);
        for (std::size_t i = 0; i < order.size(); ++i) {
            const double bound = builtInCatalogue().coreChoices[order[i] - 1].bound[cls];
            EXPECT_EQ(builtInCatalogue().chooseCore(cls, bound), std::optional<std::size_t>(order[i] - 1))
                << "class " << builtInCatalogue().regulationClasses[cls] << " P2 " << bound;
            const auto next = builtInCatalogue().chooseCore(cls, above(bound));
            if (i + 1 < order.size()) {
                EXPECT_EQ(next, std::optional<std::size_t>(order[i + 1] - 1))
                    << "class " << builtInCatalogue().regulationClasses[cls] << " just above " << bound;
            } else {
                EXPECT_FALSE(next) << "class " << builtInCatalogue().regulationClasses[cls];
            }
        }
    }
}

struct ClassCase {
    const char* typed;
    int regulationClass;
};

class RegulationClass : public ::testing::TestWithParam<ClassCase> {};

TEST_P(RegulationClass, FirstClassNotBelow) {
    const double regulation = *parseNumber(GetParam().typed);
    EXPECT_EQ(builtInCatalogue().regulationClasses[builtInCatalogue().regulationClass(regulation)],
              GetParam().regulationClass)
        << "U% " << GetParam().typed;
}

std::string typedName(const ::testing::TestParamInfo<ClassCase>& info) {
    return "Typed" + testing::namePart(info.param.typed);
}

INSTANTIATE_TEST_SUITE_P(RegulationPercents, RegulationClass,
                         ::testing::Values(ClassCase{"12", 15}, ClassCase{"40", 10}, ClassCase{"10", 10},
                                           ClassCase{"15", 15}, ClassCase{"15.5", 20}, ClassCase{"25", 25},
                                           ClassCase{"30", 30}, ClassCase{"30.01", 10}, ClassCase{"0", 10},
                                           ClassCase{"-5", 10}, ClassCase{"10.5", 15}),
                         typedName);

struct ChoiceCase {
    int regulationClass;
    double P2;
    int choice;  // C1 = 1; 0 when the table has none
};

class CoreChoiceLookup : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(CoreChoiceLookup, SmallestBoundNotBelowP2) {
    const ChoiceCase& p = GetParam();
    const std::size_t cls = builtInCatalogue().regulationClass(p.regulationClass);
    const auto choice = builtInCatalogue().chooseCore(cls, p.P2);
    if (p.choice == 0) {
        EXPECT_FALSE(choice) << "class " << p.regulationClass << " P2 " << p.P2;
    } else {
        EXPECT_EQ(choice, std::optional<std::size_t>(p.choice - 1)) << "class " << p.regulationClass << " P2 " << p.P2;
    }
}

std::string classAndPowerName(const ::testing::TestParamInfo<ChoiceCase>& info) {
    return "Class" + std::to_string(info.param.regulationClass) + "Power" + testing::namePart(info.param.P2);
}

INSTANTIATE_TEST_SUITE_P(ClassesAndPowers, CoreChoiceLookup,
                         ::testing::Values(ChoiceCase{15, 0.9, 3}, ChoiceCase{15, 0.84, 2}, ChoiceCase{15, 0.85, 3},
                                           ChoiceCase{15, 19, 13}, ChoiceCase{15, 22, 12}, ChoiceCase{30, 16.8, 7},
                                           ChoiceCase{30, 17, 10}, ChoiceCase{15, 30, 16}, ChoiceCase{15, 200, 31},
                                           ChoiceCase{10, 500, 45}, ChoiceCase{15, 500, 45}, ChoiceCase{20, 500, 45},
                                           ChoiceCase{25, 500, 45}, ChoiceCase{30, 500, 45}, ChoiceCase{10, 501, 0},
                                           ChoiceCase{15, 501, 0}, ChoiceCase{20, 501, 0}, ChoiceCase{25, 501, 0},
                                           ChoiceCase{30, 501, 0}, ChoiceCase{10, 0.1, 1}, ChoiceCase{15, 0.1, 1},
                                           ChoiceCase{20, 0.1, 1}, ChoiceCase{25, 0.1, 1}, ChoiceCase{30, 0.1, 1},
                                           ChoiceCase{15, 0, 1}, ChoiceCase{15, -3, 1}, ChoiceCase{25, 28.3, 15},
                                           ChoiceCase{25, 28.31, 16}),
                         classAndPowerName);

}  // namespace
}  // namespace ei
