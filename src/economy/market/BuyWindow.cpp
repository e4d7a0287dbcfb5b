/*
 * Offers one market item and carries out the purchase. OpenBuyUI works out the price and the
 * largest amount from the coins and free slots of that moment and stores them in the button
 * actions. Both buttons end in Buy, which checks coins, lock and slots again before it takes any
 * money.
 */
#include "economy/market/BuyWindow.h"

#include "economy/inventory/ItemTexts.h"
#include "economy/inventory/PlayerInventory.h"
#include "engine/core/Log.h"
#include "engine/text/FormatNumber.h"
#include "shell/Context.h"
#include "shell/widgets/Texts.h"
#include "state/items/ItemIcons.h"

#include <fmt/core.h>

namespace economy
{
namespace
{
using state::Item;

constexpr int necklaceTier = 2;

}

BuyWindow::BuyWindow(const shell::Context& context, shell::Widget& parent, PlayerInventory& playerInventory)
    : context(context), playerInventory(playerInventory), background(parent, "buyWindow", context.sound)
{
    buyButton.SetText("Buy");
    priceText.SetIcon("icons/coin");
    buyMaxPriceText.SetIcon("icons/coin");
}

void BuyWindow::OpenBuyUI(const Item& item)
{
    const double coins = context.stats.GetCoin();
    picture.SetIcon(state::GetItemIcon(item));
    picture.SetStars(item.itemStars);
    nameText.SetText(GetNameAndLevel(item));
    bonusIcon.SetIcon(std::string(state::GetBonusIcon(item.itemType)));
    bonusText.SetText(engine::GetNumberFormat(state::MainBonus(item)));

    priceText.SetText(shell::AmountText(item.itemPrice));
    buyButton.SetOffered(item.itemPrice <= coins, shell::ButtonColor::Yellow);
    // The item is captured by value, since the action runs long after the caller's reference may
    // have gone.
    buyButton.OnTap([this, item] { BuyItem(item); });

    const int maxCanBuy = GetMaxCanBought(item);
    const double total = item.itemPrice * maxCanBuy;
    buyMaxButton.SetText(fmt::format("Buy Max (X{})", maxCanBuy));
    buyMaxPriceText.SetText(shell::AmountText(total));
    // The amount is at least 1 even without room or money, so both are tested here before the
    // button is offered.
    buyMaxButton.SetOffered(playerInventory.CountEmptySlots(item.itemType) > 0 && total <= coins,
                            shell::ButtonColor::Yellow);
    buyMaxButton.OnTap([this, item, maxCanBuy] { BuyMax(item, maxCanBuy); });

    background.Open();
}

bool BuyWindow::IsLocked(state::ItemType type) const
{
    return type == state::ItemType::Necklace && !context.stats.GetIsTierUnlocked(necklaceTier);
}

int BuyWindow::GetMaxCanBought(const Item& item) const
{
    // With 300 coins, a price of 100 and 2 empty slots, 3 are affordable and 2 fit, which gives 2.
    // With no empty slot the result is raised to 1.
    const int affordable = engine::SaturatingInt(context.stats.GetCoin() / item.itemPrice);
    return std::max(1, std::min(playerInventory.CountEmptySlots(item.itemType), affordable));
}

void BuyWindow::CloseBuyUI()
{
    background.Close();
}

void BuyWindow::BuyItem(const Item& item)
{
    if (Buy(item, 1) > 0)
        context.ui.OpenPopUp("Item has been added to your inventory!");
}

void BuyWindow::BuyMax(const Item& item, int buyAmount)
{
    engine::LogInfo("Price:{}", item.itemPrice * buyAmount);
    // Reports what was really bought, which can be less than the button promised.
    if (const int bought = Buy(item, buyAmount); bought > 0)
        context.ui.OpenPopUp(fmt::format("X{} item has been added to your inventory!", bought));
}

int BuyWindow::Buy(const Item& item, int amount)
{
    // The coins must cover the full amount asked for, even if fewer fit afterwards. Asked for 5
    // with 3 slots free, it needs the price of 5 and takes the price of 3.
    if (context.stats.GetCoin() < item.itemPrice * amount || IsLocked(item.itemType))
        return 0;
    context.sound.PlayButtonSound();
    amount = std::min(amount, playerInventory.CountEmptySlots(item.itemType));
    if (amount == 0)
    {
        context.ui.OpenPopUp(shell::inventoryFullText);
        return 0;
    }
    context.sound.PlayItemBuySound();
    // A negative value takes coins away. The amount has already been cut to the empty slots, so
    // the loop below finds room for each copy.
    context.stats.SetCoin(-item.itemPrice * amount);
    for (int i = 0; i < amount; ++i)
        playerInventory.AddNewItem(item);
    background.Hide();
    return amount;
}
}
