/*
 * Moves items between inventory slots and the equipped places, merges them and announces the
 * result. Whole slots are replaced through SetSlot, which ignores an unknown type. DragItem and
 * EquipItem are built from the smaller operations, so one call can raise onInventoryUpdated
 * several times, and listeners may see the steps in between.
 */
#include "state/hub/StatsManager.h"

#include "state/hub/Amounts.h"

namespace state
{
namespace
{
// Widened from float, so it carries the float's rounding into the saved sum. Fifty merges add
// about 0.5, which Damage turns into a factor of 1.5.
constexpr auto damageBonusPerMerge = static_cast<double>(0.01f);

InventorySlot& SlotAt(Stats& stats, ItemType type, int index)
{
    // A negative index becomes a huge one in the cast, so `at` rejects it like an index past the
    // end.
    return stats.Inventory(type).at(static_cast<std::size_t>(index));
}
}

const std::vector<InventorySlot>& StatsManager::GetInventoryItemList(ItemType type) const
{
    static const List<InventorySlot> none;
    return IsKnown(type) ? stats.Inventory(type) : none;
}

const std::optional<Item>& StatsManager::GetEquippedItem(ItemType type) const
{
    // Static, so that the reference returned for an unknown type stays valid.
    static const std::optional<Item> none;
    return IsKnown(type) ? stats.Equipped(type) : none;
}

int StatsManager::GetEquippedItemId(ItemType type) const
{
    const std::optional<Item>& item = GetEquippedItem(type);
    return item ? item->itemId : 0;
}

void StatsManager::AddItem(Item item, int index)
{
    // Read first, because the next line moves the item away.
    const ItemType type = item.itemType;
    SetSlot(type, index, InventorySlot::Holding(std::move(item)));
}

void StatsManager::RemoveItem(const Item& item, int index)
{
    SetSlot(item.itemType, index, InventorySlot::Empty());
}

void StatsManager::SetSlot(ItemType type, int index, InventorySlot slot)
{
    if (IsKnown(type))
    {
        SlotAt(stats, type, index) = std::move(slot);
        onInventoryUpdated.Raise(type);
    }
}

void StatsManager::MergeItem(const Item& item, int index)
{
    const ItemType type = item.itemType;
    if (!IsKnown(type))
    {
        return;
    }
    // The level goes up on the item in the slot; the argument only supplies the type. An empty
    // slot makes `value` throw before anything changes or is announced.
    Add(SlotAt(stats, type, index).item.value().itemLevel, 1);
    onInventoryUpdated.Raise(type);
    onItemMerged.Raise(type, index);
    IncreaseQuestCount(CampaignQuest::MergeItems, 1);
    if (type != ItemType::Necklace)
    {
        onMergeCounted.Raise(type);
    }
    SetItemMergeDamageBonus(damageBonusPerMerge);
}

void StatsManager::DragItem(const Item& itemToBeDragged, int firstIndex, int secondIndex)
{
    const ItemType type = itemToBeDragged.itemType;
    if (!IsKnown(type))
    {
        return;
    }
    const std::optional<Item>& target = SlotAt(stats, type, secondIndex).item;
    if (!target)
    {
        AddItem(itemToBeDragged, secondIndex);
    }
    else if (CanMerge(*target, itemToBeDragged))
    {
        MergeItem(*target, secondIndex);
    }
    else
    {
        // Two items that cannot merge both stay where they are, and no event is raised.
        return;
    }
    // Cleared last, because `itemToBeDragged` may refer to the item in this very slot and is still
    // read above.
    SetSlot(type, firstIndex, InventorySlot::Empty());
    onItemMergedorDragged.Raise(false);
}

void StatsManager::EquipItem(Item item, int index, std::optional<Item> itemToBeUnequipped)
{
    const ItemType type = item.itemType;
    if (!IsKnown(type))
    {
        return;
    }
    if (type == ItemType::Skin)
    {
        item.showSkin = true;
    }
    stats.Equipped(type) = std::move(item);
    // The slot must be emptied before the old item goes into it; the other way round would wipe
    // that item. The old item survives only if the caller passed it in, as the equipped place has
    // already been overwritten.
    SetSlot(type, index, InventorySlot::Empty());
    if (itemToBeUnequipped)
    {
        AddItem(std::move(*itemToBeUnequipped), index);
    }
    AnnounceEquipment(type);
}

void StatsManager::UnEquipItem(const Item& item)
{
    const ItemType type = item.itemType;
    if (IsKnown(type))
    {
        // The item is not put back into a slot here.
        stats.Equipped(type).reset();
        AnnounceEquipment(type);
    }
}

void StatsManager::AnnounceEquipment(ItemType type)
{
    onInventoryUpdated.Raise(type);
    onItemEquipped.Raise();
    onStatUpdated.Raise();
}

void StatsManager::SetShowSkinBool()
{
    if (std::optional<Item>& skin = stats.equippedSkinItem)
    {
        skin->showSkin = !skin->showSkin;
        onInventoryUpdated.Raise(ItemType::Skin);
        onItemEquipped.Raise();
    }
}

void StatsManager::IncreaseUniqueItemID()
{
    Add(stats.uniqueItemIdCounter, 1);
}

void StatsManager::SetItemMergeDamageBonus(double amount)
{
    if (stats.itemMergeDamageBonus < ITEMMERGEDAMAGEBONUSMAX)
    {
        Add(stats.itemMergeDamageBonus, amount, "itemMergeDamageBonus");
    }
}
}
