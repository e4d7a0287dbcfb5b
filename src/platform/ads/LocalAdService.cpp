/*
 * Plays the part of an ad network inside the game, with a consent form and a countdown card. A
 * loaded ad goes through `Show`, which asks for consent if it is lacking, then `Present`, which
 * checks again and opens the card, whose closing gives the reward or not. `Outcome` is consulted
 * at every step, so a chosen step can be made to fail.
 */
#include "platform/ads/LocalAdService.h"

namespace platform
{
// An ad refers to its service and must not be used after it. It can share ownership of itself,
// which `Show` relies on.
class LocalAdService::Ad : public shell::RewardedAd, public std::enable_shared_from_this<Ad>
{
public:
    Ad(LocalAdService& service, std::string adUnit) : service(service), adUnit(std::move(adUnit)) {}

    std::string GetResponseInfo() const override { return "local card for " + adUnit; }
    bool CanShowAd() const override { return !isUsed && !service.card.IsOpen(); }

    void Show(RewardCallback onReward) override
    {
        // An ad is spent by the attempt, even if the player then declines or the step fails;
        // another has to be loaded.
        isUsed = true;
        // The captured pointer keeps the ad alive while the form and the card are open, even if
        // the caller drops its own.
        const auto present = [ad = shared_from_this(), onReward] { ad->service.Present(ad, onReward); };
        if (service.CanRequestAds())
            present();
        else
            service.form.Ask(present);
    }

private:
    LocalAdService& service;
    std::string adUnit;
    bool isUsed = false;
};

LocalAdService::LocalAdService(engine::Loop& loop, shell::Widget& root, state::DataFolder& folder)
    : form(root, folder), card(loop, root), owner(loop)
{
}

void LocalAdService::UpdateConsent(const std::string& /*testDeviceId*/, Callback onDone)
{
    // The outcome is worked out when the callback runs, not when it is scheduled, so a failing
    // step set in between still counts. Loading and initialising do the same.
    owner.After(0, [this, onDone = std::move(onDone)] { onDone(Outcome(Step::ConsentUpdate)); });
}

void LocalAdService::ShowConsentFormIfRequired(Callback onDone)
{
    // A refusal is an answer too, so a player who declined is not asked again here. In that case
    // the callback runs before this method returns.
    if (form.IsAnswered())
        onDone(std::nullopt);
    else
        ShowPrivacyOptionsForm(std::move(onDone));
}

void LocalAdService::ShowPrivacyOptionsForm(Callback onDone)
{
    if (const Error error = Outcome(Step::Form))
        onDone(error);
    else
        form.Ask([onDone = std::move(onDone)] { onDone(std::nullopt); });
}

void LocalAdService::Initialize(std::function<void(const InitializationStatus&)> onDone)
{
    owner.After(0,
                [this, onDone = std::move(onDone)]
                {
                    if (Outcome(Step::Initialization))
                        onDone(std::nullopt);
                    else
                        onDone(std::vector<AdapterStatus>{{"Local", "Ready"}});
                });
}

void LocalAdService::LoadRewardedAd(const std::string& adUnit, LoadCallback onDone)
{
    owner.After(0,
                [this, adUnit, onDone = std::move(onDone)]
                {
                    const Error error = Outcome(Step::Load);
                    // The receiver gets either an ad or an error, never both.
                    onDone(error ? nullptr : std::make_shared<Ad>(*this, adUnit), error);
                });
}

shell::AdService::Error LocalAdService::Outcome(Step step) const
{
    // An empty `failingStep` equals no step, so nothing fails by default.
    return failingStep == step ? Error("The service is unavailable.") : std::nullopt;
}

void LocalAdService::Present(const std::shared_ptr<Ad>& ad, const shell::RewardedAd::RewardCallback& onReward)
{
    // Consent is checked here as well because the form may just have been answered with a refusal.
    // The ad then raises `onFailed`, and the card stays closed.
    if (const Error error = CanRequestAds() ? Outcome(Step::Show) : "The player has declined ads.")
    {
        ad->onFailed.Raise(*error);
        return;
    }
    card.Open(
        [ad, onReward](bool wasWatchedToTheEnd)
        {
            // The reward comes before `onClosed`. Closing the card early raises `onClosed` alone.
            if (wasWatchedToTheEnd)
                onReward(1, "bonus");
            ad->onClosed.Raise();
        });
    ad->onOpened.Raise();
    ad->onImpression.Raise();
}
}
