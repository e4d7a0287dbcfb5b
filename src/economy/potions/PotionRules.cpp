/*
 * Holds the upgrade price formula and a table with each potion's name, statistic and stone. Both
 * prices start from a constant and add a rate for every level above the first, the rate being
 * chosen by the current level.
 */
#include "economy/potions/PotionRules.h"

namespace economy
{
namespace
{
constexpr double POTIONUPGRADEGEMCONSTANTPRICE = 500;
constexpr int POTIONUPGRADESTONECONSTANTPRICE = 5;

/// What each level above the first adds to the price. The steeper rates apply to the earlier levels too.
struct Rate
{
    double gems;
    double stones;
};

Rate GetRate(int potionLevel)
{
    if (potionLevel <= 20)
        return {100, 2};
    if (potionLevel <= 30)
        return {120, 3};
    return {160, 5};
}

struct Kind
{
    const char* name;
    const char* description;
    state::Stone stone;
};

// Rows stand in the order of the potions' indices. A new potion needs its own row: with one too
// few the array still compiles, but its last names are null.
constexpr std::array<Kind, state::allPotions.size()> kinds{{
    {"Damage Potion", "damage", state::Stone::Red},
    {"Armor Potion", "armor", state::Stone::Blue},
    {"Attack Speed Potion", "attack speed", state::Stone::Yellow},
    {"Move Speed Potion", "movement speed", state::Stone::Purple},
    {"Exp Potion", "exp", state::Stone::Green},
}};
}

double GetPotionUpgradeGemPrice(int potionLevel)
{
    // Level 20 costs 500 + 100 * 19 = 2,400, and level 21 costs 500 + 120 * 20 = 2,900.
    return POTIONUPGRADEGEMCONSTANTPRICE + GetRate(potionLevel).gems * (potionLevel - 1.0);
}

int GetPotionUpgradeStonePrice(int potionLevel)
{
    // Calculated as a double and converted at the end, so the product cannot overflow an int.
    // Level 21 costs 5 + 3 * 20 = 65 stones.
    return engine::SaturatingInt(POTIONUPGRADESTONECONSTANTPRICE + GetRate(potionLevel).stones * (potionLevel - 1.0));
}

state::Stone GetPotionStone(state::PotionId id)
{
    return kinds.at(engine::Index(id)).stone;
}

std::string GetPotionName(state::PotionId id)
{
    return kinds.at(engine::Index(id)).name;
}

std::string GetPotionDescription(state::PotionId id)
{
    return kinds.at(engine::Index(id)).description;
}

std::string GetPotionIcon(state::PotionId id)
{
    return "icons/potion-" + std::to_string(engine::Index(id));
}
}
