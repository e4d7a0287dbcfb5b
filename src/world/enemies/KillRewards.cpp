/*
 * Works out what a kill is worth. `Pay` credits part of it at once and returns the rest as steps,
 * whose `pay` and `show` functions the caller runs later and in order. Run enemies leave early
 * with pieces only, dungeon bosses get a random set, and the others get coins, exp and perhaps
 * stones, with extra steps for a map boss. The steps copy their amounts, so they do not need the
 * enemy any more, but they hold `this` and must not outlive this object.
 */
#include "world/enemies/KillRewards.h"

#include "world/enemies/EnemyCatalogue.h"
#include "world/enemies/EnemyModifiers.h"
#include "world/hero/PlayerAutoFarm.h"

namespace world
{
namespace
{
using state::CampaignQuest;
using state::DailyQuest;
using state::Stone;

constexpr float beat = 0.2f;
constexpr float longBeat = 0.5f;
constexpr int piggyBankGemsPerKill = 2;
constexpr int runEnemyPieces = 100;
constexpr int runBossPieces = 600;
constexpr double factorPerBonusTier = 4;

// Depends on the pop-ups standing in the enum without gaps, in the order of the potion stones or
// the dungeons: `chest1` plus 2 is the third chest.
DropObjects After(DropObjects first, int places)
{
    return static_cast<DropObjects>(static_cast<int>(first) + places);
}
}

KillRewards::KillRewards(shell::Context& context, PlayerAutoFarm& playerAutoFarm)
    : context(context), stats(context.stats), playerAutoFarm(playerAutoFarm)
{
}

std::vector<RewardStep> KillRewards::Pay(const EnemyDefinition& enemy, engine::Vec2 position)
{
    // Returns before the counters, so these kills add nothing to quests, rank points or skill
    // cooldowns. The one step neither pays nor shows; it only carries a delay.
    if (enemy.isInfiniteRunEnemy)
    {
        onInfiniteRunEnemySlayed.Raise(enemy.isInfiniteRunBoss ? runBossPieces : runEnemyPieces);
        context.sound.PlayInfiniteRunEnemySlayedSound();
        return {{.delay = longBeat}};
    }

    stats.IncreaseQuestCount(CampaignQuest::SlayEnemies, 1);
    stats.IncreaseDailyQuestCount(DailyQuest::SlayEnemies, 1);
    const double coins =
        WithKillFactors(enemy.coinReward, state::MapBonus::Coin,
                        stats.GetAllSkinBonusesAggregatedByKey(state::BonusKey::Coin), stats.GetCoinBonusFromBoost());
    // Exp has no boost: the 0 makes that factor 1.
    const double exp = WithKillFactors(enemy.expReward, state::MapBonus::Exp,
                                       stats.GetAllSkinBonusesAggregatedByKey(state::BonusKey::Exp), 0);
    onEnemySlayed.Raise(coins, exp);
    stats.SetTotalEnemiesSlayed(1);
    stats.SetCurrentLeaderboardRankPoints(enemy.rankPoints);
    onRankPointsAdded.Raise();
    stats.DecreaseSkillCooldownOnEnemySlain();
    // Leaves before the stones are rolled and the coins credited, as the dungeon's own set takes
    // their place.
    if (enemy.isDungeonBoss)
        return DungeonBossSteps(enemy.dungeonNumber, position);

    const std::vector<DropObjects> stones = RollStones();
    stats.SetCoin(coins);
    stats.AddExp(exp, false);
    stats.AddPiggyBankGem(piggyBankGemsPerKill);

    // These steps have no `pay`, because the amounts are credited already. Giving them one would
    // pay twice.
    std::vector<RewardStep> steps{{.delay = beat, .show = PopUp(position, DropObjects::coin, coins)},
                                  {.delay = beat, .show = PopUp(position, DropObjects::exp, exp)}};
    for (const DropObjects stone : stones)
        steps.push_back({.delay = beat, .show = PopUp(position, stone, 1)});
    if (enemy.isBoss)
        AddMapBossSteps(steps, enemy, position);
    return steps;
}

double KillRewards::WithKillFactors(double reward, state::MapBonus mapBonus, double skinBonus, float boost) const
{
    // Map bonuses are in percent, skin bonus and boost are fractions. A reward of 100 with a map
    // bonus of 100, a skin bonus of 0.2, no boost and an auto farm bonus of 1 becomes 240; two
    // bonus tiers multiply that by 16, to 3840.
    reward = reward * (1 + stats.GetMapBonuses(mapBonus) / 100) * (1 + skinBonus) * playerAutoFarm.GetAutoFarmBonus() *
             (1 + boost);
    return reward * std::pow(factorPerBonusTier, CountBonusTiers(stats));
}

std::vector<DropObjects> KillRewards::RollStones()
{
    std::vector<DropObjects> dropped;
    // The three rolls are independent, so a kill drops from none to three stones. A stone is
    // credited here at once, and only its pop-up waits for a step.
    const auto roll = [&](float chance, Stone stone, DropObjects popUp)
    {
        if (!context.random.Chance(chance))
            return;
        stats.AddPotionStone(stone, 1);
        onStoneDropped.Raise(stone);
        dropped.push_back(popUp);
    };
    roll(stats.GetBuildingStoneDropChance(), Stone::GearNut, DropObjects::buildingStone);
    roll(stats.GetSoulStoneDropChance(), Stone::SoulPiece, DropObjects::soulStone);
    roll(stats.GetEnhancementStoneDropChance(), Stone::Oyster, DropObjects::enhancementStone);
    return dropped;
}

void KillRewards::AddMapBossSteps(std::vector<RewardStep>& steps, const EnemyDefinition& boss, engine::Vec2 position)
{
    // Runs as a step, after those for coins, exp and stones, so auto farm is not stopped until the
    // caller gets there.
    const auto count = [this]
    {
        stats.SetTotalBossesSlayed(1);
        playerAutoFarm.StopAutoFarmOnMapChange();
        stats.IncreaseQuestCount(CampaignQuest::SlayBosses, 1);
        stats.IncreaseDailyQuestCount(DailyQuest::SlayBosses, 1);
    };
    steps.push_back({.pay = count});
    steps.push_back({beat, [this, gems = boss.gemReward] { stats.SetGem(gems); },
                     PopUp(position, DropObjects::gem, boss.gemReward)});
    // The map opens in `pay` and the event is raised in `show`. A caller that only pays what is
    // left still opens the map, but `onMapBossSlayed` stays silent.
    steps.push_back({0, [this, id = boss.Id] { OpenNextMap(id); }, [this] { onMapBossSlayed.Raise(); }});
}

std::vector<RewardStep> KillRewards::DungeonBossSteps(int dungeonNumber, engine::Vec2 position)
{
    stats.SetTotalBossesSlayed(1);
    onDungeonBossSlayed.Raise();
    playerAutoFarm.StopAutoFarmOnMapChange();
    stats.IncreaseQuestCount(CampaignQuest::SlayBosses, 1);
    stats.IncreaseQuestCount(CampaignQuest::CompleteDungeons, 1);
    stats.IncreaseDailyQuestCount(DailyQuest::SlayBosses, 1);
    stats.IncreaseDailyQuestCount(DailyQuest::CompleteDungeons, 1);

    // Rolled once and copied into the steps, so that what is paid, what pops up and what
    // `onDungeonCompleted` reports agree.
    const DungeonReward set = GetRandomDungeonRewards(dungeonNumber, context.random);
    // Captures by reference, which is fine only because it is called before this method returns;
    // the functions it makes copy the stone and the amount.
    const auto stones = [&](Stone stone, int amount, DropObjects popUp) -> RewardStep {
        return {beat, [this, stone, amount] { stats.AddPotionStone(stone, amount); }, PopUp(position, popUp, amount)};
    };
    return {
        {beat, [this, set] { stats.SetCoin(set.coins); }, PopUp(position, DropObjects::coin, set.coins)},
        {0, [this, set] { stats.AddExp(set.exp, false); }, PopUp(position, DropObjects::exp, set.exp)},
        {beat, [this, set] { stats.SetGem(set.gems); }, PopUp(position, DropObjects::gem, set.gems)},
        stones(Stone::Egg, set.eggs, DropObjects::egg),
        stones(set.potionStone, set.potionStones, After(DropObjects::stone1, static_cast<int>(set.potionStone))),
        stones(set.chest, GetDungeonChestCount(stats), After(DropObjects::chest1, dungeonNumber)),
        {.pay = [this] { stats.AddPiggyBankGem(piggyBankGemsPerKill); }},
        {.delay = longBeat, .show = [this, set] { onDungeonCompleted.Raise(set); }},
    };
}

// Looks for the map whose boss has this id: 202 completes map 2 of the second tier. The loop stops
// before the last map of each tier, so that boss completes nothing here, and an unknown id does
// nothing.
void KillRewards::OpenNextMap(int bossId)
{
    for (const state::MapTier tier : state::allMapTiers)
        for (int mapIndex = 1; mapIndex < state::mapsPerTier; ++mapIndex)
            if (bossId == BossId(tier, mapIndex))
                stats.CompleteMap(tier, mapIndex);
}

// Shows nothing yet; the pop-up and its sound come when the returned function is called.
std::function<void()> KillRewards::PopUp(engine::Vec2 position, DropObjects kind, double amount) const
{
    return [this, position, kind, amount]
    {
        InstantiateDropObjects(context.stage, position, kind, amount);
        context.sound.PlayCoinEarnedSound();
    };
}
}
