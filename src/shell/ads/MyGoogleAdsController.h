#pragma once

#include "shell/ads/MyGoogleAds.h"

namespace shell
{
/// Starts the advertising service: it gathers the player's consent and, if that allows ads, initialises the service.
class MyGoogleAdsController
{
public:
    MyGoogleAdsController(engine::Loop& loop, AdService& service, const AdSettings& settings);

    /// Makes this the button that opens the privacy options.
    void BindPrivacyButton(Button& button);
    void OpenPrivacyOptions();

    bool IsInitialized() const { return initialization == Initialization::Done; }

private:
    enum class Initialization
    {
        NotStarted,
        InProgress,
        Done
    };

    void OnConsentGathered(const AdService::Error& error);
    void Initialize();
    void OnInitialized(const AdService::InitializationStatus& status);

    AdService& service;
    MyGoogleAds consentController;
    Initialization initialization = Initialization::NotStarted;
    engine::Owner owner;
};
}
