#pragma once

#include "state/record/Ids.h"
#include "world/enemies/EnemyDefinition.h"

namespace state
{
class StatsManager;
}

/// What the player's souls, character tiers and building upgrades do to his enemies.
namespace world
{
/// Character tiers from this one on each bring a bonus to the fight.
inline constexpr int firstBonusTier = 3;

/// How many of the tiers from `firstBonusTier` on are unlocked.
int CountBonusTiers(const state::StatsManager& stats);

float GetHpDecreaseModifierBonus(const state::StatsManager& stats, state::SoulId soul);
float GetArmorDecreaseModifierBonus(const state::StatsManager& stats, state::SoulId soul);

/// The enemy as this player meets it.
EnemyDefinition WithModifiers(EnemyDefinition enemy, const state::StatsManager& stats,
                              float healthMultiplierForInfiniteRun = 1);
}
