/*
 * Puts consent before initialisation: the constructor starts gathering consent, the outcome
 * arrives in `OnConsentGathered`, and `Initialize` follows only if the service then allows ad
 * requests. A failed initialisation puts the state back to `NotStarted`. The privacy button takes
 * a separate path that changes no state here and only logs an error.
 */
#include "shell/ads/MyGoogleAdsController.h"

#include "engine/core/Log.h"
#include "shell/widgets/Widgets.h"

namespace shell
{
MyGoogleAdsController::MyGoogleAdsController(engine::Loop& loop, AdService& service, const AdSettings& settings)
    : service(service), consentController(loop, service, settings.consentTestDeviceId), owner(loop)
{
    service.SetTestDevices(settings.testDeviceIds);
    consentController.GatherConsent([this](const AdService::Error& error) { OnConsentGathered(error); });
}

void MyGoogleAdsController::BindPrivacyButton(Button& button)
{
    button.OnTap([this] { OpenPrivacyOptions(); });
    consentController.SetPrivacyButton(button);
}

void MyGoogleAdsController::OpenPrivacyOptions()
{
    consentController.ShowPrivacyOptionFrom(
        [](const AdService::Error& error)
        {
            if (error)
                engine::LogInfo("Failed to show privacy options form: {}", *error);
        });
}

void MyGoogleAdsController::OnConsentGathered(const AdService::Error& error)
{
    // An error does not end the step: `CanRequestAds` may still be true from an answer given in an
    // earlier run, and then the service is initialised all the same.
    if (error)
        engine::LogInfo("Failed to gather consnet: {}", *error);
    const bool canRequestAds = service.CanRequestAds();
    service.SetAnalyticsCollectionEnabled(canRequestAds);
    if (canRequestAds)
        Initialize();
    engine::LogInfo("User consent received: {}", canRequestAds ? "True" : "False");
}

void MyGoogleAdsController::Initialize()
{
    if (initialization != Initialization::NotStarted)
        return;
    // Set before the call, so that a service that answers at once has its result kept and not
    // overwritten by `InProgress`.
    initialization = Initialization::InProgress;
    engine::LogInfo("Initializing the advertising service.");
    service.Initialize(owner.Guard([this](const AdService::InitializationStatus& status) { OnInitialized(status); }));
}

void MyGoogleAdsController::OnInitialized(const AdService::InitializationStatus& status)
{
    if (!status)
    {
        engine::LogError("The advertising service failed to initialize.");
        initialization = Initialization::NotStarted;
        return;
    }
    for (const AdService::AdapterStatus& adapter : *status)
        engine::LogInfo("Adapter {} is {}", adapter.name, adapter.state);
    engine::LogInfo("The advertising service is initialized.");
    initialization = Initialization::Done;
}
}
