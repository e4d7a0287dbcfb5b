#pragma once

#include "shell/widgets/Window.h"
#include "state/record/Item.h"

namespace shell
{
struct Context;
}

namespace economy
{
class PlayerInventory;

/// The market's offer of one item: once, or as often as the coins and the free slots allowed when the window opened.
class BuyWindow
{
public:
    BuyWindow(const shell::Context& context, shell::Widget& parent, PlayerInventory& playerInventory);

    void OpenBuyUI(const state::Item& item);
    void Hide() { background.Hide(); }

    /// Whether the hero's tier is still too low to buy items of the kind.
    bool IsLocked(state::ItemType type) const;

private:
    /// At least 1, even when nothing can be bought.
    int GetMaxCanBought(const state::Item& item) const;
    void CloseBuyUI();
    void BuyItem(const state::Item& item);
    void BuyMax(const state::Item& item, int buyAmount);

    /// Pays for no more than fit, and returns how many those were.
    int Buy(const state::Item& item, int amount);

    const shell::Context& context;
    PlayerInventory& playerInventory;

    shell::Window background;
    shell::Button closeButton{background, "buyClose", [this] { CloseBuyUI(); }};
    shell::Cell picture{background, "offeredItem"};
    shell::Label nameText{background, "offeredName"};
    shell::Picture bonusIcon{background, "offeredBonusIcon"};
    shell::Label bonusText{background, "offeredBonus"};
    shell::Button buyButton{background, "buy"};
    shell::Label priceText{buyButton, "buyPrice"};
    shell::Button buyMaxButton{background, "buyMax"};
    shell::Label buyMaxPriceText{buyMaxButton, "buyMaxPrice"};
};
}
