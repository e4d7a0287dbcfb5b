#pragma once

#include "state/record/Item.h"

namespace state
{
class ItemDatabase;
class StatsManager;
}

namespace pacing
{
class Hands;

/// Spends coins at the town's main building or at a checkpoint: on books, on the best line of gear that it can keep
/// buying and merging, and on the cheapest gear for the damage that every merge adds.
class Shopper
{
public:
    Shopper(Hands& hands, const state::StatsManager& stats, const state::ItemDatabase& catalogue);

    /// Leaves `savings` untouched.
    void Shop(double savings);

private:
    void ReadBooks(double budget);
    void OpenChests();
    void BuyGear(double budget);
    void Buy(const state::Item& item, double budget);
    void TidyInventory();
    void Merge(state::ItemType type);
    void WearBest(state::ItemType type);
    void SellLeftovers(state::ItemType type);

    /// The number of the dearest item of that kind that the hero owns, or 0.
    int LineOf(state::ItemType type) const;
    int FreeSlots(state::ItemType type) const;

    Hands& hands;
    const state::StatsManager& stats;
    const state::ItemDatabase& catalogue;
};
}
