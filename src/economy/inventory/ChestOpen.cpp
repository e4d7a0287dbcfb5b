/*
 * Draws a random item from the chest list of a random gear type, puts it into the inventory and
 * then shows it in a window. OpenChest runs the whole sequence, and closing the window changes
 * nothing but the display.
 */
#include "economy/inventory/ChestOpen.h"

#include "economy/inventory/ItemTexts.h"
#include "economy/inventory/PlayerInventory.h"
#include "shell/Context.h"
#include "state/items/ItemDatabase.h"
#include "state/items/ItemIcons.h"

namespace economy
{
namespace
{
constexpr int chestTiers = 3;
constexpr int itemsPerTier = 5;
}

ChestOpen::ChestOpen(const shell::Context& context, const state::ItemDatabase& itemDatabase,
                     PlayerInventory& playerInventory)
    : context(context), itemDatabase(itemDatabase), playerInventory(playerInventory),
      chestOpenBackground(context.root, "chestOpening", context.sound)
{
    closeButton.SetText("Collect");
}

void ChestOpen::OpenChest(int tier)
{
    // Tested before the draw, so a refusal gives no item.
    if (isInventoryFull())
    {
        context.ui.OpenPopUp("You need to have at least 1 empty slot in inventory!");
        return;
    }
    const state::ItemType type = GetRandomItemType();
    const bool isTier = tier >= 1 && tier <= chestTiers;
    // The upper bound is left out, so tier 1 draws from 0 to 4, tier 2 from 5 to 9 and tier 3 from
    // 10 to 14. Each chest list must therefore hold fifteen items in order of tier. Any other tier
    // takes the item at 0.
    const int index = isTier ? context.random.Range((tier - 1) * itemsPerTier, tier * itemsPerTier) : 0;
    const state::Item& item = itemDatabase.GetItemsChest(type).at(index);
    playerInventory.AddNewItem(item);
    OpenChestOpenAnim(item);
}

bool ChestOpen::isInventoryFull() const
{
    return std::ranges::any_of(state::allItemTypes,
                               [this](state::ItemType type) { return playerInventory.CountEmptySlots(type) == 0; });
}

state::ItemType ChestOpen::GetRandomItemType()
{
    return state::visibleGearTypes.at(context.random.Range(0, static_cast<int>(state::visibleGearTypes.size())));
}

void ChestOpen::OpenChestOpenAnim(const state::Item& item)
{
    context.sound.PlayChestOpenSound();
    const int tier = item.itemStars;
    // The pictures follow the item's stars, not the tier asked for. One star gives Tier1Chest
    // itself and three stars the entry two places on, so the chest stones must stay consecutive.
    closedChest.SetIcon(GetStoneIcon(static_cast<state::Stone>(Index(state::Stone::Tier1Chest) + tier - 1)));
    openChest.SetIcon("icons/chest-" + std::to_string(tier) + "-open");
    titleText.SetText(GetNameAndLevel(item));
    itemIcon.SetIcon(state::GetItemIcon(item));
    itemIcon.SetStars(item.itemStars);
    chestOpenBackground.Show();
}

void ChestOpen::CloseChestOpenUI()
{
    chestOpenBackground.Close();
}
}
