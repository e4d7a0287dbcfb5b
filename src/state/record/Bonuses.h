#pragma once

#include "state/record/Ids.h"
#include "state/record/Nullable.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace state
{
/// What a bonus of a skill, a pet or a skin raises. Skins call their damage bonus `Damage`, the others `AttackDamage`.
enum class BonusKey
{
    AttackDamage,
    AttackSpeed,
    CritChance,
    MoveSpeed,
    Armor,
    EnemyDamage,
    EnemyHealth,
    EnemyDefence,
    SkillDamage,
    Coin,
    Exp,
    Damage,
    PvpDamage,
    Health,
    ArmorPen,
};

inline constexpr std::array<std::string_view, Index(BonusKey::ArmorPen) + 1> bonusKeyNames{
    "attack damage", "attack speed", "crit chance",   "move speed",   "armor",
    "enemy damage",  "enemy health", "enemy defence", "skill damage", "coin",
    "exp",           "damage",       "pvp damage",    "health",       "armor pen",
};

/// The text under which the bonus is stored and shown.
constexpr std::string_view Name(BonusKey key)
{
    return bonusKeyNames[Index(key)];
}

using Bonuses = Dictionary<double>;

inline std::optional<double> FindBonus(const Bonuses& bonuses, BonusKey key)
{
    const double* bonus = bonuses.Find(Name(key));
    return bonus != nullptr ? std::optional(*bonus) : std::nullopt;
}
}
