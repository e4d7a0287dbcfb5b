#pragma once

#include "shell/widgets/Window.h"
#include "state/record/Item.h"

namespace shell
{
struct Context;
}

namespace state
{
class ItemDatabase;
}

namespace economy
{
class PlayerInventory;

/// Draws a piece of gear from an item chest and shows it. Spending the chest is up to the caller.
class ChestOpen
{
public:
    ChestOpen(const shell::Context& context, const state::ItemDatabase& itemDatabase, PlayerInventory& playerInventory);

    /// Tier 1 to 3 gives an item of as many stars. While `isInventoryFull` it only says so.
    void OpenChest(int tier);

    /// Whether any inventory is full, even one of a kind that chests never hold.
    bool isInventoryFull() const;

private:
    state::ItemType GetRandomItemType();
    void OpenChestOpenAnim(const state::Item& item);
    void CloseChestOpenUI();

    const shell::Context& context;
    const state::ItemDatabase& itemDatabase;
    PlayerInventory& playerInventory;

    shell::Window chestOpenBackground;
    shell::Picture closedChest{chestOpenBackground, "closedChest"};
    shell::Picture openChest{chestOpenBackground, "openChest"};
    shell::Cell itemIcon{chestOpenBackground, "chestItem"};
    shell::Label titleText{chestOpenBackground, "chestItemName"};
    shell::Button closeButton{chestOpenBackground, "chestClose", [this] { CloseChestOpenUI(); },
                              shell::ButtonColor::Green};
};
}
