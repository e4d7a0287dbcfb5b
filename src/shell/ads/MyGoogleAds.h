#pragma once

#include "engine/core/Owner.h"
#include "shell/ads/AdService.h"

namespace shell
{
class Button;

/// Speaks to the consent part of the advertising service.
class MyGoogleAds
{
public:
    MyGoogleAds(engine::Loop& loop, AdService& service, std::string testDeviceId);

    /// Updates the consent information, and then shows the consent form if one is required.
    void GatherConsent(AdService::Callback onComplete);
    void ShowPrivacyOptionFrom(AdService::Callback onComplete);

    /// The consent update enables the button only where privacy options are required. It must live as long as the loop
    /// runs.
    void SetPrivacyButton(Button& button) { privacyButton = &button; }

private:
    AdService& service;
    std::string testDeviceId;
    Button* privacyButton = nullptr;
    engine::Owner owner;
};
}
