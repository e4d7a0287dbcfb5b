/*
 * Offers a rewarded ad while any are left, then asks the server for one arena ticket and counts
 * the ad as spent. The server's reply either raises the ticket event with the confirmed amount or
 * gives the ad back. The count of ads left lives in the shared stats, and changes made here go
 * through one helper that also tells listeners.
 */
#include "online/arena/ArenaAd.h"

#include "net/API.h"
#include "shell/Context.h"
#include "shell/ads/MyRewardedAd.h"
#include "shell/rewards/RewardMessages.h"
#include "shell/widgets/Texts.h"

namespace online
{
ArenaAd::ArenaAd(shell::Context& context, shell::MyRewardedAd& myRewardedAd, shell::RewardMessages& rewardMessages)
    : context(context), myRewardedAd(myRewardedAd), rewardMessages(rewardMessages), owner(context.loop)
{
}

void ArenaAd::WatchAd()
{
    if (context.stats.GetArenaAdCanWatchCount() > 0)
        myRewardedAd.Offer(shell::RewardedAdRewardType::ArenaTicket, owner.Guard([this] { GiveAdReward(); }));
}

void ArenaAd::GiveAdReward()
{
    // Checked again because the count may have changed while the ad was playing.
    if (context.stats.GetArenaAdCanWatchCount() <= 0)
        return;
    owner.Start(context.api.ArenaInsertTicket(context.stats.GetUID(), 1,
                                              [this](int status, const std::string&, int amount)
                                              { OnArenaTicketsInsertedCallback(status, amount); }));
    AddAdsLeft(-1);
    context.sound.PlayButtonSound();
}

void ArenaAd::OnArenaTicketsInsertedCallback(int responseCode, int amount)
{
    if (net::IsSuccess(responseCode))
    {
        rewardMessages.OpenRewardScreen({shell::RewardTypes::arenaticket, static_cast<double>(amount)});
        onArenaTicketAdWatched.Raise(amount);
        return;
    }
    // A new day may have refilled them meanwhile.
    if (context.stats.GetArenaAdCanWatchCount() < state::arenaAdsPerDay)
        AddAdsLeft(1);
    context.ui.OpenPopUp(shell::cannotConnectText);
}

void ArenaAd::AddAdsLeft(int amount)
{
    // The argument is a change, -1 or 1, not a new total.
    context.stats.SetArenaAdCanWatchCount(amount);
    onAdsLeftChanged.Raise();
}
}
