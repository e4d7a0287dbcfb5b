#pragma once

#include "engine/core/Owner.h"
#include "shell/ads/AdService.h"

namespace state
{
class StatsManager;
}

namespace shell
{
/// The bonus for which an ad is shown. All kinds are treated alike.
enum class RewardedAdRewardType
{
    Book,
    Piggy,
    DailyQuest,
    ArenaTicket,
    OfflineFarm,
    InfiniteRunSpeed,
    InfiniteRunDamage
};

/// Keeps one rewarded ad loaded, shows it on request and then loads the next.
class MyRewardedAd
{
public:
    using Action = std::function<void()>;

    MyRewardedAd(engine::Loop& loop, const state::StatsManager& stats, AdService& service, const AdSettings& settings);

    /// What every button with an ad reward calls: runs `action` at once for a player whose ads are removed, and
    /// otherwise shows an ad for it. The game goes on behind an ad, so the action checks its own conditions again.
    void Offer(RewardedAdRewardType rewardedAdRewardType, Action action);

    /// Runs `action` if the player earns the ad's reward. The caller never hears of a failure.
    void ShowAd(RewardedAdRewardType rewardedAdRewardType, Action action);

private:
    void LoadAd();
    void DestroyAd();
    void OnLoaded(std::shared_ptr<RewardedAd> ad, const AdService::Error& error);
    void RegisterEventHandlers(RewardedAd& ad);

    const state::StatsManager& stats;
    AdService& service;
    std::string correctAdId;
    std::shared_ptr<RewardedAd> rewardedAd;
    engine::Owner owner;
};
}
