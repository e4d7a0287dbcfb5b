/*
 * Joins the parts of the inventory screen and keeps one choice at a time across them. A tap in the
 * grid, the gear or the stone counters arrives here as an event, clears the other marks and
 * panels, and then the chosen thing is marked and described. Turning a page runs through ShowTab,
 * which tells the parts which tab is now open.
 */
#include "economy/inventory/PlayerInventoryUI.h"

#include "economy/inventory/ItemTexts.h"
#include "shell/Context.h"
#include "shell/analytics/AnalyticsManager.h"

namespace economy
{
namespace
{
std::vector<shell::Tabs::Tab> TabLooks()
{
    std::vector<shell::Tabs::Tab> looks;
    for (const InventoryTab tab : state::AllUpTo<InventoryTab::Necklace>())
    {
        // The stones tab has no item type, so it takes an icon of its own.
        const auto type = ItemTypeOf(tab);
        looks.push_back({"", type ? GetKindIcon(*type) : "icons/tab-stones"});
    }
    return looks;
}
}

PlayerInventoryUI::PlayerInventoryUI(const shell::Context& context, shell::Widget& buildingButtons,
                                     shell::AnalyticsManager& analytics, PlayerInventory& playerInventory,
                                     ChestOpen& chestOpen)
    : context(context), analytics(analytics),
      inventoryOpenButton(buildingButtons, "inventoryButton", [this] { OpenInventory(); }),
      inventoryMainUI(context.root, "inventory", context.sound),
      tabs(inventoryMainUI, "inventoryTabs", TabLooks(), shell::ButtonColor::DarkBlue,
           [this](int tab) { ChooseInventoryTab(static_cast<InventoryTab>(tab)); }),
      grid(context, inventoryMainUI), gear(context, inventoryMainUI),
      itemPanel(context, inventoryMainUI, playerInventory), stones(context, inventoryMainUI, chestOpen),
      autoMerge(context, inventoryMainUI), owner(context.loop)
{
    // Goes to ShowTab directly, because ChooseInventoryTab would play the button sound while the
    // screen is being built.
    ShowTab(InventoryTab::Melee);

    owner.Listen(grid.onItemTapped,
                 [this](const state::Item& item, int slot)
                 {
                     // Comes first, since the reset also clears the highlight that the next line
                     // sets.
                     ResetItemChooseUI(false);
                     grid.Highlight(slot);
                     itemPanel.UpdateItemChooseUIFromInventory(item, slot);
                 });
    owner.Listen(gear.onItemTapped,
                 [this](const state::Item& item)
                 {
                     ResetItemChooseUI(false);
                     gear.Highlight(item.itemType);
                     itemPanel.UpdateItemChooseUIFromEquippedItems(item);
                 });
    // The stone panel raises this before it marks its counter and fills in its texts, because the
    // reset wipes both.
    owner.Listen(stones.onChoosing, [this] { ResetItemChooseUI(true); });
    owner.Listen(itemPanel.onItemLeft, [this] { ResetItemChooseUI(false); });
    owner.Listen(context.stats.onItemMergedorDragged, [this](bool isStone) { ResetItemChooseUI(isStone); });
}

void PlayerInventoryUI::OpenInventory()
{
    analytics.Aggregate(shell::Counter::inventoryOpened);
    inventoryMainUI.PopUp();
    ChooseInventoryTab(InventoryTab::Melee);
}

void PlayerInventoryUI::CloseInventory()
{
    inventoryMainUI.Close();
}

void PlayerInventoryUI::ChooseInventoryTab(InventoryTab tab)
{
    context.sound.PlayButtonSound();
    ShowTab(tab);
}

void PlayerInventoryUI::ShowTab(InventoryTab tab)
{
    const bool isStones = tab == InventoryTab::Stones;
    tabs.Choose(static_cast<int>(tab));
    // On the stones tab the grid gets no item type, and the counters are shown in its place.
    grid.ShowKind(ItemTypeOf(tab));
    stones.ShowCounters(isStones);
    ResetItemChooseUI(isStones);
    gear.ShowSkinTotals(tab == InventoryTab::Skin);
    autoMerge.CheckMergeUI(tab);
}

void PlayerInventoryUI::ResetItemChooseUI(bool isStone)
{
    // The two flags are opposites, so the stone panel and the item panel are never both asked to
    // show.
    stones.Reset(isStone);
    itemPanel.Reset(!isStone);
    grid.Highlight(std::nullopt);
    gear.Highlight(std::nullopt);
}
}
