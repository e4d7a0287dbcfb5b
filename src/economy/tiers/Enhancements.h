#pragma once

#include "shell/rewards/RewardTypes.h"

namespace economy
{
/// A kind of charge that a pearl buys. Each hit spends one, and is five times as strong in that respect.
struct Enhancement
{
    state::EnhancementType type;
    shell::RewardTypes reward;
    const char* name;
    const char* description;
};

inline constexpr std::array<Enhancement, 2> enhancements{{
    {state::EnhancementType::damage, shell::RewardTypes::damageenhancement, "Damage",
     "<color=green>5x damage</color> for one attack per pearl."},
    {state::EnhancementType::armorpen, shell::RewardTypes::armorpenenhancement, "Armor Penetration",
     "<color=green>5x armor penetration</color> for one attack per pearl."},
}};
}
