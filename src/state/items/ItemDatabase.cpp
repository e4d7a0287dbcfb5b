/*
 * Holds two copies of the base catalogue and keeps their levels and prices in line with the Market
 * and Chest upgrades. The constructor fills both, rescales them once and subscribes that same step
 * to the hub's building event. The getters hand out references to the live shelves, so readers see
 * new prices after a rescale.
 */
#include "state/items/ItemDatabase.h"

#include "engine/core/Math.h"
#include "state/record/Catalogue.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace state
{
ItemDatabase::ItemDatabase(StatsManager& hub) : hub(hub)
{
    for (const ItemType type : allItemTypes)
    {
        market[Index(type)] = BaseItems(type);
        for (const Item& item : BaseItems(type))
        {
            chest[Index(type)].push_back(CopyItem(item));
        }
    }
    const auto rescale = [this]
    {
        ModifyItems();
        ModifyChestItems();
    };
    rescale();
    subscription = hub.onBuildingUpgradeUpdated.Subscribe(rescale);
}

ItemDatabase::~ItemDatabase()
{
    // The subscribed lambda captures `this`, so it must not outlive the object.
    hub.onBuildingUpgradeUpdated.Unsubscribe(subscription);
}

const std::vector<Item>& ItemDatabase::GetItems(ItemType type) const
{
    // An unknown kind must not reach the array index; `BaseItems` answers it with an empty list.
    return IsKnown(type) ? market[Index(type)] : BaseItems(type);
}

const std::vector<Item>& ItemDatabase::GetItemsChest(ItemType type) const
{
    return IsKnown(type) ? chest[Index(type)] : BaseItems(type);
}

Item ItemDatabase::CopyItem(const Item& item) const
{
    Item copy = item;
    copy.uid = hub.GetUniqueItemID();
    return copy;
}

void ItemDatabase::ModifyItems()
{
    Rescale(market, BuildingUpgrade::Market);
}

void ItemDatabase::ModifyChestItems()
{
    Rescale(chest, BuildingUpgrade::Chest);
}

void ItemDatabase::Rescale(Shelves& shelves, BuildingUpgrade upgrade) const
{
    // These items end up in the record, so even an absurd bonus must leave them a valid level and a finite price.
    const int doublings = std::max(engine::SaturatingInt(hub.GetBuildingStoneUpgradeBonus(upgrade)), 0);
    for (const ItemType type : allItemTypes)
    {
        if (type == ItemType::Skin)
        {
            // Skins keep the catalogue's level 1 and price whatever the upgrades.
            continue;
        }
        for (Item& item : shelves[Index(type)])
        {
            item.itemLevel = engine::SaturatingAdd(doublings, 1);
            // Starting from the base price keeps repeated rescaling from compounding: 600 with 3
            // doublings is 4,800, at level 4. `std::ldexp` can overflow to infinity, which the
            // minimum turns into the largest finite double.
            item.itemPrice = std::min(std::ldexp(item.itemBasePrice, doublings), std::numeric_limits<double>::max());
        }
    }
}
}
