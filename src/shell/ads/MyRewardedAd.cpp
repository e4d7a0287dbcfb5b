/*
 * Holds at most one loaded ad and replaces it in a cycle: the constructor requests the first,
 * `ShowAd` gives the reward action to the one held, and when that ad closes or fails to open, it
 * is dropped and the next is requested. `Offer` goes round the cycle for players whose ads are
 * removed.
 */
#include "shell/ads/MyRewardedAd.h"

#include "engine/core/Log.h"
#include "state/hub/StatsManager.h"

namespace shell
{
using engine::LogError;
using engine::LogInfo;

MyRewardedAd::MyRewardedAd(engine::Loop& loop, const state::StatsManager& stats, AdService& service,
                           const AdSettings& settings)
    : stats(stats), service(service),
      correctAdId(settings.isTestEnvironment ? settings.testAdUnit : settings.realAdUnit), owner(loop)
{
    LoadAd();
}

void MyRewardedAd::Offer(RewardedAdRewardType rewardedAdRewardType, Action action)
{
    if (stats.GetIsAdsRemoved())
        action();
    else
        ShowAd(rewardedAdRewardType, std::move(action));
}

void MyRewardedAd::ShowAd(RewardedAdRewardType /*rewardedAdRewardType*/, Action action)
{
    // No ad may have arrived yet, or the one held may not be showable. In both cases the action is
    // dropped, not kept for a later ad.
    if (!rewardedAd || !rewardedAd->CanShowAd())
    {
        LogError("Rewarded ad is not ready yet.");
        return;
    }
    LogInfo("Showing rewarded ad.");
    // The callback owns the action and runs it only when the ad reports a reward; closing the ad
    // does not run it.
    rewardedAd->Show(owner.Guard(
        [action = std::move(action)](double amount, const std::string& type)
        {
            LogInfo("Rewarded ad granted a reward: {} {}", amount, type);
            if (action)
                action();
        }));
}

void MyRewardedAd::LoadAd()
{
    // The old ad goes before the new one is requested, so until `OnLoaded` stores the next,
    // `ShowAd` finds none and only logs.
    DestroyAd();
    LogInfo("Loading rewarded ad.");
    service.LoadRewardedAd(correctAdId,
                           owner.Guard([this](std::shared_ptr<RewardedAd> ad, const AdService::Error& error)
                                       { OnLoaded(std::move(ad), error); }));
}

void MyRewardedAd::DestroyAd()
{
    if (!rewardedAd)
        return;
    LogInfo("Destroying rewarded ad.");
    rewardedAd.reset();
}

void MyRewardedAd::OnLoaded(std::shared_ptr<RewardedAd> ad, const AdService::Error& error)
{
    if (error)
    {
        LogError("Rewarded ad failed to load an ad with error : {}", *error);
        return;
    }
    if (!ad)
    {
        LogError("Unexpected error: Rewarded load event fired with null ad and null error.");
        return;
    }
    // Logged before the move, which leaves `ad` null.
    LogInfo("Rewarded ad loaded with response : {}", ad->GetResponseInfo());
    rewardedAd = std::move(ad);
    RegisterEventHandlers(*rewardedAd);
}

void MyRewardedAd::RegisterEventHandlers(RewardedAd& ad)
{
    // The amount is logged in millionths, as it comes: 2500000 with USD means 2.50 dollars.
    ad.onPaid.Subscribe([](std::int64_t micros, const std::string& currency)
                        { LogInfo("Rewarded ad paid {} {}.", micros, currency); });
    ad.onImpression.Subscribe([] { LogInfo("Rewarded ad recorded an impression."); });
    ad.onClicked.Subscribe([] { LogInfo("Rewarded ad was clicked."); });
    ad.onOpened.Subscribe([] { LogInfo("Rewarded ad full screen content opened."); });
    // A showing ends in one of these two events, so both load the next ad. They are tied to the
    // owner because they use this object; the four handlers above capture nothing.
    owner.Listen(ad.onClosed,
                 [this]
                 {
                     LogInfo("Rewarded ad full screen content closed.");
                     LoadAd();
                 });
    owner.Listen(ad.onFailed,
                 [this](const std::string& error)
                 {
                     LogError("Rewarded ad failed to open full screen content with error : {}", error);
                     LoadAd();
                 });
}
}
