#pragma once

#include "state/record/Ids.h"

#include <string>

/// What potions cost, and what belongs to each.
namespace economy
{
inline constexpr double POTIONPRICE = 500;
inline constexpr double ALLPOTIONSPRICE = 2000;
inline constexpr float potionSeconds = 1800;

/// The costs of leaving a level.
double GetPotionUpgradeGemPrice(int potionLevel);
int GetPotionUpgradeStonePrice(int potionLevel);

/// The stone of the potion's colour, with which it is upgraded.
state::Stone GetPotionStone(state::PotionId id);

std::string GetPotionName(state::PotionId id);
/// The statistic that it raises.
std::string GetPotionDescription(state::PotionId id);
std::string GetPotionIcon(state::PotionId id);
}
