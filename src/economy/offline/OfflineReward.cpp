/*
 * Turns time away into a reward in three steps: the divider gives the seconds that a kill takes,
 * one enemy is picked by the hero's damage, and the hunt multiplies that enemy's coins and
 * experience by the kills. Stones are drawn kill by kill. The result is a plain value, and nothing
 * is paid out here.
 */
#include "economy/offline/OfflineReward.h"

#include "state/hub/StatsManager.h"
#include "world/enemies/EnemyDefinition.h"

namespace economy
{
namespace
{
constexpr float OFFLINEFARMTIMEDIVIDER = 15;
}

float GetOfflineFarmDivider(const state::StatsManager& stats)
{
    return OFFLINEFARMTIMEDIVIDER -
           static_cast<float>(stats.GetBuildingStoneUpgradeBonus(state::BuildingUpgrade::OfflineHunt));
}

const world::EnemyDefinition& GetChosenEnemy(std::span<const world::EnemyDefinition> enemies, double damage)
{
    // Going from the back finds the last match first: with healths 10, 50 and 200 and a damage of
    // 60, it passes 200 and returns 50.
    const auto match =
        std::find_if(enemies.rbegin(), enemies.rend(),
                     [damage](const world::EnemyDefinition& enemy) { return enemy.maxHealth <= damage; });
    return match != enemies.rend() ? *match : enemies.front();
}

OfflineReward HuntOffline(double seconds, const world::EnemyDefinition& enemy, const state::StatsManager& stats,
                          engine::Random& random)
{
    // A kill that was only begun pays its share of coins and experience, but drops nothing.
    const double kills = seconds / GetOfflineFarmDivider(stats);
    OfflineReward reward{engine::SaturatingInt(kills), kills * enemy.coinReward, kills * enemy.expReward};

    // Must keep the order of offlineStones, because a position here is also the position in
    // stonesDropped.
    const std::array chances{stats.GetBuildingStoneDropChance(), stats.GetSoulStoneDropChance(),
                             stats.GetEnhancementStoneDropChance()};
    for (int kill = 0; kill < reward.enemiesSlayed; ++kill)
        for (std::size_t kind = 0; kind < chances.size(); ++kind)
            if (random.Chance(chances[kind]))
                ++reward.stonesDropped[kind];
    return reward;
}
}
