/*
 * Holds the name and description of the stone counters in one table and looks them up by the
 * stone's index.
 */
#include "economy/inventory/Stones.h"

namespace economy
{
namespace
{
// The position in the table is the stone's index, so the rows must keep the order of the enum:
// index 0 is the red stone, index 9 the tier 1 chest. A stone added in the middle of the enum
// needs its row at the same place, or the texts after it shift. A row missing at the end compiles
// and leaves empty texts.
constexpr std::array<StoneTexts, state::allStones.size()> stoneTexts{{
    {"Red Stone", "The red stone is used for upgrading the red potion."},
    {"Blue Stone", "The blue stone is used for upgrading the blue potion."},
    {"Yellow Stone", "The yellow stone is used for upgrading the yellow potion."},
    {"Purple Stone", "The purple stone is used for upgrading the purple potion."},
    {"Green Stone", "The green stone is used for upgrading the green potion."},
    {"Egg", "Eggs are used for upgrading pets."},
    {"Bronze Key", "Bronze key is used to enter basic dungeon."},
    {"Silver Key", "Silver key is used to enter hard dungeon."},
    {"Gold Key", "Gold key is used to enter extreme dungeon."},
    {"Chest (Tier 1)", "A chest contains one star market items. (Does not contain necklaces and skins!)"},
    {"Chest (Tier 2)", "A chest contains two stars market items.(Does not contain necklaces and skins!)"},
    {"Chest (Tier 3)", "A chest contains three stars market items.(Does not contain necklaces and skins!)"},
    {"Gear Nut", "The gear nut is a precious item that can be exchanged for a gear."},
    {"Soul Piece", "The soul piece is a precious item that can be exchanged for a soul."},
    {"Oyster", "The oyster is a precious item that can be exchanged for a pearl."},
    {"Gear", "The gear is used for crafting."},
    {"Soul", "The soul is used for soul upgrades."},
    {"Pearl", "The blacksmith needs this precious item."},
    {"The Path Chest", "Contains 150 gems, coins(3 hours worth of book income), 5 eggs and 5 potion stones."},
}};
}

StoneTexts GetStoneNameandDescription(state::Stone stone)
{
    // An index past the table gives empty texts, where at() alone would throw. The views point to
    // string literals and stay valid for the whole run.
    return engine::Index(stone) < stoneTexts.size() ? stoneTexts.at(engine::Index(stone)) : StoneTexts{};
}

}
