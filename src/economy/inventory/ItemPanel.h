#pragma once

#include "economy/inventory/ItemCell.h"
#include "economy/inventory/SellConfirmation.h"

namespace shell
{
struct Context;
}

namespace economy
{
class PlayerInventory;

/// Describes the chosen item, and equips, unequips or sells it. Its buttons remember the item that they were drawn for,
/// and do nothing to any other that has come into its place since.
class ItemPanel
{
public:
    ItemPanel(const shell::Context& context, shell::Widget& parent, PlayerInventory& playerInventory);

    /// Back to "Choose an Item", shown or hidden.
    void Reset(bool isShown);

    void UpdateItemChooseUIFromInventory(const state::Item& item, int index);
    void UpdateItemChooseUIFromEquippedItems(const state::Item& item);

    /// The item has left the place where it was chosen.
    engine::Event<> onItemLeft;

private:
    void Describe(const state::Item& item);
    void DescribeSkin(const state::Item& skin);
    bool IsInSlot(const state::Item& item, int index) const;

    void EquipItem(const state::Item& item, int index);
    void UnEquipItem(state::ItemType type);
    void ShowSkinBool();
    void SellItemUIOpen(const state::Item& item, int index);
    void SellItemUISellButtonClick(const state::Item& item, int index);

    const shell::Context& context;
    PlayerInventory& playerInventory;

    shell::Panel background;
    ItemCell picture{background, "chosenItem"};
    shell::Label nameText{background, "itemName"};
    shell::Picture bonusIcon{background, "itemBonusIcon"};
    shell::Label bonusText{background, "itemBonus"};
    shell::Rows<shell::Label> skinBonuses{background, "skinBonuses"};
    shell::Button equipButton{background, "equip"};
    shell::Button sellButton{background, "sellItem", {}, shell::ButtonColor::Red};
    shell::Label sellPriceText{sellButton, "sellItemPrice"};
    shell::Button showSkinButton{background, "showSkin", [this] { ShowSkinBool(); }};
    SellConfirmation confirmation;
};
}
