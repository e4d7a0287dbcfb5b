/*
 * Asks the service for consent in two steps, the information update and then the form if one is
 * required, and opens the privacy options form on request. The outcome of either goes to the
 * caller's callback.
 */
#include "shell/ads/MyGoogleAds.h"

#include "shell/widgets/Widgets.h"

namespace shell
{
MyGoogleAds::MyGoogleAds(engine::Loop& loop, AdService& service, std::string testDeviceId)
    : service(service), testDeviceId(std::move(testDeviceId)), owner(loop)
{
}

void MyGoogleAds::GatherConsent(AdService::Callback onComplete)
{
    const auto onUpdated = [this, onComplete = std::move(onComplete)](const AdService::Error& error)
    {
        if (error)
        {
            onComplete(error);
            return;
        }
        // The button is optional: with none set, the form step still follows.
        if (privacyButton)
            privacyButton->SetEnabled(service.IsPrivacyOptionsRequired());
        service.ShowConsentFormIfRequired(owner.Guard(onComplete));
    };
    service.UpdateConsent(testDeviceId, owner.Guard(onUpdated));
}

void MyGoogleAds::ShowPrivacyOptionFrom(AdService::Callback onComplete)
{
    service.ShowPrivacyOptionsForm(owner.Guard(std::move(onComplete)));
}
}
