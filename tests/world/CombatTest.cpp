/*
 * Tests fighting from the enemy's definition to the rewards, on a simulated clock. Most tests
 * spawn an enemy at a chosen distance from the hero, let the loop run or strike directly, and then
 * read health, stats and floating texts. Rewards, deaths and skills take effect over time, so the
 * seconds run between the steps are part of what is tested. The numbers are chosen so that a
 * factor applied twice or left out changes the result.
 */
#include "support/WorldFixture.h"
#include "world/enemies/EnemyModifiers.h"

#include <gmock/gmock.h>

#include <set>

namespace
{
using namespace world;
using state::ActiveSkill;
using state::MapTier;
using state::Stone;
using testing::ElementsAre;

struct Combat : testing::Test, test::WorldFixture
{
    /// Out of the hero's reach unless `distance` is 2.5 or less.
    Enemy& Spawn(EnemyDefinition definition, float distance = 15)
    {
        // Gives bare definitions a look that can be drawn, and replaces the one a catalogue
        // definition brings along.
        definition.look = {"enemies/slime"};
        return world.enemySpawner.Spawn(definition, {world.hero.X() + distance, engine::groundLevel});
    }

    // Writes the level straight into the skill, without paying for it.
    void Learn(ActiveSkill skill, int level = 1) { hub.GetSkill(skill).level = level; }
    PlayerAnimations Playing() const { return world.characterAnimator.GetCurrentAnimation(); }

    std::vector<std::string> FloatingTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& text : stage.FloatingTexts())
            texts.push_back(text.text);
        return texts;
    }
};

TEST_F(Combat, TheCatalogueIsWholeAndGrows)
{
    const EnemyCatalogue& catalogue = world.enemyCatalogue;
    std::set<int> ids;
    double health = 0;
    for (const MapTier tier : state::allMapTiers)
    {
        // `std::exchange` hands back the previous enemy's health while storing this one's.
        // `health` is not reset between tiers, so the first enemy of a tier must also be stronger
        // than the last of the tier before.
        for (const EnemyDefinition& enemy : catalogue.GetEnemiesList(tier))
            EXPECT_GT(enemy.maxHealth, std::exchange(health, enemy.maxHealth)) << enemy.enemyName;
        for (const EnemyDefinition& enemy : catalogue.farm[engine::Index(tier)])
            ids.insert(enemy.Id);
    }
    EXPECT_EQ(ids.size(), 168U);
    EXPECT_EQ(catalogue.Farm(MapTier::One, 48).Id, 48);
    EXPECT_EQ(catalogue.Farm(MapTier::Two, 6).Id, 201);
    EXPECT_EQ(catalogue.Farm(MapTier::Three, 48).Id, 307);
    // Cuts the 8 characters of `effects/` from the front and a five-character extension from the
    // end, as in `effects/hit.json`, which becomes `hit`.
    for (const std::string& path : content.List("effects"))
        EXPECT_NO_THROW(stage.library.GetEffect(path.substr(8, path.size() - 13))) << path;
}

TEST_F(Combat, SoulsTiersAndTheCaveModifyEnemies)
{
    stats.characterTierLevel = 5;
    stats.soulsList = {{.id = state::SoulId::EasyBoss, .initialBonus1 = 0.1},
                       {.id = state::SoulId::ShatterArmor, .initialBonus1 = 0.5}};
    const EnemyDefinition plain = WithModifiers({.maxHealth = 1000, .damage = 10, .enemyMaxArmor = 100}, hub, 3);
    // The plain enemy keeps 0.85 of its health and loses half its armor to the soul, while the
    // factor 3 leaves it alone.
    EXPECT_NEAR(plain.maxHealth, 850, 0.01);
    EXPECT_EQ(plain.enemyMaxArmor, 50);
    EXPECT_EQ(plain.damage, 10);

    const EnemyDefinition runBoss = WithModifiers(
        {.maxHealth = 1000, .damage = 10, .isBoss = true, .enemyMaxArmor = 100, .isInfiniteRunEnemy = true}, hub, 3);
    // 2250 is 1000 * 3 * (0.85 - 0.1): the boss soul's share is subtracted along with the other
    // reduction. Multiplying by 0.9 instead would give 2295. Armor stays whole, and damage takes
    // the factor 3 as well.
    EXPECT_NEAR(runBoss.maxHealth, 2250, 0.01);
    EXPECT_EQ(runBoss.enemyMaxArmor, 100);
    EXPECT_EQ(runBoss.damage, 30);
}

