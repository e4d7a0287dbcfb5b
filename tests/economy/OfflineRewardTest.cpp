/*
 * Checks the reward for time spent away: how long is counted, what the hunt yields and when it is
 * paid. ReturnAfter backdates the closing stamp and runs the check, which opens the reward window
 * if enough time has passed. Collecting pays at once, the triple reward waits for an ad, and
 * leaving gives it up. In most cases the hero hunts the second enemy, the strongest that 1,000
 * damage can kill in one hit, at one kill every 15 seconds.
 */
#include "economy/offline/AutoFarmOffline.h"
#include "net/ServerCloudSave.h"
#include "state/save/SaveGame.h"
#include "support/ServicesFixture.h"
#include "world/enemies/EnemyDefinition.h"

#include <gmock/gmock.h>

namespace
{
using state::Stone;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr double hour = 3600;

struct OfflineHunt : testing::Test, test::ServicesFixture
{
    // Each call builds a new AutoFarmOffline, so one test can return several times. Negative
    // seconds put the stamp in the future, as if the clock had been set back.
    void ReturnAfter(double seconds)
    {
        stats.offlineFarmGameLastClosedTime = clock.GetCurrentTime() - engine::TimeSpan::FromSeconds(seconds);
        offline.emplace(context, rewardedAd, rewardMessages).CheckOfflineFarmTimer(enemies, saveGame);
    }

    // These are chances per kill. At 1 or more each kill drops exactly one stone, so tests pass 2
    // for a certain drop and 0 for none.
    void SetDropChances(float gearNut, float soulPiece, float oyster)
    {
        stats.buildingStoneDropChance = gearNut;
        stats.soulStoneDropChance = soulPiece;
        stats.enhancementStoneDropChance = oyster;
    }

    // A new hero deals 1,000 damage.
    const std::vector<world::EnemyDefinition> enemies{{.maxHealth = 500, .coinReward = 1, .expReward = 1},
                                                      {.maxHealth = 1000, .coinReward = 30, .expReward = 6},
                                                      {.maxHealth = 1001, .coinReward = 900, .expReward = 900}};
    net::ServerCloudSave cloud{loop, api};
    state::SaveGame saveGame{loop, hub, folder, cipher, server, cloud};
    std::optional<economy::AutoFarmOffline> offline;
};

TEST_F(OfflineHunt, CountsFromOneMinuteUpToTwelveHoursAndAlwaysRenewsTheStamp)
{
    // A null time means that no window opens: exactly 60 seconds is still too short, while 61
    // gives 61 / 15 = 4 whole kills. Thirty hours are cut to twelve, or 43,200 / 15 = 2,880 kills.
    const std::tuple<double, const char*, const char*> cases[] = {{-hour, nullptr, nullptr},
                                                                  {60, nullptr, nullptr},
                                                                  {61, "0:1:1", ">4 enemies"},
                                                                  {3 * hour, "3:0:0", ">720 enemies"},
                                                                  {30 * hour, "12:00:00", ">2,880 enemies"}};
    for (const auto& [seconds, time, kills] : cases)
    {
        SCOPED_TRACE(seconds);
        // Cleared before each return, so the check below proves that even a return without a
        // reward allows the stamp to be saved again.
        saveGame.SetCanOfflineFarmSave(false);
        ReturnAfter(seconds);
        EXPECT_TRUE(saveGame.CanSaveOfflineFarm());
        EXPECT_EQ(stats.offlineFarmGameLastClosedTime, clock.GetCurrentTime());
        ASSERT_EQ(IsVisible("offlineReward"), time != nullptr);
        if (time)
        {
            EXPECT_EQ(Text("offlineTime"), time);
            EXPECT_THAT(Text("enemiesSlayedText"), HasSubstr(kills));
        }
    }
}

TEST_F(OfflineHunt, TheUpgradeShortensEachKillAndAWeakHeroHuntsTheFirstEnemy)
{
    for (int level = 0; level < 5; ++level)
        hub.IncreaseBuildingStoneUpgradeLevel(state::BuildingUpgrade::OfflineHunt);
    SetDropChances(0, 0.25f, 0);
    const economy::OfflineReward reward = economy::HuntOffline(3 * hour, enemies[0], hub, random);
    // Five upgrades cut a kill from 15 to 10 seconds: 10,800 / 10 = 1,080. A quarter of those
    // kills, about 270, drop the stone, with room for chance.
    EXPECT_EQ(reward.enemiesSlayed, 1080);
    EXPECT_NEAR(reward.stonesDropped[1], 270, 50);
    // 499 damage kills none of the enemies in one hit, so the first one is the fallback.
    EXPECT_EQ(&economy::GetChosenEnemy(enemies, 499), &enemies[0]);
}

TEST_F(OfflineHunt, PaysWhatItShowedAndOnlyOnce)
{
    SetDropChances(2, 0, 2);
    ReturnAfter(100);
    EXPECT_EQ(Find("offlineRewards").GetState().rowCount, 4);
    offline->Collect();
    offline->Collect();
    offline->CollectX3();
    WatchAd();

    // Coins follow the exact time, 100 / 15 x 30 = 200, while stones follow the 6 whole kills.
    EXPECT_DOUBLE_EQ(stats.coin, 200);
    EXPECT_DOUBLE_EQ(stats.currentExp, 40);
    EXPECT_EQ(hub.GetStone(Stone::GearNut), 6);
    EXPECT_EQ(hub.GetStone(Stone::SoulPiece), 0);
    EXPECT_THAT(CloseRewards(), ElementsAre("Coin: 200.00", "Exp: 40.00", "Gear Nut: 6", "Oyster: 6"));
    EXPECT_FALSE(IsVisible("offlineReward"));
}

TEST_F(OfflineHunt, AnAdTriplesItAndTheLevelsAreCountedAnew)
{
    bool isBannerHeld = false;
    hub.onLevelUpRequest.Subscribe([&](int, bool sentFromWelcomeBack) { isBannerHeld = sentFromWelcomeBack; });
    SetDropChances(0, 2, 0);
    ReturnAfter(100);
    Tap("offlineCollectX3");
    WatchAd();

    EXPECT_DOUBLE_EQ(stats.coin, 600);
    EXPECT_EQ(stats.level, 2);
    EXPECT_EQ(hub.GetStone(Stone::SoulPiece), 18);
    EXPECT_TRUE(isBannerHeld);
    // The plain reward of 40 experience brings no level, but the tripled 120 does, so the level
    // line has to be worked out after tripling.
    EXPECT_THAT(CloseRewards(), ElementsAre("Coin: 600.00", "Exp: 120.00", "Level: +1 Level", "Soul Piece: 18"));
}

TEST_F(OfflineHunt, LeavingForgoesItEvenWithAnAdUnderWay)
{
    ReturnAfter(hour);
    Tap("offlineClose");
    Tap("offlineStay");
    ASSERT_TRUE(IsVisible("offlineReward"));
    Tap("offlineCollectX3");
    // The ad has already been started here. When it ends, the reward has been given up and must
    // not be paid.
    Tap("offlineClose");
    Tap("offlineLeave");
    WatchAd();
    EXPECT_EQ(stats.coin, 0);
    EXPECT_FALSE(IsVisible("offlineReward"));
}
}
