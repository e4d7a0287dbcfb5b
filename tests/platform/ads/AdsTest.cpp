/*
 * Plays the consent form and the rewarded ad through LocalAdService, whose widgets are tapped by
 * name while the loop is run by hand. The fixture keeps the folder, the settings and the widget
 * root, and each Start builds the service, the controller and the ad anew on them, so an answer
 * given before a restart is still there after it. Results are read from the widgets, the log, the
 * controller and service, and the count of rewards.
 */
#include "engine/core/Log.h"
#include "platform/ads/LocalAdService.h"
#include "shell/ads/MyGoogleAdsController.h"
#include "shell/ads/MyRewardedAd.h"
#include "support/StateFakes.h"

#include <gmock/gmock.h>

namespace
{
using engine::LogLevel;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;
using Step = platform::LocalAdService::Step;

constexpr const char* notReady = "Rewarded ad is not ready yet.";

struct Ads : testing::Test, test::HubFixture
{
    /// Starts the game anew on the same data folder.
    void Start(std::optional<Step> failingStep = {})
    {
        // The ad and the controller were given the service, so they go before emplace destroys the
        // old one. The failing step is set before the new controller is built, so that it holds
        // from the start.
        rewardedAd.reset();
        controller.reset();
        service.emplace(loop, root, folder).SetFailingStep(failingStep);
        controller.emplace(loop, *service, settings).BindPrivacyButton(privacy);
        rewardedAd.emplace(loop, hub, *service, settings);
        loop.Run(0.1);
    }

    void StartWithConsent(std::optional<Step> failingStep = {})
    {
        // This first run only stores the consent. The log is then cleared, so that the messages
        // tested come from the second run.
        Start();
        Tap("consentAccept");
        log.lines.clear();
        Start(failingStep);
    }

    void Tap(std::string_view name)
    {
        root.Find(name)->Tap();
        loop.Run(0.1);
    }

    void Offer()
    {
        rewardedAd->Offer(shell::RewardedAdRewardType::Book, [this] { ++rewards; });
    }

    bool IsShown(std::string_view name) const { return root.Find(name)->IsVisible(); }

    engine::LogCapture log;
    engine::Loop loop;
    shell::Widget root;
    shell::Button privacy{root, "privacy"};
    test::MemoryFolder folder;
    shell::AdSettings settings{"test-unit", "real-unit"};
    std::optional<platform::LocalAdService> service;
    std::optional<shell::MyGoogleAdsController> controller;
    std::optional<shell::MyRewardedAd> rewardedAd;
    int rewards = 0;
};

TEST_F(Ads, ConsentIsAskedOnceAndCanBeChanged)
{
    Start();
    ASSERT_TRUE(IsShown("consent"));
    Tap("consentDecline");
    EXPECT_THAT(log.Messages(LogLevel::Info), Contains("User consent received: False"));

    Start();
    EXPECT_FALSE(IsShown("consent"));
    EXPECT_FALSE(controller->IsInitialized());
    EXPECT_FALSE(service->IsAnalyticsCollectionEnabled());
    Tap("privacy");
    Tap("consentAccept");

    Start();
    EXPECT_FALSE(IsShown("consent"));
    EXPECT_TRUE(controller->IsInitialized());
    EXPECT_TRUE(service->IsAnalyticsCollectionEnabled());
}

TEST_F(Ads, OnlyAnAdWatchedToItsEndPaysAndOnlyOnce)
{
    StartWithConsent();
    Offer();
    // The countdown starts at 5, so 4.8 seconds end just short of the reward, and time after
    // closing earns nothing.
    loop.Run(4.8);
    Tap("adClose");
    loop.Run(5);
    EXPECT_EQ(rewards, 0);

    Offer();
    Offer();
    EXPECT_EQ(root.Find("adCountdown")->GetState().text, "Reward in 5");
    loop.Run(11);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(IsShown("adCard"));
    EXPECT_THAT(log.Messages(LogLevel::Error), ElementsAre(notReady));
}

TEST_F(Ads, NoAdIsShownWithoutConsentOrOnceAdsAreRemoved)
{
    Start();
    Tap("consentDecline");
    Offer();
    Tap("consentDecline");
    EXPECT_FALSE(IsShown("adCard"));

    // The offer brings the question back, and accepting it leads straight on to the ad without
    // another offer.
    Offer();
    Tap("consentAccept");
    loop.Run(5);
    EXPECT_EQ(rewards, 1);

    hub.RemoveAds();
    // With ads removed the reward is paid within the call, before the loop runs again.
    Offer();
    EXPECT_EQ(rewards, 2);
    EXPECT_FALSE(IsShown("adCard"));
}

TEST_F(Ads, AFailedConsentStepFallsBackOnTheStoredAnswer)
{
    Start(Step::Form);
    EXPECT_FALSE(controller->IsInitialized());
    Tap("privacy");
    EXPECT_THAT(log.Messages(LogLevel::Info), Contains(StartsWith("Failed to show privacy options form: ")));

    StartWithConsent(Step::ConsentUpdate);
    EXPECT_THAT(log.Messages(LogLevel::Info), Contains(StartsWith("Failed to gather consnet: ")));
    EXPECT_TRUE(controller->IsInitialized());
}

TEST_F(Ads, OnlyAFailedLoadLeavesTheGameWithoutAds)
{
    // Each number is the rewards from two offers, with the fault lifted after the first. A failed
    // initialization costs neither, a failed show costs the first, and a failed load costs both,
    // since lifting the fault brings no new ad within the test.
    for (const auto& [step, expectedRewards] : {std::pair{Step::Initialization, 2}, {Step::Show, 1}, {Step::Load, 0}})
    {
        rewards = 0;
        StartWithConsent(step);
        EXPECT_EQ(controller->IsInitialized(), step != Step::Initialization);
        Offer();
        service->SetFailingStep(std::nullopt);
        loop.Run(6);
        Offer();
        loop.Run(6);
        EXPECT_EQ(rewards, expectedRewards);
        EXPECT_FALSE(log.Messages(LogLevel::Error).empty());
    }
}

TEST_F(Ads, TheEnvironmentChoosesTheAdUnit)
{
    StartWithConsent();
    EXPECT_THAT(log.Messages(LogLevel::Info), Contains(testing::EndsWith("test-unit")));
    settings.isTestEnvironment = false;
    Start();
    EXPECT_THAT(log.Messages(LogLevel::Info), Contains(testing::EndsWith("real-unit")));
}
}