TEST_F(Combat, ArmorSoftensHitsUntilItBreaksAndOnlyPlainHitsMiss)
{
    stats.enhancementDamageCount = 10;
    // With an absorb chance of 100 a plain hit is certain to miss.
    Enemy& enemy = Spawn({.maxHealth = 160, .enemyMaxArmor = 10, .absorbChance = 100});
    enemy.TakeDamage(100, 25, false);
    EXPECT_THAT(FloatingTexts(), ElementsAre("Miss"));
    enemy.TakeDamage(100, 25, true);
    // Armor goes from 10 to -15 and is not held at zero. This hit still costs only 60 of its 100,
    // as the armor stood when it landed; the next one takes the full 100 and kills.
    EXPECT_EQ(enemy.GetCurrentArmor(), -15);
    EXPECT_EQ(enemy.GetCurrentHealth(), 100);
    enemy.TakeDamage(100, 25, true);
    EXPECT_TRUE(enemy.GetIsDead());

    // A blow on a dead enemy must leave the damage record at 100. Of the 10 enhanced hits 7
    // remain, so only three of the four calls have used one up.
    enemy.TakeDamage(5000, 0, true);
    EXPECT_EQ(stats.enhancementDamageCount, 7);
    EXPECT_EQ(hub.GetMaxDamageDealt(), 100);
}

TEST_F(Combat, TheSoloBossIsHitOnlyInItsFightAndNeverHurt)
{
    stats.soulsList = {{.id = state::SoulId::CritThem, .initialBonus1 = 2}};
    double score = 0;
    world.enemySpawner.onUndeadDamaged.Subscribe([&score](double amount) { score += amount; });
    world.modes.isInSoloBossMap = true;
    Enemy& boss = Spawn({.maxHealth = 10, .damage = 500, .isUndead = true}, 3);
    loop.Run(0.5);
    // The damage goes to the score alone: the boss ends with the 10 health it started with, and
    // the record of the greatest hit stays at 0.
    EXPECT_EQ(score, 2000);
    EXPECT_EQ(hub.GetQuest(state::CampaignQuest::CriticalHits).currentNumber, 1);

    // The fight ends in the middle of a strike, which must still let the hero go.
    Learn(ActiveSkill::PhantomStrike);
    Tap("skillBar/3");
    world.modes.isInSoloBossMap = false;
    loop.Run(3);
    EXPECT_FALSE(IsSkillAnimation(Playing()));
    EXPECT_EQ(score, 2000);
    EXPECT_EQ(boss.GetCurrentHealth(), 10);
    EXPECT_EQ(hub.GetMaxDamageDealt(), 0);
    EXPECT_EQ(world.playerHealth.GetCurrentHealth(), 2000);
}

TEST_F(Combat, TheHeroTurnsOnWhoeverIsLeftInReach)
{
    // Both stand in reach, so once the first has fallen the hero must pick the other by himself to
    // clear the field in four seconds.
    Spawn({.maxHealth = 1500}, 2.5f);
    Spawn({.maxHealth = 1500}, 2);
    EXPECT_TRUE(RunUntil([this] { return Enemies().empty(); }, 4));
}

TEST_F(Combat, AKillPaysWithEveryFactorAndShowsEachDrop)
{
    stats.characterTierLevel = 5;
    stats.level = 300;
    stats.coinBoostTime = 100;
    // Chances of 2 make both drops certain, and -1 rules out the soul stone, so the list of
    // floating texts is fixed.
    stats.buildingStoneDropChance = stats.enhancementStoneDropChance = 2;
    stats.soulStoneDropChance = -1;
    world.playerAutoFarm.ActivateAutoFarm();
    hub.IncreaseMapBonuses();
    Spawn({.maxHealth = 1, .coinReward = 100, .expReward = 10, .rankPoints = 7}).Die();

    // The product is 9696, shown as 9.70K. Experience shares every factor but the 3: 10 * 1.01 *
    // 0.5 * 64 is 323.2.
    EXPECT_NEAR(hub.GetCoin(), 100 * 1.01 * 0.5 * 3 * 64, 0.01);
    EXPECT_NEAR(hub.GetCurrentExp(), 10 * 1.01 * 0.5 * 64, 0.01);
    EXPECT_EQ(hub.GetCurrentLeaderboardPoints(), 7);
    EXPECT_EQ(hub.GetPiggyBankCurrentGems(), 2);
    // Only the sum is checked, since either kind of stone may come from a drop.
    EXPECT_EQ(hub.GetStone(Stone::GearNut) + hub.GetStone(Stone::Oyster), 2);
    loop.Run(0.85);
    EXPECT_THAT(FloatingTexts(),
                ElementsAre("<sprite=0>+9.70K", "<sprite=0>+323.20", "<sprite=0>+1.00", "<sprite=0>+1.00"));
    EXPECT_TRUE(Enemies().empty());
}

