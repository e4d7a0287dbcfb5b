/*
 * Drives the game world through map changes, checkpoints, the tutorial and the auto hunt, mostly
 * by putting the hero at a chosen place and letting a moment of game time pass. The shorter tests
 * check exact results of one rule each. The longer ones look for a hero who gets stuck: one with
 * random input, the others with hour-long hunts whose kills are checked lap by lap. HuntForAnHour
 * returns the final record as text, so that two hunts can also be compared with each other.
 */
#include "engine/core/Log.h"
#include "state/record/Document.h"
#include "support/WorldFixture.h"

#include <gmock/gmock.h>

namespace
{
using namespace world;
using state::MapTier;
using testing::ElementsAre;

struct Maps : testing::Test, test::WorldFixture
{
    // Moves the body directly, without walking there, so whatever lies between is skipped. The
    // tenth of a second that follows lets the world react to the new place before a test looks at
    // it.
    void PlaceHero(float x)
    {
        world.hero.body.position.x = x;
        loop.Run(0.1);
    }

    /// The id, place and facing of the first enemy of each group.
    std::vector<std::tuple<int, float, float>> Groups() const
    {
        std::vector<std::tuple<int, float, float>> groups;
        // A group is a run of neighbours in the list with the same id, so the result keeps the
        // order of the list. Two groups of one id standing next to each other in it would count as
        // one.
        for (const Enemy* enemy : Enemies())
            if (groups.empty() || std::get<0>(groups.back()) != enemy->Definition().Id)
                groups.emplace_back(enemy->Definition().Id, enemy->GetBody().position.x, enemy->GetBody().facing);
        return groups;
    }
};

TEST_F(Maps, CheckpointsRenewTheGroupsBesideThemAndHeal)
{
    using Group = std::tuple<int, float, float>;
    world.mapsController.ChangeMap(3);
    EXPECT_EQ(Enemies().size(), 13U);
    EXPECT_THAT(Groups(), ElementsAre(Group{14, 30, -1}, Group{15, 70, -1}, Group{20, 270, -1}));

    world.playerHealth.TakeDamage(500, false);
    PlaceHero(96);
    // Group 20 now comes first because it was kept, while 15 and 16 were added behind it and 14
    // was removed. Facing follows the hero at 96: the group at 70 looks right towards him, the one
    // at 110 looks left.
    EXPECT_THAT(Groups(), ElementsAre(Group{20, 270, -1}, Group{15, 70, 1}, Group{16, 110, -1}));
    EXPECT_EQ(world.playerHealth.GetCurrentHealth(), 2000);
    PlaceHero(256);
    EXPECT_THAT(Groups(), ElementsAre(Group{20, 270, -1}, Group{19, 230, 1}));

    EXPECT_TRUE(IsVisible("mainBuilding"));
    world.mapsController.ChangeMap(townMap);
    EXPECT_FALSE(IsVisible("mainBuilding"));
    PlaceHero(30);
    EXPECT_TRUE(IsVisible("mainBuilding"));
    EXPECT_TRUE(Enemies().empty());
}

TEST_F(Maps, LockedMapsAndTiersRefuseInSilence)
{
    // The flags count from zero, so index 7 opens the map that is called Map 8 below. Rows count
    // the same way: row 1 is the second map, and therefore asks for Map 1.
    stats.mapsOpenBoolsTier3[7] = true;
    // Empties the list of recorded effects, so that the check after the refused changes sees only
    // what they played.
    audio.TakeEffects();
    for (const int locked : {2, 9, 24})
        world.mapsUI.ChangeMap(locked);
    EXPECT_EQ(world.mapsController.GetCurrentMapNumber(), townMap);
    EXPECT_TRUE(audio.TakeEffects().empty());

    stats.characterTierLevel = 3;
    PlaceHero(100);
    Tap("mapsTier3Button");
    EXPECT_EQ(Text("mapsTier3/mapList/1/enter"), "Complete Map 1 - Tier 3");
    Tap("mapsTier3/mapList/7/enter");
    EXPECT_FALSE(IsVisible("mapsTier3"));
    EXPECT_EQ(stage.GetBackdrop(), (engine::Backdrop{"citadel", "night"}));
    EXPECT_TRUE(hub.GetIsInTier3Map());
    loop.Run(1.1);
    EXPECT_EQ(Text("mapName"), "Map 8 - Tier 3");
}

TEST_F(Maps, ModesKeepHealthButEndTheHuntAndItsBonus)
{
    stats.level = 5;
    world.mapsUI.ChangeMap(1);
    for (const float x : {262.0f, 20.0f, 262.0f, 18.0f})
        PlaceHero(x);
    EXPECT_EQ(Text("mapBonusBar"), "Map bonus: %2");
    world.playerHealth.TakeDamage(500, false);
    world.playerAutoFarm.ActivateAutoFarm();

    world.mapsUI.ChangeToArenaMap();
    Find("walkRight").Hold(true);
    loop.Run(1);
    EXPECT_FALSE(world.playerAutoFarm.GetisAutoFarmActive());
    EXPECT_EQ(hub.GetMapBonuses(state::MapBonus::Coin), 0);
    // 2000 less the 500 taken above: unlike a checkpoint, the switch to the arena does not heal.
    EXPECT_EQ(world.playerHealth.GetCurrentHealth(), 1500);
    EXPECT_EQ(world.hero.X(), 15);
    EXPECT_EQ(stage.camera.position.x, 20);

    // The test never lets go of walkRight, which was pressed in the arena, so two more switches
    // happen with the button down. In the town he must end exactly on the barrier, neither short
    // of it nor past it.
    world.mapsUI.ChangeToInfiniteRunMap();
    loop.Run(100);
    EXPECT_NEAR(world.hero.X(), 420, 1);
    world.mapsUI.ChangeMap(townMap);
    loop.Run(100);
    EXPECT_EQ(world.hero.X(), MapEnds::ofTownAndModes.barrier);
}

TEST_F(Maps, AutoHuntNeedsLevelFiveAndTurnsAtTheBarrier)
{
    Tap("autoHuntButton");
    EXPECT_EQ(Text("autoHuntSwitch"), "Need Level 5");
    Tap("autoHuntSwitch");
    EXPECT_FALSE(world.playerAutoFarm.GetisAutoFarmActive());

    stats.level = 5;
    // Starting on the barrier itself leaves no way on to the right, so he can only be below 100
    // three seconds later if the hunt turned him round.
    PlaceHero(MapEnds::ofTownAndModes.barrier);
    Tap("autoHuntSwitch");
    loop.Run(3);
    EXPECT_LT(world.hero.X(), 100);
}

TEST_F(Maps, TutorialLinesActOnceOnTheFirstMapAndSkippingRestoresTheControls)
{
    stats.isTutorialCompleted = false;
    world.Start();
    world.mapsController.ChangeMap(townMap);
    PlaceHero(54);
    EXPECT_THAT(Text("tutorialText"), testing::StartsWith("Welcome"));

    world.mapsController.ChangeMap(1);
    PlaceHero(54);
    EXPECT_THAT(Text("tutorialText"), testing::StartsWith("When you get close"));
    Tap("tutorialContinue");
    // Steps back and crosses the same place again; a line that has been read must not open a
    // second time.
    PlaceHero(50);
    PlaceHero(54);
    EXPECT_FALSE(IsVisible("tutorialInfo"));

    world.myTutorial.ContinueTutorial(2, false);
    Tap("tutorialSkip");
    Tap("skipTutorialYes");
    EXPECT_TRUE(stats.isTutorialCompleted);
    EXPECT_TRUE(IsVisible("walkLeft") && IsVisible("autoHuntButton"));
}

// Plays 200 rounds of 40 random moves each. The fixed seed repeats the same moves on every run, so
// the round printed by a failure can be played again.
TEST_F(Maps, NoOrderOfHoldsSkillsAndSwitchesLeavesTheHeroStuck)
{
    const engine::LogCapture log;
    engine::Random player(7);
    stats.level = PlayerAutoFarm::requiredLevel;
    for (int round = 0; round < 200; ++round)
    {
        world.mapsUI.ChangeMap(1);
        for (int move = 0; move < 40; ++move)
        {
            const int choice = player.Range(0, 40);
            if (choice < 22)
            {
                // Of the choices below 22, 0 to 14 press walkRight and 15 and 16 release it, while
                // 17 presses walkLeft and 18 to 21 release it. Pressing right is by far the
                // likeliest, which carries the hero across the map, and both buttons can be down
                // at once.
                Find(choice < 17 ? "walkRight" : "walkLeft").Hold(choice < 15 || choice == 17);
            }
            else if (choice < 38)
            {
                const auto skill = static_cast<state::ActiveSkill>(choice % 4);
                // Level and cooldown are set before each use, so that neither an unlearnt skill
                // nor one still cooling down stands in the way. Choices 22 to 37 give each of the
                // four skills four chances.
                hub.GetSkill(skill).level = 1;
                hub.GetSkill(skill).currentCooldown = 0;
                world.skillsOnScreen.UseSkill(skill);
            }
            else if (choice == 38)
            {
                world.mapsUI.ChangeToDungeonMap(0);
            }
            else
            {
                world.playerAutoFarm.ActivateAutoFarm();
            }
            loop.Run(player.Range(0.0f, 0.8f), 20);
        }

        // Left to himself on an auto hunt, he must come to slay or be slain.
        const int kills = hub.GetTotalEnemiesSlayed();
        // Asked first, because the random moves may have left a hunt running.
        if (!world.playerAutoFarm.GetisAutoFarmActive())
            world.playerAutoFarm.ActivateAutoFarm();
        ASSERT_TRUE(RunUntil([&] { return hub.GetTotalEnemiesSlayed() > kills || IsVisible("death"); })) << round;
        // Without this a hero slain in one round would begin the next one dead.
        if (world.playerHealth.GetIsDead())
            world.playerHealth.Revive();
    }
    EXPECT_THAT(log.Messages(engine::LogLevel::Error), testing::IsEmpty());
}

/// Hunts on the first map for an hour, checking every frame, and returns the record.
std::string HuntForAnHour(double moveSpeed, int framesPerSecond)
{
    const engine::LogCapture log;
    test::WorldFixture game;
    game.stats.level = PlayerAutoFarm::requiredLevel;
    game.stats.soulStoneDropChance = 0.3f;
    game.stats.equippedArmorItem = test::OwnedItem(state::ItemType::Armor, 3);
    state::Skill& legs = game.stats.passiveSkillsList[engine::Index(state::PassiveSkill::MoveSpeed)];
    legs.level = 1;
    // Solves 4 * (1 + bonus) = moveSpeed: a speed of 4 needs a bonus of 0, and 50 needs 11.5,
    // since 4 * 12.5 = 50.
    legs.bonusIncreaseAmount = moveSpeed / 4 - 1;
    game.world.mapsController.ChangeMap(1);
    game.world.playerAutoFarm.ActivateAutoFarm();

    // A checkpoint that did not fire would leave the stretch beyond it empty, and a lap short of its kills. Only the
    // first group is missed on a lap to the right, since nothing renews it while the hero turns at the left end.
    int laps = 0;
    int expectedKills = 0;
    game.world.mapBonusSpawner.onMapBonusCollected.Subscribe(
        [&]
        {
            // Laps are counted from zero and end alternately right and left. Lap 0 starts on a
            // fresh map and lap 1 comes from the right end, so both meet every group; lap 2 is the
            // first to miss one. After three laps, 3 * groupsPerMap - 1 groups must have fallen.
            const bool cameFromLeftEnd = laps > 0 && laps % 2 == 0;
            ++laps;
            expectedKills += (groupsPerMap - (cameFromLeftEnd ? 1 : 0)) * EnemySpawner::ENEMYSPAWNCOUNT;
            EXPECT_EQ(game.hub.GetTotalEnemiesSlayed(), expectedKills);
        });

    double lastMoveTime = 0;
    // Stops at the first failure, since a stuck hero would otherwise add one for every remaining
    // frame, of which there are up to 216,000.
    for (int frame = 0; frame < 3600 * framesPerSecond && !testing::Test::HasFailure(); ++frame)
    {
        const float before = game.world.hero.X();
        game.loop.Advance(1.0f / static_cast<float>(framesPerSecond));
        const float x = game.world.hero.X();
        if (x != before)
            lastMoveTime = game.loop.Time();
        // Ten seconds of game time without any change of place count as stuck, which leaves room
        // for standing still in a fight.
        if (x < MapEnds::leftBarrier || x > MapEnds::ofFarm.marker + 1 || game.loop.Time() - lastMoveTime > 10)
            ADD_FAILURE() << "Stuck or astray at " << x << " after " << game.loop.Time() << " s";
    }
    EXPECT_GT(laps, 20);
    EXPECT_THAT(log.Messages(engine::LogLevel::Error), testing::IsEmpty());
    return state::ToDocument(game.stats);
}

TEST(AutoHunt, KeepsGoingForAnHourAtAnySpeedAndFrameRate)
{
    // The pairs span very different steps: 50 / 20 is 2.5 units in a frame, 4 / 60 is about 0.07.
    // Long steps could jump over a checkpoint, short ones give the most frames in which to stall.
    for (const double moveSpeed : {4, 50})
        for (const int framesPerSecond : {20, 60})
        {
            SCOPED_TRACE(fmt::format("speed {} at {} frames a second", moveSpeed, framesPerSecond));
            HuntForAnHour(moveSpeed, framesPerSecond);
        }
}

TEST(AutoHunt, EndsInTheSameRecordFromTheSameSeed)
{
    // Compares inside EXPECT_TRUE, so that a difference does not print both records in full.
    EXPECT_TRUE(HuntForAnHour(50, 20) == HuntForAnHour(50, 20));
}
}
