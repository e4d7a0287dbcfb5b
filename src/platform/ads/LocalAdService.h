#pragma once

#include "platform/ads/AdCard.h"
#include "platform/ads/ConsentForm.h"
#include "shell/ads/AdService.h"

namespace platform
{
/// An advertising service that lives in the game and sends nothing anywhere. Like a remote one it answers on a later
/// frame. It shows no ad without consent: a player who declined and then asks for an ad gets the form again.
class LocalAdService : public shell::AdService
{
public:
    enum class Step
    {
        ConsentUpdate,
        Form,
        Initialization,
        Load,
        Show
    };

    LocalAdService(engine::Loop& loop, shell::Widget& root, state::DataFolder& folder);

    /// Makes one step fail from now on, or none.
    void SetFailingStep(std::optional<Step> step) { failingStep = step; }
    bool IsAnalyticsCollectionEnabled() const { return isAnalyticsCollectionEnabled; }

    void SetTestDevices(const std::vector<std::string>& /*deviceIds*/) override {}
    void UpdateConsent(const std::string& testDeviceId, Callback onDone) override;
    void ShowConsentFormIfRequired(Callback onDone) override;
    bool IsPrivacyOptionsRequired() const override { return true; }
    void ShowPrivacyOptionsForm(Callback onDone) override;
    bool CanRequestAds() const override { return form.IsAccepted(); }
    void SetAnalyticsCollectionEnabled(bool isEnabled) override { isAnalyticsCollectionEnabled = isEnabled; }
    void Initialize(std::function<void(const InitializationStatus&)> onDone) override;
    void LoadRewardedAd(const std::string& adUnit, LoadCallback onDone) override;

private:
    class Ad;

    Error Outcome(Step step) const;
    void Present(const std::shared_ptr<Ad>& ad, const shell::RewardedAd::RewardCallback& onReward);

    ConsentForm form;
    AdCard card;
    std::optional<Step> failingStep;
    bool isAnalyticsCollectionEnabled = false;
    engine::Owner owner;
};
}
