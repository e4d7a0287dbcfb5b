#pragma once

#include "state/record/Item.h"

namespace state
{
class StatsManager;
}

namespace economy
{
/// The one way into the player's inventories.
class PlayerInventory
{
public:
    explicit PlayerInventory(state::StatsManager& stats) : stats(stats) {}

    /// Puts a copy with a unique number of its own into the first empty slot of its kind. With no slot empty it changes
    /// nothing and returns false.
    bool AddNewItem(state::Item item);

    bool isInventorySlotEmpty(int slotIndex, state::ItemType type) const;
    int CountEmptySlots(state::ItemType type) const;

private:
    state::StatsManager& stats;
};
}
