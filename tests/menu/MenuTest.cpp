/*
 * Drives the menu by tapping named widgets in a new TestGame for each test, then checks the stats,
 * the visible widgets and the recorded sounds. Requests wait in the game's fake HTTP layer until a
 * test answers them, and the reply takes effect once the game runs on. Both rating tests go
 * through Rate, which needs the rating dialog to be open.
 */
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace menu
{
namespace
{
using test::TestGame;

// Stars count from 1 and their widgets from 0, so three stars tap ratingStars/2.
void Rate(TestGame& game, int stars, int status)
{
    game.Tap("ratingStars/" + std::to_string(stars - 1));
    game.Tap("ratingSend");
    EXPECT_TRUE(game.IsVisible("loading"));
    EXPECT_THAT(game.http.Answer("users/rate", status).body, testing::HasSubstr("\"rate\":" + std::to_string(stars)));
    game.Run(0.1);
    EXPECT_FALSE(game.IsVisible("loading"));
}

TEST(Rating, PaysOnlyOnceTheServerHasTakenIt)
{
    TestGame game;
    const double gems = game.stats.GetGem();
    game.Tap("settingsButton");
    game.Tap("settingsRate");
    game.Tap("ratingSend");
    EXPECT_TRUE(game.IsVisible("ratingHint"));
    EXPECT_EQ(game.http.Count("users/rate"), 0);

    for (const auto& [status, isTold] : {std::pair{404, false}, {0, true}, {500, true}})
    {
        Rate(game, 3, status);
        EXPECT_EQ(game.IsVisible("popUp"), isTold) << status;
        // Otherwise a pop-up left by one status would still be visible in the check of the next.
        game.Find("popUp").Hide();
    }
    EXPECT_FALSE(game.stats.GetIsGameRated());
    EXPECT_TRUE(game.IsVisible("settingsRateReward"));

    Rate(game, 3, 201);
    EXPECT_EQ(game.stats.GetGem(), gems + 2000);
    EXPECT_TRUE(game.IsVisible("rewardScreen"));
    EXPECT_FALSE(game.IsVisible("rating"));
    EXPECT_FALSE(game.IsVisible("settingsRateReward"));
}

TEST(Rating, AGoodOneIsCreditedBeforeItsRewardScreenComes)
{
    TestGame game;
    const double gems = game.stats.GetGem();
    game.Tap("ratingButton");
    // The gems come with the reply, but the reward screen waits for a second tap on ratingSend,
    // which neither pays nor sends again.
    Rate(game, 4, 200);
    EXPECT_TRUE(game.stats.GetIsGameRated());
    EXPECT_EQ(game.stats.GetGem(), gems + 2000);
    EXPECT_FALSE(game.IsVisible("rewardScreen"));

    game.Tap("ratingSend");
    game.Run(1);
    EXPECT_TRUE(game.IsVisible("rewardScreen"));
    EXPECT_EQ(game.stats.GetGem(), gems + 2000);
    EXPECT_EQ(game.http.Count("users/rate"), 1);
}

TEST(Settings, SoundSwitchesActAtOnce)
{
    TestGame game;
    game.Tap("settingsButton");
    game.Tap("musicOn");
    EXPECT_TRUE(game.audio.isMuted);
    game.Tap("musicOff");
    EXPECT_FALSE(game.audio.isMuted);

    // Drops the effects recorded so far, so that the next check hears just the three taps after
    // it.
    game.audio.TakeEffects();
    game.Tap("effectsOn");
    game.Tap("otherTopicOn");
    game.Tap("effectsOff");
    EXPECT_THAT(game.audio.TakeEffects(), testing::IsEmpty());
    game.Tap("settingsClose");
    EXPECT_THAT(game.audio.TakeEffects(), testing::ElementsAre(shell::SoundEffect::ButtonClick));
}

TEST(Statistics, ShowsTheMomentOfItsOpening)
{
    TestGame game(
        [](state::Stats& record)
        {
            record.buildingStoneDropChance = 0.0125f;
            record.totalEnemiesSlayed = 5;
        });
    game.stats.SetUsername("<color=red>Al");
    game.Tap("leftArrow");
    game.Tap("statisticsButton");
    // Comes after the panel was opened, so its text must still show 5.
    game.stats.SetTotalEnemiesSlayed(1);

    EXPECT_THAT(game.Text("statsUsername"), testing::HasSubstr("<color=red>Al"));
    EXPECT_EQ(game.Text("statsDamageBonus"), "Damage: %0");
    // 0.0125 is 1.25 percent, shown rounded to one decimal.
    EXPECT_EQ(game.Text("statsBuildingStoneDropChance"), "Gear nut drop chance: %1.3");
    EXPECT_EQ(game.Text("statsTotalEnemiesSlayed"), "Total enemies slayed: 5.00");
}

TEST(TestPanel, IsOfferedOnlyByItsBuildSetting)
{
    EXPECT_EQ(TestGame().IsVisible("testButton"), app::IsTestPanelBuilt());
}
}
}
