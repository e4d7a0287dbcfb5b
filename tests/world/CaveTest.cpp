/*
 * Plays the cave from the bats outside it to the chests it pays, on a simulated clock that moves
 * when a test advances it. Most tests enter with a rune, then either walk the hero through the
 * waves or hand pieces and gems straight to the run, and compare the labels, the stats and the
 * enemies left over. Several end a run in unusual orders, since delayed work from a death must
 * neither pay twice nor reach into the next run.
 */
#include "world/cave/Cave.h"
#include "support/WorldFixture.h"

#include <gmock/gmock.h>

namespace world
{
namespace
{
using state::Stone;

struct BatCave : test::WorldFixture, testing::Test
{
    // Sets the number of runes before the entrance, which takes one of them.
    void Enter(int runes = 1)
    {
        stats.batRunes = runes;
        run.EnterAgainButton();
    }

    /// Walks at 50 units a second and slays whatever comes near.
    void RunTo(float x)
    {
        // Each step covers 5 units in 0.1 seconds, so the hero may end up to one step beyond `x`.
        // Enemies behind him count as near too, and the dead ones still in the list are passed
        // over so that they do not die twice.
        while (world.hero.X() < x)
        {
            for (Enemy* enemy : Enemies())
                if (!enemy->GetIsDead() && enemy->GetBody().position.x < world.hero.X() + 10)
                    enemy->Die();
            world.hero.body.Move({5, 0});
            loop.Advance(0.1f);
        }
    }

