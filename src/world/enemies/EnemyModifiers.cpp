/*
 * Turns a catalogue entry into the enemy this player meets, by multiplying its health, its armour
 * and, in an infinite run, its damage. `WithModifiers` works on its own copy, so the catalogue is
 * not weakened a little more at each spawn.
 */
#include "world/enemies/EnemyModifiers.h"

#include "state/hub/StatsManager.h"

namespace world
{
using state::BuildingUpgrade;
using state::SoulId;

int CountBonusTiers(const state::StatsManager& stats)
{
    // Tier 2 or lower is clamped to 2 and counts 0; tier 5 counts 3.
    return std::clamp(stats.GetCharacterTierLevel(), firstBonusTier - 1, state::maxCharacterTier) - firstBonusTier + 1;
}

float GetArmorDecreaseModifierBonus(const state::StatsManager& stats, SoulId soul)
{
    const state::Soul* owned = stats.GetSoul(soul);
    return owned != nullptr ? 1 - static_cast<float>(owned->initialBonus1) : 1;
}

float GetHpDecreaseModifierBonus(const state::StatsManager& stats, SoulId soul)
{
    constexpr float decreasePerTier = 0.05f;
    // Soul and tiers are subtracted from one factor, not multiplied: a soul bonus of 0.1 and three
    // tiers leave 0.75.
    float modifier = GetArmorDecreaseModifierBonus(stats, soul);
    for (int tiers = CountBonusTiers(stats); tiers > 0; --tiers)
        modifier -= decreasePerTier;
    return modifier;
}

EnemyDefinition WithModifiers(EnemyDefinition enemy, const state::StatsManager& stats,
                              float healthMultiplierForInfiniteRun)
{
    if (enemy.isDungeonBoss)
    {
        for (const BuildingUpgrade upgrade : {BuildingUpgrade::Chest, BuildingUpgrade::DungeonChest})
        {
            const int doublings = engine::SaturatingInt(stats.GetBuildingStoneUpgradeBonus(upgrade));
            // Each point doubles the health, so 3 means 8 times as much; a negative bonus counts
            // as none.
            enemy.maxHealth = std::ldexp(enemy.maxHealth, std::max(doublings, 0));
        }
        enemy.maxHealth *= GetHpDecreaseModifierBonus(stats, SoulId::EasyDungeon);
    }
    else
    {
        enemy.maxHealth *= GetHpDecreaseModifierBonus(stats, enemy.isBoss ? SoulId::EasyBoss : SoulId::EasyEnemy);
        enemy.enemyMaxArmor *=
            GetArmorDecreaseModifierBonus(stats, enemy.isBoss ? SoulId::BreakTheTitan : SoulId::ShatterArmor);
    }
    if (enemy.isInfiniteRunEnemy)
    {
        enemy.maxHealth *= healthMultiplierForInfiniteRun;
        enemy.damage *= healthMultiplierForInfiniteRun;
    }
    return enemy;
}
}
