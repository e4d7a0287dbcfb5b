#pragma once

#include "economy/inventory/ItemCell.h"
#include "engine/core/Owner.h"

namespace shell
{
struct Context;
}

namespace state
{
class StatsManager;
}

namespace economy
{
/// The slots of one inventory at a time. An item dragged onto an empty slot moves there, and onto its twin merges; the
/// cell of a merged item pulses.
class InventoryGrid
{
public:
    InventoryGrid(const shell::Context& context, shell::Widget& parent);

    /// Without a kind the grid is hidden.
    void ShowKind(std::optional<state::ItemType> type);

    /// Marks one slot, or none.
    void Highlight(std::optional<int> slotNumber);

    engine::Event<state::Item, int> onItemTapped;

private:
    void UpdateInventory(state::ItemType type);
    void OnTap(int slotNumber);
    void OnDrop(const shell::Widget* dragged, int slotNumber);
    void InstantiateParticleOnMerge(state::ItemType type, int slotNumber);
    const std::optional<state::Item>& GetItem(int slotNumber) const;

    state::StatsManager& stats;
    state::ItemType kind = state::ItemType::Melee;
    shell::Rows<ItemCell> cells;
    engine::Owner owner;
};
}