TEST_F(Combat, ACaveBossPaysPiecesAndNothingElse)
{
    std::vector<int> pieces;
    world.killRewards.onInfiniteRunEnemySlayed.Subscribe([&pieces](int amount) { pieces.push_back(amount); });
    Spawn(world.enemyCatalogue.infiniteRunBosses[0]).Die();
    Spawn(world.enemyCatalogue.infiniteRunEnemies[0]).Die();
    loop.Run(0.6);
    EXPECT_THAT(pieces, ElementsAre(600, 100));
    EXPECT_EQ(hub.GetTotalEnemiesSlayed() + hub.GetTotalBossesSlayed(), 0);
    EXPECT_TRUE(Enemies().empty());
}

TEST(BossRewards, AreAllPaidOnceWheneverTheWorldIsSwitched)
{
    // The moments lie before, during and after the payment of the rewards; a switch at any of them
    // must neither lose nor repeat one. Each gets a fresh world, so the totals below start from
    // nothing.
    for (const double secondsBeforeSwitch : {0.0, 0.3, 0.5, 0.9, 1.3, 2.0})
    {
        SCOPED_TRACE(secondsBeforeSwitch);
        test::WorldFixture game;
        int completions = 0;
        game.world.killRewards.onDungeonCompleted.Subscribe([&completions] { ++completions; });
        const auto slayBossAndLeave = [&]
        {
            for (Enemy* enemy : game.Enemies())
                if (enemy->Definition().IsLarge())
                    enemy->Die();
            game.loop.Run(secondsBeforeSwitch);
            game.world.mapsController.ChangeMap(1);
            game.loop.Run(5);
            EXPECT_EQ(game.world.mapsController.GetCurrentMapNumber(), 1);
        };

        game.world.mapsController.ChangeMap(11);
        slayBossAndLeave();
        EXPECT_EQ(game.hub.GetGem(), game.world.enemyCatalogue.Farm(MapTier::Two, 20).gemReward);
        EXPECT_EQ(game.hub.GetTotalBossesSlayed(), 1);
        // The boss's map opens the fourth of the tier's eight, next to the first, which counts as
        // open.
        EXPECT_THAT(game.hub.GetMapBools(MapTier::Two), ElementsAre(1, 0, 0, 1, 0, 0, 0, 0));

        game.stats.coin = 0;
        game.world.mapsController.EnterDungeon(1);
        slayBossAndLeave();
        // The amounts vary, but the margins are narrow enough to expose a double payment: twice
        // the least allowed is 16 million coins or 10 eggs, above the upper limits of 12 million
        // and 7.
        EXPECT_NEAR(game.hub.GetCoin(), 10e6, 2e6);
        EXPECT_NEAR(game.hub.GetStone(Stone::Egg), 6, 1);
        EXPECT_EQ(game.hub.GetStone(Stone::Tier2Chest), 1);
        EXPECT_EQ(game.hub.GetPiggyBankCurrentGems(), 4);
        EXPECT_EQ(game.hub.GetTotalBossesSlayed(), 2);
        // The rewards are paid even on an early departure, but the completion is announced only if
        // the hero is still there after 1.5 seconds.
        EXPECT_EQ(completions, secondsBeforeSwitch > 1.5 ? 1 : 0);
    }
}

TEST_F(Combat, ADeadHeroStaysDownUntilRevived)
{
    stats.coin = 1001;
    Learn(ActiveSkill::BurningSword);
    Enemy& enemy = Spawn({.maxHealth = 1e9, .damage = 600, .critChance = 200, .attackSpeed = 2}, 2.5f);
    // Held to the end of the test: the dead hero must ignore it, and the revived one must walk on
    // without a new press.
    Find("walkRight").Hold(true);
    ASSERT_TRUE(RunUntil([this] { return world.playerHealth.GetIsDead(); }, 1));
    // Each critical strike takes twice 600, so two take 2400 from 2000. Health is not held at
    // zero.
    EXPECT_EQ(world.playerHealth.GetCurrentHealth(), -400);

    const float x = world.hero.X();
    enemy.Remove();
    Tap("skillBar/0");
    loop.Run(2);
    EXPECT_EQ(Playing(), PlayerAnimations::Death);
    EXPECT_EQ(world.hero.X(), x);
    // Death costs half the coins, here 500.50 of 1001.
    EXPECT_EQ(Text("deathDescription"), "You die and lost <sprite=0><color=yellow>500.50 coins.</color>");

    Tap("revive");
    loop.Run(1);
    EXPECT_GT(world.hero.X(), 23);
    EXPECT_EQ(hub.GetCoin(), 500.5);
}

