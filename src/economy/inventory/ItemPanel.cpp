/*
 * Shows the item chosen in the inventory or among the worn gear, and carries out what its buttons
 * ask. Both entry points go through Describe, which clears the panel and draws what they share,
 * and then add their own buttons. Actions from the inventory keep a copy of the item and its slot,
 * and IsInSlot compares them with the present contents before anything is equipped or sold. Once
 * an action is through, onItemLeft tells listeners that the choice is over.
 */
#include "economy/inventory/ItemPanel.h"

#include "economy/inventory/ItemTexts.h"
#include "economy/inventory/PlayerInventory.h"
#include "engine/text/FormatNumber.h"
#include "shell/Context.h"
#include "shell/widgets/Texts.h"
#include "state/items/ItemIcons.h"

namespace economy
{
namespace
{
using shell::ButtonColor;
using state::BonusKey;
using state::Item;

constexpr double resaleShare = 0.25;
constexpr int arenaSkinId = 4;

struct SkinLine
{
    BonusKey key;
    const char* caption;
    const char* icon;
};

constexpr std::array<SkinLine, 3> huntSkinLines{{{BonusKey::Coin, "<sprite=0>", "icons/coin"},
                                                 {BonusKey::Exp, "<sprite=0>", "icons/exp"},
                                                 {BonusKey::Damage, "<sprite=0>", "icons/damage"}}};
constexpr std::array<SkinLine, 3> arenaSkinLines{{{BonusKey::PvpDamage, "Pvp damage: ", ""},
                                                  {BonusKey::Health, "Health: ", ""},
                                                  {BonusKey::ArmorPen, "Armor pen: ", ""}}};

double SellPrice(const Item& item)
{
    // An item with a base price of 100 at level 3 sells for 100 * 3 * 0.25 = 75 coins.
    return item.itemBasePrice * item.itemLevel * resaleShare;
}
}

ItemPanel::ItemPanel(const shell::Context& context, shell::Widget& parent, PlayerInventory& playerInventory)
    : context(context), playerInventory(playerInventory), background(parent, "itemPanel"),
      confirmation(parent, "itemSale", context.sound)
{
    sellButton.SetText("Sell");
    sellPriceText.SetIcon("icons/coin");
    showSkinButton.SetText("Show skin");
    Reset(true);
}

void ItemPanel::Reset(bool isShown)
{
    background.Show(isShown);
    nameText.SetText("Choose an Item");
    bonusText.SetText("");
    skinBonuses.Resize(0);
    // Everything that only some items need is hidden here, so each description shows just what
    // applies. That is why a worn item has no sell button.
    for (shell::Widget* widget :
         std::initializer_list<shell::Widget*>{&picture, &bonusIcon, &equipButton, &sellButton, &showSkinButton})
        widget->Hide();
}

void ItemPanel::UpdateItemChooseUIFromInventory(const Item& item, int index)
{
    // Has to come first, since its Reset would hide the sell button again.
    Describe(item);
    equipButton.SetText("Equip");
    equipButton.SetColor(ButtonColor::Green);
    // The item is captured by value, because the reference passed in may not last until the tap.
    equipButton.OnTap([this, item, index] { EquipItem(item, index); });
    sellButton.Show();
    sellButton.OnTap([this, item, index] { SellItemUIOpen(item, index); });
    sellPriceText.SetText(shell::AmountText(SellPrice(item)));
}

void ItemPanel::UpdateItemChooseUIFromEquippedItems(const Item& item)
{
    Describe(item);
    equipButton.SetText("Unequip");
    equipButton.SetColor(ButtonColor::DarkGrey);
    // Only the type is kept; the worn item is looked up when the button is tapped.
    equipButton.OnTap([this, type = item.itemType] { UnEquipItem(type); });
    showSkinButton.Show(item.itemType == state::ItemType::Skin);
    showSkinButton.SetSelected(item.showSkin);
}

void ItemPanel::Describe(const Item& item)
{
    Reset(true);
    context.sound.PlayButtonSound();
    picture.Draw(item.itemType, item);
    picture.Show();
    nameText.SetText(item.itemName);
    equipButton.Show();
    // Skins list several percentages instead of the one main bonus, so they leave before the bonus
    // icon is shown.
    if (item.itemType == state::ItemType::Skin)
    {
        DescribeSkin(item);
        return;
    }
    bonusIcon.SetIcon(std::string(state::GetBonusIcon(item.itemType)));
    bonusIcon.Show();
    bonusText.SetText(engine::GetNumberFormat(state::MainBonus(item)));
}

void ItemPanel::DescribeSkin(const Item& skin)
{
    // Other ids get no bonus rows; Reset has already emptied the list.
    if (skin.itemId < 1 || skin.itemId > arenaSkinId)
        return;
    // Skin 4 lists pvp damage, health and armor pen, and skins 1 to 3 list coin, exp and damage.
    const auto& lines = skin.itemId == arenaSkinId ? arenaSkinLines : huntSkinLines;
    skinBonuses.Resize(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        skinBonuses[i].SetIcon(lines[i].icon);
        skinBonuses[i].SetText(lines[i].caption + shell::PercentText(state::SkinBonus(skin, lines[i].key)));
    }
}

bool ItemPanel::IsInSlot(const Item& item, int index) const
{
    const auto& held = context.stats.GetInventoryItemList(item.itemType).at(index).item;
    // The level is compared as well as the uid, so an item whose level has changed since it was
    // drawn no longer matches, and cannot be sold at the old price.
    return held && held->uid == item.uid && held->itemLevel == item.itemLevel;
}

void ItemPanel::EquipItem(const Item& item, int index)
{
    context.sound.PlayButtonSound();
    if (IsInSlot(item, index))
        context.stats.EquipItem(item, index, context.stats.GetEquippedItem(item.itemType));
    // Raised even when the slot no longer matched, so that listeners can drop the outdated choice.
    onItemLeft.Raise();
}

void ItemPanel::UnEquipItem(state::ItemType type)
{
    // Tested before anything moves. The item stays worn on refusal, so onItemLeft is not raised.
    if (playerInventory.CountEmptySlots(type) == 0)
    {
        context.ui.OpenPopUp("You cannot unequip an item while inventory is full!");
        return;
    }
    context.sound.PlayButtonSound();
    if (const auto& worn = context.stats.GetEquippedItem(type))
    {
        // Added to the inventory before it is taken off, so that the item is never in neither
        // place.
        playerInventory.AddNewItem(*worn);
        context.stats.UnEquipItem(*worn);
    }
    onItemLeft.Raise();
}

void ItemPanel::ShowSkinBool()
{
    context.sound.PlayButtonSound();
    context.stats.SetShowSkinBool();
    // Read again after the change, so that the button is marked from the current showSkin and not
    // from the item drawn earlier.
    if (const auto& skin = context.stats.GetEquippedItem(state::ItemType::Skin))
        UpdateItemChooseUIFromEquippedItems(*skin);
}

void ItemPanel::SellItemUIOpen(const Item& item, int index)
{
    context.sound.PlayButtonSound();
    // The price comes from the same copy of the item that the sale will use, so the amount shown
    // is the amount paid.
    confirmation.Open({GetNameAndLevel(item), state::GetItemIcon(item), item.itemStars,
                       shell::AmountText(SellPrice(item)), "icons/coin"},
                      [this, item, index] { SellItemUISellButtonClick(item, index); });
}

void ItemPanel::SellItemUISellButtonClick(const Item& item, int index)
{
    context.sound.PlayButtonSound();
    // The slot may have changed while the confirmation was open. Payment and removal both depend
    // on this test, so no coins are paid for an item that has gone.
    if (IsInSlot(item, index))
    {
        context.sound.PlayItemBuySound();
        context.stats.SetCoin(SellPrice(item));
        context.stats.RemoveItem(item, index);
    }
    onItemLeft.Raise();
}
}
