#pragma once

#include "state/record/Constants.h"
#include "state/record/Ids.h"
#include "world/enemies/EnemyDefinition.h"

namespace world
{
/// A farm map has six groups of enemies and then its boss, each in a slot of its own.
inline constexpr int groupsPerMap = 6;
inline constexpr int slotsPerMap = groupsPerMap + 1;

/// `mapIndex` counts from 1 within its tier.
constexpr int FirstSlot(int mapIndex)
{
    return slotsPerMap * (mapIndex - 1);
}

constexpr int BossSlot(int mapIndex)
{
    return FirstSlot(mapIndex) + groupsPerMap;
}

constexpr int BossId(state::MapTier tier, int mapIndex)
{
    return tier == state::MapTier::One ? BossSlot(mapIndex) : 100 * (static_cast<int>(tier) + 1) + mapIndex;
}

/// Every enemy of the game, from `content/enemies`.
struct EnemyCatalogue
{
    /// Throws `engine::ContentError`.
    static EnemyCatalogue Load(const engine::Content& content);

    const EnemyDefinition& Farm(state::MapTier tier, int slot) const { return farm.at(engine::Index(tier)).at(slot); }

    /// A tier's ordinary enemies, from the weakest to the strongest.
    std::vector<EnemyDefinition> GetEnemiesList(state::MapTier tier = state::MapTier::One) const;
    std::vector<EnemyDefinition> GetBosses(state::MapTier tier) const;

    /// By tier and slot, from the weakest map to the strongest.
    std::array<std::vector<EnemyDefinition>, state::allMapTiers.size()> farm;
    std::vector<EnemyDefinition> dungeonEnemies;
    std::vector<EnemyDefinition> dungeonBosses;
    EnemyDefinition soloGlobalBoss;
    std::vector<EnemyDefinition> infiniteRunEnemies;
    std::vector<EnemyDefinition> infiniteRunBosses;
};
}
