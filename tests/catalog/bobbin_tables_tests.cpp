// The bobbin table row by row, and its lookup by core size.
#include <gtest/gtest.h>

#include <cstddef>

#include "catalog/catalogue.h"

namespace ei {
namespace {

TEST(BobbinTable, RowsOfTheTable) {
    ASSERT_EQ(std::size(builtInCatalogue().bobbins), 14u);
    const auto r28 = builtInCatalogue().findBobbin(28);
    ASSERT_TRUE(r28);
    EXPECT_EQ(r28->dissipationCoefficient, 1.7);
    EXPECT_EQ(r28->turnBaseA, 10.3);
    EXPECT_EQ(r28->turnBaseC, 8.5);
    EXPECT_EQ(r28->equalWidth, 6.2);
    EXPECT_EQ(r28->equalDepth, 4.55);
    EXPECT_EQ(r28->sharedWidth, 14.9);
    EXPECT_EQ(r28->sharedDepth, 4.6);
    EXPECT_EQ(r28->bigWidth, 7.5);
    EXPECT_EQ(r28->bigDepth, 4.1);
    EXPECT_EQ(r28->smallWidth, 6.5);
    const auto r41 = builtInCatalogue().findBobbin(41);
    ASSERT_TRUE(r41);
    EXPECT_EQ(r41->dissipationCoefficient, 1.5);
    EXPECT_EQ(r41->turnBaseA, 15.5);
    EXPECT_EQ(r41->turnBaseC, 13.5);
    EXPECT_EQ(r41->equalWidth, 7.7);
    EXPECT_EQ(r41->equalDepth, 5.8);
    EXPECT_EQ(r41->sharedWidth, 19);
    EXPECT_EQ(r41->sharedDepth, 6.25);
    const auto r96 = builtInCatalogue().findBobbin(96);
    ASSERT_TRUE(r96);
    EXPECT_EQ(r96->equalDepth, 12.45);
    EXPECT_EQ(r96->bigDepth, 14.25);
    EXPECT_EQ(r96->smallWidth, 21);
    const auto r762 = builtInCatalogue().findBobbin(76.2f);
    ASSERT_TRUE(r762);
    EXPECT_EQ(r762->dissipationCoefficient, 1.07);
    EXPECT_EQ(r762->bigDepth, 10.5);
    EXPECT_EQ(r762->smallWidth, 16.1);
    // Only size 133.2 has another turn base C for the big and small sections.
    for (const BobbinRow& r : builtInCatalogue().bobbins) {
        if (r.size == 133.2) {
            EXPECT_EQ(r.turnBaseC, 40);
            EXPECT_EQ(r.turnBaseCBigSmall, 45.5);
        } else {
            EXPECT_EQ(r.turnBaseCBigSmall, r.turnBaseC) << r.size;
        }
    }
    // The sizes are those of the core catalogue.
    for (std::size_t i = 0; i < 14; ++i)
        EXPECT_EQ(builtInCatalogue().bobbins[i].size, builtInCatalogue().cores[i].size);
    EXPECT_FALSE(builtInCatalogue().findBobbin(76));
    EXPECT_FALSE(builtInCatalogue().findBobbin(120));
}

}  // namespace
}  // namespace ei
