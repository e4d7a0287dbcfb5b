#pragma once

#include "economy/gemshop/GemBalance.h"
#include "economy/gemshop/ShopCard.h"
#include "engine/core/Owner.h"
#include "shell/rewards/SkinParts.h"
#include "shell/widgets/UnderlinedTabs.h"
#include "shell/widgets/Window.h"

namespace economy
{
class GemShop;
}

namespace online
{
class ArenaAd;

/// The arena's shop window: tickets and speed for gems, tickets for the day's ads, and a look at the skin that the
/// season's champion wins. The purchases themselves are the gem shop's.
class ArenaShop
{
public:
    ArenaShop(shell::Context& context, economy::GemShop& gemShop, ArenaAd& arenaAd);

    void OpenArenaShop();
    /// Gives the player a whole day's ads, to last until the next midnight.
    void RefillAds();
    /// Two dots lead to ads that are left, until the shop and its free page have been opened in this run.
    void CheckNotifications();

    /// Whether the button that opens the shop has its dot.
    engine::Event<bool> onNotificationChanged;

private:
    enum class Page
    {
        Goods,
        Free,
        Skin
    };

    void CloseArenaShop();
    void ChooseScreen(Page page);
    void InstantiateShopTexts();
    void UpdateTicketButtons();
    void UpdateSkinTab();
    void OpenSkinInfo();
    void CloseSkinInfo();
    void CheckArenaAdTimeAndUpdate();
    /// Whether the refill is still ahead.
    bool IsTime() const;
    void UpdateArenaTimerText();

    shell::Context& context;
    economy::GemShop& gemShop;
    bool isShopClicked = false;
    bool isFreeClicked = false;

    shell::Window background;
    shell::Button closeButton{background, "arenaShopClose", [this] { CloseArenaShop(); }};
    economy::GemBalance gemBalance{context, background};
    shell::UnderlinedTabs tabs;
    shell::Panel notificationObject2{background, "freeTicketsDot"};
    shell::Rows<economy::ShopCard> goods{background, "arenaGoods"};

    /// Its text is the count of ads left.
    shell::Button adButton{background, "ticketAdButton"};
    shell::Label refillText{background, "adRefillText"};

    shell::Label skinName{background, "arenaSkinName"};
    shell::Portrait skinFigure{background, "arenaSkinFigure"};
    shell::SkinParts skinParts{background};
    shell::Button skinInfoButton{background, "arenaSkinInfoButton", [this] { OpenSkinInfo(); }};
    shell::Window infoScreen{background, "arenaSkinInfo"};
    shell::Label infoTitle{infoScreen, "arenaSkinTitle"};
    shell::Rows<shell::Label> infoTexts{infoScreen, "arenaSkinBonuses"};
    shell::Button infoCloseButton{infoScreen, "arenaSkinInfoClose", [this] { CloseSkinInfo(); }};
    engine::Owner owner;
};
}
