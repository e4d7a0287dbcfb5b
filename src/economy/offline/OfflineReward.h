#pragma once

#include "state/record/Ids.h"

#include <span>

namespace engine
{
class Random;
}

namespace state
{
class StatsManager;
}

namespace world
{
struct EnemyDefinition;
}

namespace economy
{
/// The stones that an enemy may drop, in the order in which they are drawn.
inline constexpr std::array offlineStones{state::Stone::GearNut, state::Stone::SoulPiece, state::Stone::Oyster};

/// What the hero would have earned by hunting on his own while the game was closed.
struct OfflineReward
{
    int enemiesSlayed = 0;
    double coinsEarned = 0;
    double expEarned = 0;
    std::array<int, offlineStones.size()> stonesDropped{};
};

/// The seconds that one kill takes.
float GetOfflineFarmDivider(const state::StatsManager& stats);

/// The last of the enemies that the hero slays in one blow, or else the first. There must be at least one.
const world::EnemyDefinition& GetChosenEnemy(std::span<const world::EnemyDefinition> enemies, double damage);

OfflineReward HuntOffline(double seconds, const world::EnemyDefinition& enemy, const state::StatsManager& stats,
                          engine::Random& random);
}
