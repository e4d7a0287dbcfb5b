#pragma once

#include "world/hero/PlayerAnimations.h"

#include <string>
#include <vector>

namespace state
{
struct Item;
class StatsManager;
}

namespace world
{
/// The part numbers that dress the hero's skeleton, in the world, in the arena or in a portrait.
struct Gear
{
    /// From the ids of worn items, 0 standing for none.
    static Gear OfItems(int meleeId, int armorId, int shieldId, int helmetId, int bootId);
    static Gear OfSkin(const state::Item& skin);
    /// The player's equipped skin while it is shown, otherwise his equipped items.
    static Gear OfPlayer(const state::StatsManager& stats);

    /// The names of the skeleton's skins, in the order in which they are put on.
    std::vector<std::string> Skins() const;

    int melee = 0;
    /// Also of the shoulders and arms.
    int armor = 0;
    /// One more than its part number, or 0 for none.
    int shield = 0;
    int helmet = 0;
    int feet = 0;
    /// The skin item that all this comes from, or 0.
    int skinId = 0;

    Jobs job = Jobs::Warrior;
    int bow = 0;
    int quiver = 0;
    int staff = 0;
    int duelistOffhand = 0;
    int hair = 1;
    int face = 1;
};
}
