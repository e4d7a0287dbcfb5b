#pragma once

#include "economy/inventory/AutoMergeFeature.h"
#include "economy/inventory/EquippedGear.h"
#include "economy/inventory/InventoryGrid.h"
#include "economy/inventory/ItemPanel.h"
#include "economy/inventory/StonePanel.h"
#include "shell/widgets/Window.h"

namespace shell
{
class AnalyticsManager;
}

namespace economy
{
/// The inventory screen. Its parts draw themselves from the hub; this class turns the pages and sees to it that one
/// thing at most is chosen, and described in the panel that suits it.
class PlayerInventoryUI
{
public:
    /// The button that opens the screen goes into `buildingButtons`.
    PlayerInventoryUI(const shell::Context& context, shell::Widget& buildingButtons, shell::AnalyticsManager& analytics,
                      PlayerInventory& playerInventory, ChestOpen& chestOpen);

    void OpenInventory();
    void CloseInventory();
    void ChooseInventoryTab(InventoryTab tab);

    /// See `StonePanel::onRunChestsRequested`.
    engine::Event<int>& OnRunChestsRequested() { return stones.onRunChestsRequested; }

private:
    void ShowTab(InventoryTab tab);

    /// Nothing is chosen any more, and the stone panel or else the item panel says so.
    void ResetItemChooseUI(bool isStone);

    const shell::Context& context;
    shell::AnalyticsManager& analytics;

    shell::Button inventoryOpenButton;
    shell::Window inventoryMainUI;
    shell::Button closeButton{inventoryMainUI, "inventoryClose", [this] { CloseInventory(); }};
    shell::Tabs tabs;
    InventoryGrid grid;
    EquippedGear gear;
    ItemPanel itemPanel;
    StonePanel stones;
    AutoMergeFeature autoMerge;
    engine::Owner owner;
};
}
