/*
 * Shows the gem shop as five tabs and passes taps on to `GemShop` and `CouponLogic`, which do the
 * actual buying and redeeming. The cards are filled once, at construction, with prices asked from
 * `GemShop`, so the price shown is the one charged. After that, changes of gems, stones or arena
 * speed only refresh the buttons, and only while the shop is open.
 */
#include "economy/gemshop/GemShopScreen.h"

#include "economy/gemshop/GemShop.h"
#include "economy/gifts/CouponLogic.h"
#include "shell/Context.h"
#include "shell/rewards/RewardTypes.h"

#include <fmt/core.h>

namespace economy
{
namespace
{
using shell::ButtonColor;
using shell::RewardTypes;

struct KeyCard
{
    DungeonKey key;
    state::Stone stone;
    RewardTypes reward;
    const char* dungeon;
};

// A row's place is also its card's place in `keys`, which UpdateButtons uses to match each stock
// text to its stone.
constexpr std::array keyCards{
    KeyCard{DungeonKey::Bronze, state::Stone::BronzeKey, RewardTypes::bronzekey, "basic"},
    KeyCard{DungeonKey::Silver, state::Stone::SilverKey, RewardTypes::silverkey, "hard"},
    KeyCard{DungeonKey::Gold, state::Stone::GoldKey, RewardTypes::goldkey, "extreme"},
};

struct BoostCard
{
    Boost boost;
    RewardTypes reward;
    const char* title;
    const char* effect;
};

constexpr std::array boostCards{
    BoostCard{Boost::PreciousItemDropChance, RewardTypes::preciousitemdropchanceboost, "Precious Drops",
              "<color=green>+%5</color> drop chance"},
    BoostCard{Boost::Coin, RewardTypes::coinboost, "Coin Boost", "<color=green>x3</color> enemy coins"},
};

/// By `GemShopScreen::Page`.
std::vector<shell::Tabs::Tab> ShopTabs()
{
    // A tab's index is cast straight to a `Page`, so a tab that is added or moved needs the same
    // change in that enum.
    return {{"Keys", "icons/key"},
            {"Tickets", "icons/arena-ticket"},
            {"Speed", "icons/arena-speed-2"},
            {"Coupon", "icons/coupon"},
            {"Boosts", "icons/boost-coin"}};
}
}

GemShopScreen::GemShopScreen(shell::Context& context, GemShop& gemShop, CouponLogic& couponLogic)
    : context(context), gemShop(gemShop), couponLogic(couponLogic),
      shopOpenButton(context.ui.gameNormalUIHolderSecond, "shopButton", [this] { OpenShop(); }),
      gemsShopButton(
          context.ui.gameNormalUIHolderFirst, "gemsShopButton", [this] { OpenShop(); }, ButtonColor::Green),
      shopScreen(context.root, "shopScreen", context.sound),
      tabs(shopScreen, "shopTabs", ShopTabs(), [this](int i) { OpenScreen(static_cast<Page>(i)); }), owner(context.loop)
{
    StockCards();
    boostInfoText.SetText("Slain enemies may drop gear nuts, soul pieces and oysters. While this boost runs, the "
                          "chance of each is <color=green>%5</color> higher. Buying it again adds to its time.");
    owner.Listen(context.stats.onGemUpdated, [this] { UpdateButtons(); });
    owner.Listen(context.stats.onStoneUpdated, [this] { UpdateButtons(); });
    // `GemShop` takes the gems before it records the speed as owned, so a refresh on the gem
    // update may still find it unowned. This event comes after both.
    owner.Listen(gemShop.onArenaSpeedBought, [this] { UpdateButtons(); });
}

void GemShopScreen::StockCards()
{
    keys.Resize(keyCards.size());
    for (std::size_t i = 0; i < keyCards.size(); ++i)
    {
        const KeyCard& card = keyCards[i];
        // The key is copied into the handler, which runs long after this loop.
        keys[i].Offer(GetRewardName(card.reward, context.stats), GetRewardIcon(card.reward),
                      fmt::format("Opens the\n{} dungeon", card.dungeon), GemShop::GetPrice(card.key),
                      [this, key = card.key] { gemShop.BuyDungeonKey(key); });
    }

    tickets.Resize(GemShop::ticketPacks.size());
    for (std::size_t i = 0; i < GemShop::ticketPacks.size(); ++i)
        tickets[i].OfferTickets(gemShop, GemShop::ticketPacks[i]);

    // The arena speed is a single good, so its page has one card, and UpdateButtons can address it
    // as the first.
    speeds.Resize(1);
    speeds[0].OfferArenaSpeed(gemShop);

    boosts.Resize(boostCards.size());
    for (std::size_t i = 0; i < boostCards.size(); ++i)
    {
        const BoostCard& card = boostCards[i];
        // The duration is fixed text, while `GemShop` adds `shell::boostSeconds`. Whoever changes
        // one must change the other.
        boosts[i].Offer(card.title, GetRewardIcon(card.reward), fmt::format("{}\nfor 30 minutes", card.effect),
                        GemShop::GetPrice(card.boost), [this, boost = card.boost] { gemShop.BuyBoost(boost); });
    }
}

// Starts on the keys, whichever page was open last. The buttons are refreshed last, because
// UpdateButtons returns early until the screen is shown.
void GemShopScreen::OpenShop()
{
    OpenScreen(Page::Keys);
    shopScreen.PopUp();
    UpdateButtons();
}

void GemShopScreen::CloseShop()
{
    shopScreen.Close();
}

void GemShopScreen::OpenScreen(Page page)
{
    context.sound.PlayButtonSound();
    tabs.Choose(static_cast<int>(page));
    // Evaluated on each change of page, so the lock covers the boosts alone and goes away when
    // another tab is chosen.
    tier2LockedScreen.Show(page == Page::Boosts && !context.stats.GetIsTierUnlocked(GemShop::boostTier));
}

void GemShopScreen::UpdateButtons()
{
    if (!shopScreen.IsShown())
        return;
    // The four pages hold the same kind of card, so one loop covers them, including the pages not
    // in view.
    for (const auto* page : {&keys, &tickets, &speeds, &boosts})
        for (int i = 0; i < page->Count(); ++i)
            (*page)[i].ShowAffordability(gemShop);
    for (std::size_t i = 0; i < keyCards.size(); ++i)
        keys[i].stockText.SetText(fmt::format("Owned: {}", context.stats.GetStone(keyCards[i].stone)));
    // Must follow the loop above, which sets the same button by affordability; run earlier,
    // "Owned" and its grey could be overwritten.
    if (context.stats.GetIs2xArenaSpeedBought())
    {
        speeds[0].button.SetText("Owned");
        speeds[0].button.SetColor(ButtonColor::DarkGrey);
    }
}

void GemShopScreen::OpenBoostInfo()
{
    itemDropBoostInfoTab.Open();
}

void GemShopScreen::CloseBoostInfo()
{
    itemDropBoostInfoTab.Close();
}

void GemShopScreen::UseCouponNew()
{
    context.sound.PlayButtonSound();
    couponLogic.UseCouponCode(couponField.Text());
    // Cleared after the code has been read and handed over, whether or not it is accepted.
    couponField.SetText("");
}
}
