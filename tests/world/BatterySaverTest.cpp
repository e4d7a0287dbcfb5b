/*
 * Checks the counters of the battery saver and that saving costs the player no kills. One test
 * raises the game's events by hand and reads the screen; the other plays the same hunt with and
 * without the saver and compares the results.
 */
#include "app/GameScene.h"
#include "engine/core/CatchUp.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

namespace world
{
namespace
{
// Presses, moves and releases in that order; whatever the distance, the slider must be back at 0
// afterwards.
void Slide(const test::TestGame& game, double to)
{
    shell::Widget& slider = game.Find("saverSlider");
    slider.Hold(true);
    slider.Slide(to);
    slider.Hold(false);
    EXPECT_EQ(slider.GetState().value, 0);
}

TEST(BatterySaver, CountsEachRunAfreshAndLeavesOnALongSlide)
{
    test::TestGame game;
    app::WorldFeatures& world = game.Scene().world;
    game.device.batteryLevel = 0.42f;
    EXPECT_TRUE(game.device.isKeptAwake);

    for (int run = 0; run < 2; ++run)
    {
        // Raised before the start, so these must not be counted: 1234 kills at 2 and 10 make 2468
        // and 12340, shown as 2.47K and 12.34K. In the second run, leftovers of the first would
        // double them.
        world.killRewards.onEnemySlayed.Raise(7, 7);
        game.stats.onLevelUpRequest.Raise(3, false);
        world.batterySaver.StartBatterySaver();
        for (int kill = 0; kill < 1234; ++kill)
            world.killRewards.onEnemySlayed.Raise(2, 10);
        world.killRewards.onStoneDropped.Raise(state::Stone::SoulPiece);
        game.stats.onLevelUpRequest.Raise(1, false);
        game.Run(3.5);

        for (const auto& [name, text] : {std::pair{"saverEnemies", "1,234"},
                                         {"saverCoins", "2.47K"},
                                         {"saverExp", "12.34K"},
                                         {"saverLevels", "+1 Level"},
                                         {"saverGearNuts", "0"},
                                         {"saverSoulPieces", "1"},
                                         {"saverOysters", "0"},
                                         {"saverBattery", "%42"}})
            EXPECT_EQ(game.Text(name), text);

        // 0.7 falls short and keeps the saver on at 20 frames a second; 0.75 is enough to leave.
        Slide(game, 0.7);
        EXPECT_EQ(game.device.frameRate, 20);
        EXPECT_FALSE(game.game.core.stage.isShown);
        Slide(game, 0.75);
        EXPECT_EQ(game.device.frameRate, 60);
        EXPECT_TRUE(game.game.core.stage.isShown);
        EXPECT_FALSE(world.batterySaver.GetIsActive());
    }
}

TEST(BatterySaver, TheHuntPaysAsInTheOpen)
{
    const auto hunt = [](bool isSaving)
    {
        test::TestGame game([](state::Stats& record) { record.level = 30; });
        app::WorldFeatures& world = game.Scene().world;
        world.mapsUI.ChangeMap(1);
        game.Run(2);
        world.playerAutoFarm.ActivateAutoFarm();
        if (isSaving)
            world.batterySaver.StartBatterySaver();
        // Seeding after the preparations gives both hunts the same random sequence from here on.
        game.game.core.random = engine::Random(1);
        // Both hunts last 300 seconds: 18000 frames at 60 a second, or 6000 at 20.
        for (int frame = 0; frame < 300 * game.device.frameRate; ++frame)
            engine::CatchUp(game.game.core.loop, 1.0f / static_cast<float>(game.device.frameRate));
        return game.stats.GetTotalEnemiesSlayed();
    };
    const int inTheOpen = hunt(false);
    const int saving = hunt(true);
    EXPECT_GT(inTheOpen, 20);
    EXPECT_EQ(saving, inTheOpen);
}
}
}
