/*
 * Turns an item type or a map tier into the one record member that holds its data, through tables
 * of member pointers. The const and the non-const accessor share a table, so both reach the same
 * member. An index beyond the table makes `at` throw `std::out_of_range`.
 */
#include "state/record/Stats.h"

namespace state
{
namespace
{
// Position is the only link to `ItemType`: entry i here and entry i of `equippedItems` must both
// belong to the type whose `Index` is i.
constexpr std::array inventories{
    &Stats::inventoryMeleeItemsList,    &Stats::inventoryArmorItemsList, &Stats::inventoryShieldItemsList,
    &Stats::inventoryHelmetItemsList,   &Stats::inventoryBootItemsList,  &Stats::inventorySkinItemsList,
    &Stats::inventoryNecklaceItemsList,
};

constexpr std::array equippedItems{
    &Stats::equippedMeleeItem, &Stats::equippedArmorItem, &Stats::equippedShieldItem,   &Stats::equippedHelmetItem,
    &Stats::equippedBootItem,  &Stats::equippedSkinItem,  &Stats::equippedNecklaceItem,
};

constexpr std::array openMaps{&Stats::mapsOpenBools, &Stats::mapsOpenBoolsTier2, &Stats::mapsOpenBoolsTier3};
}

List<InventorySlot>& Stats::Inventory(ItemType type)
{
    return this->*inventories.at(Index(type));
}

const List<InventorySlot>& Stats::Inventory(ItemType type) const
{
    return this->*inventories.at(Index(type));
}

std::optional<Item>& Stats::Equipped(ItemType type)
{
    return this->*equippedItems.at(Index(type));
}

const std::optional<Item>& Stats::Equipped(ItemType type) const
{
    return this->*equippedItems.at(Index(type));
}

List<bool>& Stats::OpenMaps(MapTier tier)
{
    return this->*openMaps.at(Index(tier));
}

const List<bool>& Stats::OpenMaps(MapTier tier) const
{
    return this->*openMaps.at(Index(tier));
}
}
