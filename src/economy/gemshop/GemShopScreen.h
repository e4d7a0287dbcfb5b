/*
 * Declares the window, the rows of cards for each kind of good, the coupon entry and a nested
 * window that explains boosts. Taps enter through lambdas that call the screen's own private
 * methods, with GemShop and CouponLogic at hand for the work behind them. Those lambdas capture
 * this, so the screen must stay at one address for as long as its buttons live.
 */
#pragma once

#include "economy/gemshop/GemBalance.h"
#include "economy/gemshop/ShopCard.h"
#include "engine/core/Owner.h"
#include "shell/widgets/UnderlinedTabs.h"
#include "shell/widgets/Window.h"

namespace shell
{
struct Context;
}

namespace economy
{
class CouponLogic;
class GemShop;

/// The gem shop's window, a page for each kind of good and one for coupons, and the two HUD buttons that open it.
class GemShopScreen
{
public:
    enum class Page
    {
        Keys,
        Tickets,
        Speed,
        Coupon,
        Boosts
    };

    GemShopScreen(shell::Context& context, GemShop& gemShop, CouponLogic& couponLogic);

    void OpenShop();
    void CloseShop();
    void OpenScreen(Page page);

private:
    void StockCards();
    void UpdateButtons();
    void OpenBoostInfo();
    void CloseBoostInfo();
    void UseCouponNew();

    shell::Context& context;
    GemShop& gemShop;
    CouponLogic& couponLogic;

    shell::Button shopOpenButton;
    shell::Button gemsShopButton;

    // Members are built in declaration order, and the widgets below take this window as their
    // parent, so it has to stay above them. The same holds for itemDropBoostInfoTab and its label
    // and button.
    shell::Window shopScreen;
    shell::Button closeButton{shopScreen, "shopClose", [this] { CloseShop(); }};
    GemBalance gemBalance{context, shopScreen};
    shell::UnderlinedTabs tabs;
    shell::Rows<ShopCard> keys{shopScreen, "keys"};
    shell::Rows<ShopCard> tickets{shopScreen, "tickets"};
    shell::Rows<ShopCard> speeds{shopScreen, "speeds"};
    shell::Rows<ShopCard> boosts{shopScreen, "boosts"};
    shell::Panel tier2LockedScreen{shopScreen, "tier2LockedScreen", shell::Initially::Hidden};
    shell::Input couponField{shopScreen, "couponField"};
    shell::Button couponButton{shopScreen, "couponUse", [this] { UseCouponNew(); }, shell::ButtonColor::Green};
    shell::Button itemDropBoostInfoButton{shopScreen, "boostInfoOpen", [this] { OpenBoostInfo(); }};
    shell::Window itemDropBoostInfoTab{shopScreen, "boostInfo"};
    shell::Label boostInfoText{itemDropBoostInfoTab, "boostInfoText"};
    shell::Button boostInfoClose{itemDropBoostInfoTab, "boostInfoClose", [this] { CloseBoostInfo(); },
                                 shell::ButtonColor::Green};
    // Declared last and therefore destroyed first, while the widgets above still exist.
    engine::Owner owner;
};
}
