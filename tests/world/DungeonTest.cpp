/*
 * Checks dungeon visits in a running test game, and the reward draw on its own. The first test
 * goes in and out through the world's own calls and lets game time pass, so keys, countdown and
 * map are seen together; the second needs only a random source.
 */
#include "app/GameScene.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace world
{
namespace
{
using state::Stone;

TEST(Dungeons, AVisitCostsAKeyAndHasOneCountdownThatAnyWorldSwitchEnds)
{
    test::TestGame game;
    World& world = game.Scene().world;
    world.dungeons.EnterDungeon(1);
    EXPECT_FALSE(world.dungeons.GetIsInDungeon());

    // Two keys for two entries, the second made five seconds after the first. None are left at the
    // end, so both were charged.
    game.stats.AddPotionStone(Stone::SilverKey, 2);
    world.dungeons.EnterDungeon(1);
    game.Run(5);
    world.dungeons.EnterDungeon(1);
    game.Run(10.1);
    EXPECT_EQ(game.Text("dungeonTimer"), "Complete the dungeon in 290 seconds.");
    EXPECT_EQ(game.stats.GetStone(Stone::SilverKey), 0);

    world.mapsUI.ChangeMap(1);
    EXPECT_FALSE(world.dungeons.GetIsInDungeon());
    EXPECT_FALSE(game.IsVisible("dungeonTimer"));
    // Longer than the 290 seconds that were still showing, so a countdown that had outlived the
    // switch would run out here and show itself.
    game.Run(400);
    EXPECT_EQ(world.mapsController.GetCurrentMapNumber(), 1);
    EXPECT_FALSE(game.IsVisible("popUp"));
}

TEST(Dungeons, DrawWholeNumbersBelowTheirMaximum)
{
    engine::Random random(3);
    std::set<int> eggs;
    std::set<Stone> kinds;
    for (int i = 0; i < 300; ++i)
    {
        const DungeonReward reward = GetRandomDungeonRewards(2, random);
        eggs.insert(reward.eggs);
        kinds.insert(reward.potionStone);
        ASSERT_THAT(reward.gems, testing::AllOf(testing::Ge(800), testing::Le(1600)));
        ASSERT_EQ(reward.chest, Stone::Tier3Chest);
    }
    // The set is ordered and free of duplicates, so this proves that both ends of the range are
    // met and that 15 is never drawn.
    EXPECT_THAT(eggs, testing::ElementsAre(10, 11, 12, 13, 14));
    EXPECT_EQ(kinds.size(), 5);
}
}
}