    Cave cave{world, rewardedAd, rewardMessages};
    // Refers into `cave`, which must therefore be declared first.
    InfiniteRun& run = cave.infiniteRun;
};

TEST_F(BatCave, BatsFlyFromTheSecondMapOnAndEachIsCaughtOnce)
{
    const auto count = [this] { return cave.batSpawn.Bats().Count(); };
    world.mapsController.ChangeMap(1);
    loop.Run(200, 5);
    EXPECT_EQ(count(), 0);

    world.mapsController.ChangeMap(2);
    loop.Run(119, 5);
    EXPECT_EQ(count(), 0);
    ASSERT_TRUE(RunUntil([&] { return Find("bats").GetState().rowCount == 1; }, 220));
    EXPECT_TRUE(IsVisible("bats/0/hand"));
    EXPECT_FALSE(IsVisible("caveButton"));
    Tap("bats/0");
    // The second tap on the same bat must add no experience.
    Tap("bats/0");
    EXPECT_EQ(stats.batExp, 1);
    EXPECT_TRUE(IsVisible("caveHand"));

    cave.batSpawn.SpawnBat();
    world.mapsController.ChangeMap(townMap);
    EXPECT_EQ(count(), 0);
    cave.batSpawn.SpawnBat();
    // A bat left alone is still there after 239 seconds and gone two seconds later.
    loop.Run(239, 5);
    EXPECT_EQ(count(), 1);
    loop.Run(2, 5);
    EXPECT_EQ(count(), 0);
}

TEST_F(BatCave, OnlyAnOverflowingBarEarnsAChestAndTheExcessIsLost)
{
    Enter();
    // Exactly 3000 fills the bar to 1 without earning a chest. The next 600 overflow it and earn
    // one, and the bar restarts empty: another 3000 only fill it again. Had the excess of 600 been
    // kept, they would have earned a second chest.
    run.AddPieces(3000);
    loop.Run(0.3);
    EXPECT_EQ(Text("runChests"), "0");
    EXPECT_EQ(Find("runPieces").GetState().value, 1);
    run.AddPieces(600);
    run.AddPieces(3000);
    EXPECT_EQ(Text("runChests"), "1");
}

TEST_F(BatCave, ARunIsPaidOnceHoweverItEnds)
{
    const std::function<void()> die = [this] { world.playerHealth.Die(); };
    const std::function<void()> leave = [this] { run.LeaveYes(); };
    const std::function<void()> travel = [this] { world.mapsUI.ChangeMap(townMap); };
    stats.coin = 100;
    // Each list is one way to end a run, some with two endings in a row; the second must not pay
    // again.
    for (const auto& ends : {std::vector{die}, {leave}, {die, leave}, {leave, die}, {travel}, {die, travel}})
    {
        const double gems = stats.gem;
        const int chests = hub.GetStone(Stone::CaveChest);
        Enter();
        // One piece more than the bar holds, hence exactly one chest.
        run.AddPieces(3001);
        run.AddGems(37);
        for (const auto& end : ends)
            end();
        loop.Run(1.1);
        // Whoever has travelled away gets his pay without the closing window.
        EXPECT_EQ(IsVisible("runEnd"), run.GetIsInMap());
        run.GoTownButton();
        EXPECT_EQ(stats.gem, gems + 37);
        EXPECT_EQ(hub.GetStone(Stone::CaveChest), chests + 1);
        EXPECT_EQ(stats.coin, 100);
        EXPECT_FALSE(hub.GetSurroundings().inInfiniteRunMap);
    }
}

TEST_F(BatCave, EnteringAgainStartsAfreshEvenInTheSecondAfterADeath)
{
    stats.isAdsRemoved = true;
    const double damage = hub.GetDamage().value;
    Enter(2);
    Tap("runBoosts/1");
    Tap("runBoostWatch");
    // The boost doubles the damage for this run; the last check below wants the plain value back.
    EXPECT_EQ(hub.GetDamage().value, 2 * damage);
    RunTo(200);
    world.playerHealth.Die();
    run.LeaveYes();
    // Tapped before the clock moves on from the death, so whatever the death has scheduled falls
    // into the new run during the two seconds that follow.
    Tap("runEnterAgain");
    loop.Run(2);
    EXPECT_EQ(stats.batRunes, 0);
    EXPECT_FALSE(IsVisible("runEnd"));
    EXPECT_FALSE(world.playerHealth.GetIsDead());
    EXPECT_THAT(Enemies(), testing::IsEmpty());
    EXPECT_EQ(Text("runDistance"), "Distance reached: 0M");
    EXPECT_EQ(Text("runGems"), "0");
    EXPECT_EQ(hub.GetDamage().value, damage);
}

TEST_F(BatCave, AHeroWhoHasJustFallenElsewhereKeepsHisRune)
{
    world.playerHealth.Die();
    Enter();
    // A refused entrance must not take the rune.
    EXPECT_EQ(stats.batRunes, 1);
    EXPECT_FALSE(run.GetIsInMap());
}

TEST_F(BatCave, TheThirdWaveStandsBeyond800AndIsStrongerByTheFifthPowerOfOneAndAHalf)
{
    Enter();
    RunTo(805);
    // The boss is the last enemy in the list at this point.
    const Enemy& boss = *Enemies().back();
    EXPECT_EQ(boss.GetBody().position.x, 990);
    std::vector<double> healths;
    // 1.5 to the fifth power is 7.59375, so a kind with 1000 health would stand here with 7593.75.
    // Which kind appears is left open, so matching one of them is enough.
    for (const EnemyDefinition& kind : world.enemyCatalogue.infiniteRunBosses)
        healths.push_back(kind.maxHealth * 7.59375);
    EXPECT_THAT(healths, testing::Contains(boss.GetCurrentHealth()));
}

TEST_F(BatCave, ARunOfTenThousandUnitsLeavesNothingBehind)
{
    // Just past a boss, only the next row of gems lies ahead; its length is a matter of chance.
    const auto loadAt = [this](float x)
    {
        RunTo(x);
        loop.Run(5);
        const int gems = run.GetTrack().CountGems();
        EXPECT_LE(gems, 80);
        // Gems are bounded on their own and taken out of the actor count, because their random
        // number would spoil the exact comparison.
        return std::tuple(Enemies().size(), loop.CountWork(), std::ssize(stage.VisibleActors()) - gems,
                          stage.Bursts().size());
    };
    // The first upload of the analytics starts after ten seconds and stays unanswered here.
    loop.Run(11);
    Enter();
    const auto atStart = loadAt(360);
    // 360 is 40 + 320, so both measurements are taken at the same point of a stretch of 320 units,
    // 31 stretches apart.
    EXPECT_EQ(loadAt(40 + 32 * 320), atStart);
    EXPECT_EQ(Text("runDistance"), "Distance reached: 10260M");
    EXPECT_GT(std::stoi(Text("runChests")), 25);
}

TEST_F(BatCave, EachKindOfTileBeginsAtItsFirstPlaceAndTheTownBringsTheDecorationsNearer)
{
    const auto firstTiles = [this]
    {
        std::map<std::string, float> firsts;
        for (const engine::Actor* actor : stage.VisibleActors())
            if (const auto* prop = dynamic_cast<const engine::Prop*>(actor);
                prop != nullptr && prop->art.starts_with("props/cave-tile-"))
            {
                // An art already in the map keeps its entry, which is then lowered to the smaller
                // position; the order of the actors does not matter.
                const auto [first, isNew] = firsts.try_emplace(prop->art, prop->body.position.x);
                first->second = std::min(first->second, prop->body.position.x);
            }
        return firsts;
    };
    // Platforms, backgrounds, walls and decorations.
    std::map<std::string, float> expected{{"props/cave-tile-0", 100},
                                          {"props/cave-tile-1", 122.4f},
                                          {"props/cave-tile-2", 120},
                                          {"props/cave-tile-3", 150}};
    // One rune for each of the three entrances below.
    stats.batRunes = 3;
    for (const auto& [leaving, firstDecoration] :
         {std::pair{"", 150.0f}, {"runEnterAgain", 150.0f}, {"runGoTown", 120.0f}})
    {
        SCOPED_TRACE(leaving);
        if (*leaving != '\0')
        {
            world.playerHealth.Die();
            loop.Run(1.1);
            Tap(leaving);
            loop.Run(3);
        }
        // After `runEnterAgain` the hero is already in the cave, and pressing the button again is
        // left out.
        if (!run.GetIsInMap())
            run.EnterAgainButton();
        loop.Run(3);
        // Tiles must not stand there from the start or be left over from the run before; they
        // appear as the hero walks.
        EXPECT_THAT(firstTiles(), testing::IsEmpty());
        RunTo(115);
        loop.Run(2);
        expected["props/cave-tile-3"] = firstDecoration;
        EXPECT_EQ(firstTiles(), expected);
    }
}

TEST_F(BatCave, ChestsPayWhatThePopUpsShow)
{
    constexpr int chests = 60;
    stats.booksTotalIncomePerSecond = 2;
    stats.coin = stats.gem = 0;
    std::ranges::fill(stats.stonesList, 0);
    hub.AddPotionStone(Stone::CaveChest, chests + 1);
    cave.chests.OpenChest(chests);
    const std::vector<std::string> shown = CloseRewards();
    const auto timesShown = [&](shell::RewardTypes type, double amount)
    {
        // Counts the pop-ups with exactly this name and amount. At least one is required, or a
        // kind that was never drawn would pass as 0 equals 0.
        const auto times =
            std::ranges::count(shown, GetRewardName(type, hub) + ": " + shell::GetRewardAmountText({type, amount}));
        EXPECT_GT(times, 0);
        return static_cast<double>(times);
    };
    EXPECT_EQ(shown.size(), chests);
    EXPECT_EQ(hub.GetStone(Stone::CaveChest), 1);
    // 21600 is 10800 seconds' worth of the income of 2 set above.
    EXPECT_EQ(stats.coin, 21600 * timesShown(shell::RewardTypes::coin, 21600));
    EXPECT_EQ(stats.gem, 150 * timesShown(shell::RewardTypes::gem, 150));
    EXPECT_EQ(hub.GetStone(Stone::Egg), 5 * timesShown(shell::RewardTypes::egg, 5));
    EXPECT_EQ(hub.GetStone(Stone::Yellow), 5 * timesShown(shell::RewardTypes::potionstone3, 5));
}
}
}
