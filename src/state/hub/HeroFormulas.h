#pragma once

#include "state/record/Stats.h"

#include <array>

namespace state
{
/// What the hero's surroundings add to his record. None of it is saved.
struct Surroundings
{
    std::array<float, allMapBonuses.size()> mapBonuses{}; ///< Percentages by `MapBonus`.
    bool inInfiniteRunMap = false;
    bool infiniteRunSpeedBonusActive = false;
    bool infiniteRunDamageBonusActive = false;
    bool isInTier3Map = false;
};

struct Statistic
{
    double value = 0;      ///< What the game uses.
    double multiplier = 1; ///< The product of the percentage bonuses in it, for the statistics panel.
};

/// The hero's numbers as pure functions of a sound record. They run several times a frame, so none allocates. The order
/// and the precision of their arithmetic decide the last digits of scores that players compare: keep both.
namespace formulas
{
Statistic Damage(const Stats& stats, const Surroundings& around);
Statistic PvpDamage(const Stats& stats);
Statistic Armor(const Stats& stats, const Surroundings& around);
Statistic ArmorPen(const Stats& stats);
Statistic AttackSpeed(const Stats& stats, const Surroundings& around);
Statistic MaxHealth(const Stats& stats);
Statistic MoveSpeed(const Stats& stats, const Surroundings& around);
double CritChance(const Stats& stats);
double CritDamageBonus(const Stats& stats);

double ExpBonus(const Stats& stats);
double ExpBonusForStats(const Stats& stats, const Surroundings& around);
double CoinBonusForStats(const Stats& stats, const Surroundings& around);
float CoinBonusFromBoost(const Stats& stats);
float DropChanceFromBoost(const Stats& stats);
float DropChanceFromSoul(const Stats& stats);
float DropChance(const Stats& stats, float storedChance);
float StartMapBonus(const Stats& stats);
float MapBonusCap(const Stats& stats);

bool IsActive(const Stats& stats, ActiveSkill skill);
bool IsActive(const Stats& stats, PotionId potion);
double SkillBonus(const Stats& stats, ActiveSkill skill, BonusKey key);
double PetsBonus(const Stats& stats, BonusKey key);
double EquippedSkinBonus(const Stats& stats, BonusKey key);
double AllSkinsBonus(const Stats& stats, BonusKey key);

/// Null when the player does not own it.
const Soul* FindSoul(const Stats& stats, SoulId id);
}
}
