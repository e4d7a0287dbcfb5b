/*
 * Shows the inventory list of one kind in a fixed set of cells and turns taps and drops on them
 * into events and item moves. Changes come back through onInventoryUpdated, which redraws the
 * cells, so OnDrop draws nothing itself.
 */
#include "economy/inventory/InventoryGrid.h"

#include "shell/Context.h"

namespace economy
{
using state::ItemType;

InventoryGrid::InventoryGrid(const shell::Context& context, shell::Widget& parent)
    : stats(context.stats), cells(parent, "inventorySlots"), owner(context.loop)
{
    cells.Resize(state::INVENTORYSTACKSIZE);
    for (int i = 0; i < cells.Count(); ++i)
    {
        cells[i].OnTap([this, i] { OnTap(i); });
        owner.Listen(cells[i].onDropped, [this, i](const shell::Widget* dragged) { OnDrop(dragged, i); });
    }
    UpdateInventory(kind);
    owner.Listen(stats.onInventoryUpdated, [this](ItemType type) { UpdateInventory(type); });
    owner.Listen(stats.onItemMerged, [this](ItemType type, int slot) { InstantiateParticleOnMerge(type, slot); });
}

void InventoryGrid::ShowKind(std::optional<ItemType> type)
{
    cells.Show(type.has_value());
    // Without a type the last kind is kept, so there is always a valid list to read.
    kind = type.value_or(kind);
    UpdateInventory(kind);
}

void InventoryGrid::Highlight(std::optional<int> slotNumber)
{
    for (int i = 0; i < cells.Count(); ++i)
        cells[i].SetSelected(i == slotNumber);
}

void InventoryGrid::UpdateInventory(ItemType type)
{
    // Changes to other kinds can be ignored because ShowKind redraws when it switches.
    if (type != kind)
        return;
    for (int i = 0; i < cells.Count(); ++i)
        cells[i].Draw(kind, GetItem(i));
    // The marked slot may now hold something else, so a redraw drops the mark.
    Highlight(std::nullopt);
}

void InventoryGrid::OnTap(int slotNumber)
{
    if (const auto& item = GetItem(slotNumber))
        onItemTapped.Raise(*item, slotNumber);
}

void InventoryGrid::OnDrop(const shell::Widget* dragged, int slotNumber)
{
    // The drop names only a widget, so the source slot is found by comparing addresses. A widget
    // from outside this grid matches no cell and is ignored.
    for (int source = 0; source < cells.Count(); ++source)
        if (const auto& item = GetItem(source); item && dragged == &cells[source])
            stats.DragItem(*item, source, slotNumber);
}

void InventoryGrid::InstantiateParticleOnMerge(ItemType type, int slotNumber)
{
    // For another kind, the slot number would point at an unrelated item here.
    if (type == kind)
        cells[slotNumber].Pulse();
}

const std::optional<state::Item>& InventoryGrid::GetItem(int slotNumber) const
{
    return stats.GetInventoryItemList(kind).at(slotNumber).item;
}
}