TEST_F(Combat, DeathInTheCaveCostsNothing)
{
    stats.coin = 1000;
    hub.SetCaveInMap(true);
    int deaths = 0;
    world.playerHealth.onInfiniteRunDeath.Subscribe([&deaths] { ++deaths; });
    // 2000 is the hero's whole health, so reaching exactly zero is already death.
    world.playerHealth.TakeDamage(2000, false);
    loop.Run(2);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(hub.GetCoin(), 1000);
    EXPECT_FALSE(IsVisible("death"));
}

TEST_F(Combat, WeakeningTakesHoldOnceAndOnlyAhead)
{
    Learn(ActiveSkill::DebuffThem, 2);
    Enemy& behind = Spawn({.maxHealth = 1000}, -5);
    loop.Run(0.1);
    Tap("skillBar/2");
    // An enemy behind the hero does not count as a target.
    EXPECT_TRUE(IsVisible("noEnemy"));

    Enemy& ahead = Spawn({.maxHealth = 1000, .damage = 100});
    for (int cast = 0; cast < 2; ++cast)
    {
        loop.Run(0.1);
        Tap("skillBar/2");
        loop.Run(62);
    }
    EXPECT_FALSE(behind.IsEnemyWeakened());
    // A single weakening turns 100 damage into 80; a second one on top would make it 64.
    EXPECT_DOUBLE_EQ(ahead.Definition().damage, 80);
    ahead.TakeDamage(100, 0, true);
    // The weakening has taken 120 of the 1000 health, and a hit of 100 now does 116.
    EXPECT_DOUBLE_EQ(ahead.GetCurrentHealth(), 880 - 116);
}

TEST_F(Combat, RageRunsItsCourse)
{
    stats.characterTierLevel = 5;
    // The skill is not learned yet, so the tap must do nothing.
    Tap("skillBar/1");
    EXPECT_EQ(Playing(), PlayerAnimations::Idle);

    Learn(ActiveSkill::BurningSword);
    Learn(ActiveSkill::UnforeseeableRage);
    Tap("skillBar/1");
    // Tapped while the rage is still being cast, so this second skill must not start.
    Tap("skillBar/0");
    EXPECT_FALSE(hub.isSkillActive(ActiveSkill::BurningSword));
    EXPECT_EQ(Text("skillBar/1/timer"), "06:48");
    loop.Run(0.7);
    EXPECT_EQ(Playing(), PlayerAnimations::Idle);
    // Whole minutes are shown, rounded down.
    EXPECT_EQ(Text("skillEffects/1"), "4m");
    EXPECT_EQ(world.hero.body.scale, 1.4f);

    EXPECT_TRUE(RunUntil([this] { return Text("skillEffects/1") == "0s"; }, 310));
    loop.Run(1.1);
    EXPECT_FALSE(IsVisible("skillEffects/1"));
    EXPECT_EQ(world.hero.body.scale, 1.1f);
    // The timer started at 06:48, which is 408 seconds; the waits in this test add up to almost
    // 427 and so outlast it.
    EXPECT_TRUE(RunUntil([this] { return !IsVisible("skillBar/1/timer"); }, 115));
}

TEST_F(Combat, TheHeroWearsHisGearOrHisShownSkin)
{
    const auto worn = [this] { return world.hero.gearEquipper.Worn().Skins(); };
    EXPECT_THAT(worn(), ElementsAre("MELEE 0", "EMPTY", "ARMOR 0", "EMPTY", "SHOULDER 0", "ARM 0", "FEET 0", "HAIR 1",
                                    "EYES 1"));
    // Fills the second place in the list, which was empty before.
    hub.EquipItem(test::OwnedItem(state::ItemType::Shield, 5), 0, std::nullopt);
    EXPECT_EQ(worn()[1], "SHIELD 5");
    // The skin covers the shield without removing it, so hiding the skin brings `SHIELD 5` back.
    hub.EquipItem(test::OwnedItem(state::ItemType::Skin, 1), 0, std::nullopt);
    EXPECT_THAT(worn(), testing::IsSupersetOf({"MELEE 52", "SHIELD 32", "HELMET 35"}));
    hub.SetShowSkinBool();
    EXPECT_EQ(worn()[1], "SHIELD 5");
}

TEST_F(Combat, ALevelFromTheOfflineRewardWaitsForItsPopUp)
{
    // The flag marks the experience as an offline reward: the level is gained, but its
    // announcement is held until `SetIsFromWelcomeBack(false)`, however long that takes.
    hub.AddExp(100, true);
    loop.Run(5);
    EXPECT_FALSE(IsVisible("levelUpText"));
    world.levelUp.SetIsFromWelcomeBack(false);
    loop.Run(2);
    EXPECT_TRUE(IsVisible("levelUpText"));
    loop.Run(1);
    EXPECT_FALSE(IsVisible("levelUpText"));
}
}
