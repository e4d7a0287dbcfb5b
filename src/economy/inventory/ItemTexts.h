#pragma once

#include "state/record/Item.h"

#include <string>

/// How the inventory, the market and the chests speak of an item.
namespace economy
{
/// A letter for the rarity and the item's number, "P7", by which a player tells which items merge. A skin has its name.
std::string GetItemOrderString(const state::Item& item);

/// "Sword 7 (Lv.2)".
std::string GetNameAndLevel(const state::Item& item);

/// The drawing that stands for a whole kind, on its tab and in its empty slots.
std::string GetKindIcon(state::ItemType type);
}
