#pragma once

#include "state/record/Item.h"

#include <vector>

/// Every item that exists, at level 1 and its base price.
namespace state
{
inline constexpr int maxItemStars = 3;

/// In `itemId` order; empty for a kind that does not exist.
const std::vector<Item>& BaseItems(ItemType type);

/// Null for a kind or a number that does not exist.
const Item* FindBaseItem(ItemType type, int itemId);
}
