/*
 * Puts items into the first empty slot of their kind and answers questions about empty slots; the
 * slots themselves live in StatsManager.
 */
#include "economy/inventory/PlayerInventory.h"

#include "state/hub/StatsManager.h"

namespace economy
{
bool PlayerInventory::AddNewItem(state::Item item)
{
    for (int slot = 0; slot < state::INVENTORYSTACKSIZE; ++slot)
    {
        if (!isInventorySlotEmpty(slot, item.itemType))
            continue;
        // The number is taken once a slot is found, and the counter moves on before the next copy
        // can ask.
        item.uid = stats.GetUniqueItemID();
        stats.IncreaseUniqueItemID();
        stats.AddItem(std::move(item), slot);
        return true;
    }
    return false;
}

bool PlayerInventory::isInventorySlotEmpty(int slotIndex, state::ItemType type) const
{
    return stats.GetInventoryItemList(type).at(slotIndex).isEmpty;
}

int PlayerInventory::CountEmptySlots(state::ItemType type) const
{
    return static_cast<int>(std::ranges::count_if(stats.GetInventoryItemList(type), &state::InventorySlot::isEmpty));
}
}
