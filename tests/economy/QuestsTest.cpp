/*
 * Plays the quest screen and the piggy bank through named widgets: a test changes the hub, the
 * stats or the clock, taps, and reads back texts, visibility and the gem balance. Each fixture
 * takes its services from ServicesFixture and adds the object under test as a member. Running the
 * loop also moves the clock, so countdowns and a change of date play out without real waiting.
 */
#include "economy/piggybank/PiggyBank.h"
#include "economy/quests/QuestPlayTime.h"
#include "economy/quests/QuestUI.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace
{
using state::CampaignQuest;
using state::DailyQuest;

struct Quests : testing::Test, test::ServicesFixture
{
    // Members are built before this body runs, so the tap reaches a live quest screen. Gems start
    // at zero so that tests can compare whole balances.
    Quests()
    {
        stats.gem = 0;
        Tap("questsButton");
    }

    economy::QuestUI quests{context, rewardedAd, analytics};
};

TEST_F(Quests, ACampaignQuestPaysOnceAndAsksForMore)
{
    const economy::QuestPlayTime playTime(loop, hub);
    hub.IncreaseQuestCount(CampaignQuest::PlayMinutes, 29);
    Tap("campaignQuests/0/claim");
    EXPECT_EQ(stats.gem, 0);
    EXPECT_FALSE(IsVisible("questsBadge"));

    // One minute of play completes the quest at 29 + 1 = 30. The daily slider shows only 1/15
    // because the 29 went to the campaign quest alone.
    loop.Run(60.1);
    EXPECT_EQ(Text("dailyQuests/0/slider"), "1/15");
    EXPECT_EQ(Text("questCompletedText"), "Quest Consistent Player 1 completed");
    EXPECT_TRUE(IsVisible("questsBadge"));

    Tap("campaignQuests/0/claim");
    Tap("campaignQuests/0/claim");
    EXPECT_EQ(stats.gem, 100);
    EXPECT_EQ(Text("campaignQuests/0/titleText"), "Consistent Player 2");
    EXPECT_EQ(Text("campaignQuests/0/descriptionText"), "Play the game for 60 minutes");
    EXPECT_EQ(Text("campaignQuests/0/reward"), "120");
    EXPECT_FALSE(IsVisible("questsBadge"));
}

TEST_F(Quests, TheLevelQuestCatchesUpWithTheHero)
{
    stats.level = 12;
    hub.IncreaseQuestCount(CampaignQuest::ReachLevel, 5);
    // At level 12 two claims pay 100 and 120; the third finds a goal of 15 and pays nothing.
    for (int tap = 0; tap < 3; ++tap)
        Tap("campaignQuests/5/claim");
    EXPECT_EQ(stats.gem, 100 + 120);
    EXPECT_EQ(Text("campaignQuests/5/slider"), "12/15");
}

TEST_F(Quests, FiveClaimedDailiesCompleteTheChallenge)
{
    Tap("dailyQuests/4/claim");
    WatchAd();
    EXPECT_EQ(Text("dailyQuests/4/claim"), "Watch");
    hub.RemoveAds();
    Tap("dailyQuests/4/claim");
    EXPECT_EQ(Text("dailyQuests/4/claim"), "Claim");
    EXPECT_FALSE(IsVisible("questsBadge"));

    // The challenge has index 5 and counts the claims made before it, so it has to come last. The
    // second tap on each button must add nothing to the sum.
    for (const DailyQuest id : state::allDailyQuests)
    {
        if (id < DailyQuest::WatchAds)
            hub.IncreaseDailyQuestCount(id, 100);
        const std::string button = "dailyQuests/" + std::to_string(engine::Index(id)) + "/claim";
        Tap(button);
        Tap(button);
        EXPECT_EQ(Text(button), "Claimed");
    }
    EXPECT_EQ(stats.gem, 5 * 250 + 1000);
    EXPECT_EQ(Text("dailyQuests/5/slider"), "5/5");
}

TEST_F(Quests, TheDailiesStartAnewWhenTheDateDiffers)
{
    // The last two cases repeat the day of the month in another month and then in another year, so
    // comparing the day alone would miss them. The countdown runs to midnight in the clock's own
    // offset: 23:00+09:00 leaves one hour, although it is 14:00 in UTC.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"2026-03-14T23:59:58Z", false, "0:0:2"},
        {"2026-03-15T00:00:00Z", true, "0:0:0"},
        {"2026-04-15T09:30:00Z", true, "14:30:0"},
        {"2027-04-15T23:00:00+09:00", true, "1:0:0"},
    };
    for (const auto& [now, isReset, countdown] : cases)
    {
        SCOPED_TRACE(now);
        hub.IncreaseDailyQuestCount(DailyQuest::SlayBosses, 1);
        clock.SetCurrentTime(test::Date(now));
        quests.OpenUI();
        EXPECT_EQ(Text("dailyQuests/2/slider") == "0/10", isReset);
        EXPECT_EQ(Text("dailyQuestTimerText"), std::string("<sprite=0> Daily quests reset in: ") + countdown);
    }
}

TEST_F(Quests, AnOpenScreenOffersNoQuestOfYesterday)
{
    hub.IncreaseDailyQuestCount(DailyQuest::SlayBosses, 10);
    clock.SetCurrentTime(test::Date("2026-03-14T23:59:30Z"));
    loop.Run(61);
    EXPECT_EQ(Text("dailyQuests/2/slider"), "0/10");
    Tap("dailyQuests/2/claim");
    EXPECT_EQ(stats.gem, 0);
}

struct PiggyBankTest : testing::Test, test::ServicesFixture
{
    economy::PiggyBank piggyBank{context, rewardedAd, analytics};
};

TEST_F(PiggyBankTest, AShakePaysATenthAfterItsAdAndThenWaitsFourHours)
{
    stats.gem = 0;
    hub.AddPiggyBankGem(14999);
    EXPECT_EQ(Text("gemTextDown"), "<sprite=0>14,999");
    // The bank holds 15,000, so only one of these two gems fits. A tenth is then 1500, and the
    // next tenth, of the remaining 13,500, is 1350.
    hub.AddPiggyBankGem(2);
    EXPECT_EQ(Text("gemTextDown"), "Full!");

    Tap("piggyButton");
    Tap("shakeButton");
    Tap("shakeButton");
    EXPECT_EQ(stats.gem, 0);
    WatchAd();
    WatchAd();
    EXPECT_EQ(stats.gem, 1500);
    EXPECT_EQ(Text("rewardScreen/rewardAmountText"), "1500");
    EXPECT_EQ(Text("piggyGemText"), "<sprite=0>13,500");

    hub.RemoveAds();
    // Starting two seconds before the stored time tests the end of the wait whatever its length.
    // With ads removed, the later shake pays at the tap.
    clock.SetCurrentTime(hub.GetPiggyBankTime() - engine::TimeSpan::FromSeconds(2));
    piggyBank.OpenPiggyBank();
    EXPECT_EQ(Text("shakeButton"), "0:0:2");
    Tap("shakeButton");
    EXPECT_EQ(stats.gem, 1500);
    loop.Run(3.1);
    EXPECT_EQ(Text("shakeButton"), "<sprite=0> Shake");
    Tap("shakeButton");
    EXPECT_EQ(stats.gem, 1500 + 1350);
}
}
