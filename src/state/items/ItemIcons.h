#pragma once

#include "state/record/Item.h"

#include <string>
#include <string_view>

/// The names of the drawings that stand for items and stones.
namespace state
{
/// `number` is an `itemId`: "gear/sword-3", "gear/skin-1".
std::string GetItemIcon(ItemType type, int number);
std::string GetItemIcon(const Item& item);

/// The icon of what the kind's main bonus raises.
std::string_view GetBonusIcon(ItemType type);

std::string GetStoneIcon(Stone stone);
}
