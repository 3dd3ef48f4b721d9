// The copper price table and its lookup by bare diameter.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "catalog/catalogue.h"

namespace ei {
namespace {

// Pins the copper price table at both ends and then looks up prices through copperPrice by
// diameter. A row applies only once the diameter exceeds its threshold, and the last such row sets
// the price.
TEST(CopperPrices, LastThresholdExceededWins) {
    ASSERT_EQ(std::size(builtInCatalogue().copperPrices), 20u);
    EXPECT_EQ(builtInCatalogue().copperPrices[0].above, 0.04);
    EXPECT_EQ(builtInCatalogue().copperPrices[0].price, 57);
    EXPECT_EQ(builtInCatalogue().copperPrices[19].above, 1.25);
    EXPECT_EQ(builtInCatalogue().copperPrices[19].price, 26.5);
    // 2.5 exceeds the last threshold, 1.25, while 0.85 gets the same 26.5 from an earlier row.
    const std::vector<std::pair<float, double>> cases = {{0.041f, 57},  {0.05f, 57},  {0.056f, 52}, {0.3f, 28},
                                                         {0.29f, 28.5}, {0.5f, 27.3}, {0.8f, 27},   {0.85f, 26.5},
                                                         {2.5f, 26.5},  {0.1f, 35},   {0.11f, 33}};
    for (const auto& [d, price] : cases)
        EXPECT_EQ(builtInCatalogue().copperPrice(d), std::optional<double>(price)) << d;
    // At or under the lowest threshold the result is empty, not zero.
    EXPECT_FALSE(builtInCatalogue().copperPrice(0.04f));
    EXPECT_FALSE(builtInCatalogue().copperPrice(0.0f));
}

}  // namespace
}  // namespace ei
