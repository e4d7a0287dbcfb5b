#pragma once

#include "engine/core/Owner.h"

namespace shell
{
struct Context;
class MyRewardedAd;
class RewardMessages;
}

namespace online
{
/// Trades the day's rewarded ads for arena tickets. An ad is spent when its request leaves, so that it cannot be used
/// twice, and comes back if the server does not confirm the ticket.
class ArenaAd
{
public:
    ArenaAd(shell::Context& context, shell::MyRewardedAd& myRewardedAd, shell::RewardMessages& rewardMessages);

    void WatchAd();

    /// The server has confirmed that it added this many tickets.
    engine::Event<int> onArenaTicketAdWatched;
    /// One of the day's ads was spent or given back.
    engine::Event<> onAdsLeftChanged;

private:
    void GiveAdReward();
    void OnArenaTicketsInsertedCallback(int responseCode, int amount);
    void AddAdsLeft(int amount);

    shell::Context& context;
    shell::MyRewardedAd& myRewardedAd;
    shell::RewardMessages& rewardMessages;
    engine::Owner owner;
};
}
