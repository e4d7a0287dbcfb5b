/*
 * Estimates fights with averages instead of playing them out. Fighter::Of condenses the hero's
 * stats into a few numbers for a given effort, and Forecast::Of sets these against an enemy to get
 * the length of the fight and the share of health it costs. A risk of 1 or more means that he
 * would not survive.
 */
#include "pacing/Forecast.h"

#include "state/hub/HeroFormulas.h"
#include "world/enemies/EnemyDefinition.h"

#include <cmath>

namespace pacing
{
namespace
{
using state::ActiveSkill;
using state::BonusKey;
namespace formulas = state::formulas;

// A blow's wind-up comes on top of the pause after it, for the hero and his enemies alike.
constexpr double heroWindUpFactor = 1.3;
constexpr double enemyWindUpSeconds = 0.3;
constexpr double secondsPerStrike = 2.3;
constexpr double armoredShare = 0.6;
constexpr double badDayDeviations = 2;
}

Fighter Fighter::Of(state::Stats record, const state::Surroundings& around, Effort effort)
{
    // `record` is a copy, so skills can be switched on or off here without touching the game.
    for (state::Skill& skill : record.activeSkillsList)
        skill.currentActiveTime = effort == Effort::AllOut ? skill.maxActiveTime : 0;
    const auto bonus = [&](ActiveSkill skill, BonusKey key)
    { return effort == Effort::Idle ? 0 : formulas::SkillBonus(record, skill, key); };
    // A chance of 0.2 and critical damage of 2 give 1 + 0.2 * 1 = 1.2.
    const double critFactor = 1 + formulas::CritChance(record) * (formulas::CritDamageBonus(record) - 1);

    return {.health = formulas::MaxHealth(record).value,
            .armor = formulas::Armor(record, around).value,
            .armorPen = formulas::ArmorPen(record).value,
            .blow = formulas::Damage(record, around).value * critFactor,
            .blowsPerSecond = formulas::AttackSpeed(record, around).value / heroWindUpFactor,
            .strikeFactor = bonus(ActiveSkill::PhantomStrike, BonusKey::SkillDamage),
            .enemyHealthLeft = (1 - bonus(ActiveSkill::DebuffThem, BonusKey::EnemyHealth)) /
                               (1 + bonus(ActiveSkill::DebuffThem, BonusKey::EnemyDefence)),
            .enemyDamageLeft = 1 - bonus(ActiveSkill::DebuffThem, BonusKey::EnemyDamage)};
}

Forecast Forecast::Of(const Fighter& hero, const world::EnemyDefinition& enemy, int count)
{
    const double landing = hero.blowsPerSecond * (1 - enemy.absorbChance / 100);
    const double damagePerSecond = hero.blow * (landing + hero.strikeFactor / secondsPerStrike);
    const double unarmored = enemy.maxHealth * hero.enemyHealthLeft / damagePerSecond;
    double armored = enemy.enemyMaxArmor > 0 ? unarmored / armoredShare : 0;
    if (hero.armorPen > 0)
        armored = std::min(armored, enemy.enemyMaxArmor / (hero.armorPen * landing));
    // Armour lets through 0.6 of the damage. If 30 seconds would do without it and it breaks after
    // 10, those 10 do the work of 6, so the fight takes 30 + 10 * 0.4 = 34.
    const double seconds = unarmored + armored * (1 - armoredShare);

    // The added 1 is the blow that lands at the very start.
    const double hits = count * (1 + seconds / (1 / enemy.attackSpeed + enemyWindUpSeconds));
    const double usualCrits = hits * enemy.critChance / 100;
    // Of 100 hits at 4% the usual 4 become 4 + 2 * 2 = 8 on a bad day, but never more than the
    // hits themselves.
    const double crits = std::min(hits, usualCrits + badDayDeviations * std::sqrt(usualCrits));
    const auto hurt = [&](double factor)
    { return std::max(factor * enemy.damage * hero.enemyDamageLeft - hero.armor, 0.0); };
    return {count * seconds, ((hits - crits) * hurt(1) + crits * hurt(2)) / hero.health};
}
}
