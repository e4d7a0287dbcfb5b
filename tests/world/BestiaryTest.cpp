/*
 * Opens the bestiary by taps and compares its rows with the catalogue behind them, first for the
 * paging and then for the number formats.
 */
#include "support/ServicesFixture.h"
#include "world/bestiary/EnemiesAllInfo.h"
#include "world/enemies/EnemyCatalogue.h"

#include <gtest/gtest.h>

namespace
{
struct Bestiary : testing::Test, test::ServicesFixture
{
    Bestiary() { Tap("leftArrow"); }

    int RowCount() const { return Find("bestiaryRows").GetState().rowCount; }

    // Declared before the bestiary, which is built from it; both exist by the time the
    // constructor's body taps.
    world::EnemyCatalogue catalogue = world::EnemyCatalogue::Load(content);
    world::EnemiesAllInfo bestiary{context, catalogue};
};

TEST_F(Bestiary, ThePagesPartEnemiesFromBossesAndItAlwaysOpensOnTheFirst)
{
    Tap("bestiaryButton");
    Tap("bestiaryTabs/3");
    EXPECT_EQ(RowCount(), 8);
    EXPECT_EQ(Text("bestiaryRows/1/nameText"), catalogue.Farm(state::MapTier::Two, world::BossSlot(2)).enemyName);

    Tap("bestiaryTabs/6");
    EXPECT_EQ(RowCount(), 3);
    EXPECT_TRUE(IsVisible("bestiaryRows/0/rankPointsText"));
    EXPECT_FALSE(IsVisible("bestiaryRows/0/coinText"));

    // Closed on tab 6, it must open again on the first page with its 48 rows.
    Tap("bestiaryClose");
    Tap("bestiaryButton");
    EXPECT_EQ(RowCount(), 48);
    EXPECT_EQ(Text("bestiaryRows/6/nameText"), catalogue.Farm(state::MapTier::One, world::FirstSlot(2)).enemyName);
    EXPECT_TRUE(IsVisible("bestiaryRows/0/coinText"));
}

TEST_F(Bestiary, EachValueHasItsOwnFormat)
{
    // Changed after the bestiary was built, so the rows must take their values later than that.
    // The same 1500 reads 1.50K as coins but 1,500 as gems, and 12.6 is rounded to 13.
    catalogue.farm[0][0] = {.maxHealth = 999, .coinReward = 1500, .gemReward = 1500, .absorbChance = 12.6f};
    Tap("bestiaryButton");
    EXPECT_EQ(Text("bestiaryRows/0/hpText"), "<sprite=0>HP: 999.00");
    EXPECT_EQ(Text("bestiaryRows/0/coinText"), "<sprite=0>Coin: 1.50K");
    EXPECT_EQ(Text("bestiaryRows/0/gemText"), "<sprite=0>Gem: 1,500");
    EXPECT_EQ(Text("bestiaryRows/0/absorbChanceText"), "<sprite=0>Absorb Chance: %13");
}
}
