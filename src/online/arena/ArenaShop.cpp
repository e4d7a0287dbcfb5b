/*
 * Runs the arena's shop window: cards for tickets and speed, a button for ticket ads, and a page
 * about the prize skin. Purchases and ads are handled by other objects, whose events bring the
 * affected cards and texts up to date here. The ads left and their refill time are kept in the
 * shared stats. They are refilled when the shop is built or opened, not by the timer that redraws
 * the countdown each second.
 */
#include "online/arena/ArenaShop.h"

#include "economy/gemshop/GemShop.h"
#include "economy/inventory/ItemTexts.h"
#include "net/CurrentTime.h"
#include "online/arena/ArenaAd.h"
#include "shell/Context.h"
#include "shell/rewards/RewardTypes.h"
#include "shell/widgets/Texts.h"
#include "world/hero/Gear.h"

#include <fmt/core.h>

namespace online
{
namespace
{
using economy::GemShop;
using shell::ButtonColor;

/// The speed's card follows those of the ticket packs.
constexpr std::size_t speedCard = GemShop::ticketPacks.size();

struct BonusLine
{
    state::BonusKey key;
    const char* name;
    const char* icon;
};

constexpr std::array bonusLines{
    BonusLine{state::BonusKey::PvpDamage, "Pvp damage", "icons/damage"},
    BonusLine{state::BonusKey::Health, "Health", "icons/health"},
    BonusLine{state::BonusKey::ArmorPen, "Armor pen", "icons/armor-pen"},
};

// Relies on a skin being found for this reward, since the result is dereferenced directly.
const state::Item& ArenaSkin()
{
    return *GetRewardSkin(shell::RewardTypes::skin4);
}
}

// The tab's index is cast straight to Page, so the tabs must be listed in the order of that enum.
ArenaShop::ArenaShop(shell::Context& context, GemShop& gemShop, ArenaAd& arenaAd)
    : context(context), gemShop(gemShop), background(context.root, "arenaShop", context.sound),
      tabs(background, "arenaShopTabs", {{"Shop", "icons/arena-ticket"}, {"Free", "icons/ad"}, {"Skin", "gear/skin-4"}},
           [this](int i) { ChooseScreen(static_cast<Page>(i)); }),
      owner(context.loop)
{
    goods.Resize(speedCard + 1);
    // The ad object is not kept as a member. The button holds a reference to it, so it must
    // outlive this shop.
    adButton.OnTap([&arenaAd] { arenaAd.WatchAd(); });
    owner.Listen(arenaAd.onAdsLeftChanged, [this] { UpdateArenaTimerText(); });
    owner.Listen(gemShop.onArenaTicketBought, [this] { UpdateTicketButtons(); });
    owner.Listen(gemShop.onArenaSpeedBought, [this] { InstantiateShopTexts(); });
    owner.Every(1, [this] { UpdateArenaTimerText(); });
    CheckArenaAdTimeAndUpdate();
}

void ArenaShop::OpenArenaShop()
{
    ChooseScreen(Page::Goods);
    infoScreen.Hide();
    InstantiateShopTexts();
    CheckArenaAdTimeAndUpdate();
    isShopClicked = true;
    // ChooseScreen has already run this check above, but before isShopClicked was set. Without
    // this second call the dot on the shop's button would stay on.
    CheckNotifications();
    background.PopUp();
    // Has to follow PopUp, because the update returns early while the window is not shown.
    UpdateArenaTimerText();
}

void ArenaShop::CloseArenaShop()
{
    background.Close();
}

void ArenaShop::ChooseScreen(Page page)
{
    context.sound.PlayButtonSound();
    if (page == Page::Free)
        isFreeClicked = true;
    CheckNotifications();
    tabs.Choose(static_cast<int>(page));
}

void ArenaShop::CheckNotifications()
{
    // With ads left and the shop opened but not its free page, the first dot is off and the second
    // still on. Opening the free page turns that one off too.
    const bool hasAdsLeft = context.stats.GetIsEnteredArena() && context.stats.GetArenaAdCanWatchCount() > 0;
    onNotificationChanged.Raise(hasAdsLeft && !isShopClicked);
    notificationObject2.Show(hasAdsLeft && !isFreeClicked);
}

void ArenaShop::InstantiateShopTexts()
{
    for (std::size_t i = 0; i < speedCard; ++i)
        goods[i].OfferTickets(gemShop, GemShop::ticketPacks.at(i));
    UpdateTicketButtons();
    UpdateSkinTab();

    economy::ShopCard& speed = goods[speedCard];
    speed.OfferArenaSpeed(gemShop);
    const bool isOwned = context.stats.GetIs2xArenaSpeedBought();
    speed.button.SetColor(isOwned ? ButtonColor::DarkGrey : ButtonColor::Purple);
    // Set after OfferArenaSpeed, so that it replaces whatever label the offer gave the button.
    if (isOwned)
        speed.button.SetText("Bought");
}

void ArenaShop::UpdateTicketButtons()
{
    for (std::size_t i = 0; i < speedCard; ++i)
        goods[i].ShowAffordability(gemShop);
}

void ArenaShop::UpdateSkinTab()
{
    const state::Item& skin = ArenaSkin();
    skinName.SetText(skin.itemName);
    skinFigure.SetFigure(world::heroSkeleton, world::Gear::OfSkin(skin).Skins());
    skinParts.ApplySkinIcons(&skin);
}

void ArenaShop::OpenSkinInfo()
{
    const state::Item& skin = ArenaSkin();
    infoTitle.SetText(economy::GetNameAndLevel(skin));
    infoTexts.Resize(bonusLines.size());
    for (std::size_t i = 0; i < bonusLines.size(); ++i)
    {
        const BonusLine& line = bonusLines[i];
        // A bonus that the skin lacks is listed as zero rather than left out.
        const double bonus = FindBonus(skin.skinBonuses, line.key).value_or(0);
        infoTexts[i].SetIcon(line.icon);
        infoTexts[i].SetText(fmt::format("{}: +{}", line.name, shell::PercentText(bonus)));
    }
    infoScreen.Open();
}

void ArenaShop::CloseSkinInfo()
{
    infoScreen.Close();
}

void ArenaShop::CheckArenaAdTimeAndUpdate()
{
    if (context.stats.GetIsEnteredArena() && !IsTime())
        RefillAds();
}

void ArenaShop::RefillAds()
{
    // The count and the time change together. A full count with the old time would be filled up
    // again at each opening of the shop. No texts or dots are redrawn here; callers do that
    // afterwards.
    context.stats.SetArenaAdCanWatchCountToMax();
    context.stats.SetArenaAdCanWatchTime(context.clock.GetCurrentTime());
}

bool ArenaShop::IsTime() const
{
    // A refill due at this very moment counts as reached, since a difference of 0 ticks gives
    // false.
    return context.clock.GetTimeDiff(context.stats.GetArenaAdCanWatchTime()).ticks > 0;
}

void ArenaShop::UpdateArenaTimerText()
{
    if (!background.IsShown())
        return;
    const int adsLeft = context.stats.GetArenaAdCanWatchCount();
    const bool hasAdsLeft = adsLeft > 0;
    adButton.SetOffered(hasAdsLeft, ButtonColor::Green);
    adButton.SetText(hasAdsLeft ? fmt::format("<sprite=0>Watch ({}/{})", adsLeft, state::arenaAdsPerDay) : "");
    refillText.Show(!hasAdsLeft);
    // Once the time has passed, the text asks the player to reopen the shop, because opening it is
    // what triggers the refill.
    refillText.SetText(IsTime() ? "<sprite=0>Resets in: " +
                                      context.clock.GetTimeDiffString(context.stats.GetArenaAdCanWatchTime())
                                : "The time is reset! Close and open the shop again to collect your reward!");
}
}
