#pragma once

#include "state/hub/StatsManager.h"

#include <array>
#include <vector>

namespace state
{
/// The catalogue in two copies, the market's and the chests', each at the level that its building upgrade has reached.
///
/// Build it after the record is adopted and before anything else listens to `onBuildingUpgradeUpdated`, so that the
/// other listeners find it rescaled. References to its items hold for as long as it lives.
class ItemDatabase
{
public:
    explicit ItemDatabase(StatsManager& hub);
    ~ItemDatabase();
    ItemDatabase(const ItemDatabase&) = delete;
    ItemDatabase& operator=(const ItemDatabase&) = delete;

    /// In `itemId` order; empty for a kind that does not exist.
    const std::vector<Item>& GetItems(ItemType type) const;
    const std::vector<Item>& GetItemsChest(ItemType type) const;

    /// A copy with the next unique number. The counter is not advanced.
    Item CopyItem(const Item& item) const;

    void ModifyItems();
    void ModifyChestItems();

private:
    using Shelves = std::array<std::vector<Item>, allItemTypes.size()>;

    void Rescale(Shelves& shelves, BuildingUpgrade upgrade) const;

    StatsManager& hub;
    Shelves market;
    Shelves chest;
    engine::Event<>::Id subscription;
};
}
