#pragma once

#include "engine/core/Event.h"

#include <optional>
#include <string>

namespace shell
{
/// The advertising configuration of a build.
struct AdSettings
{
    std::string testAdUnit;
    std::string realAdUnit;
    std::vector<std::string> testDeviceIds;
    std::string consentTestDeviceId;
    bool isTestEnvironment = true;
};

/// A loaded ad, which can be shown once. Its holder may let go of it in any of its events.
class RewardedAd
{
public:
    using RewardCallback = std::function<void(double amount, const std::string& type)>;

    virtual ~RewardedAd() = default;

    virtual std::string GetResponseInfo() const = 0;
    virtual bool CanShowAd() const = 0;
    /// Ends in `onClosed` or `onFailed`. If the player earns the reward, `onReward` runs before that.
    virtual void Show(RewardCallback onReward) = 0;

    engine::Event<std::int64_t, std::string> onPaid; ///< Millionths of a currency, and its code.
    engine::Event<> onImpression;
    engine::Event<> onClicked;
    engine::Event<> onOpened;
    engine::Event<> onClosed;
    engine::Event<std::string> onFailed;
};

/// The port to the advertising service and its consent forms. It calls back on the game's own thread.
class AdService
{
public:
    /// The message of a step that failed.
    using Error = std::optional<std::string>;
    using Callback = std::function<void(const Error&)>;

    struct AdapterStatus
    {
        std::string name;
        std::string state;
    };
    /// Absent when the initialisation failed.
    using InitializationStatus = std::optional<std::vector<AdapterStatus>>;
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, const Error&)>;

    virtual ~AdService() = default;

    virtual void SetTestDevices(const std::vector<std::string>& deviceIds) = 0;

    virtual void UpdateConsent(const std::string& testDeviceId, Callback onDone) = 0;
    virtual void ShowConsentFormIfRequired(Callback onDone) = 0;
    virtual bool IsPrivacyOptionsRequired() const = 0;
    virtual void ShowPrivacyOptionsForm(Callback onDone) = 0;
    /// From the player's latest answer, which may be that of an earlier run.
    virtual bool CanRequestAds() const = 0;
    /// The switch of the platform's own usage analytics, not of `AnalyticsManager`.
    virtual void SetAnalyticsCollectionEnabled(bool isEnabled) = 0;

    virtual void Initialize(std::function<void(const InitializationStatus&)> onDone) = 0;
    virtual void LoadRewardedAd(const std::string& adUnit, LoadCallback onDone) = 0;
};
}
