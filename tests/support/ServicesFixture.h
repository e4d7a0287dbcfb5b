#pragma once

#include "engine/stage/Stage.h"
#include "engine/text/Markup.h"
#include "net/API.h"
#include "net/CurrentTime.h"
#include "platform/ResourceContent.h"
#include "platform/ads/LocalAdService.h"
#include "shell/Context.h"
#include "shell/ads/MyRewardedAd.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/rewards/RewardMessages.h"
#include "state/save/AESManager.h"
#include "support/FakeHttp.h"
#include "support/RecordingAudio.h"
#include "support/StateFakes.h"

namespace test
{
/// The shell's services around a new player's record, for testing one feature without the rest of the game.
struct ServicesFixture
{
    ServicesFixture()
    {
        clock.SetCurrentTime(Date("2026-03-14T12:00:00Z"));
        loop.Run(0.1);
    }

    shell::Widget& Find(std::string_view path) const
    {
        if (shell::Widget* widget = root.Find(path))
            return *widget;
        throw std::logic_error("There is no widget " + std::string(path));
    }

    void Tap(std::string_view path) const { Find(path).Tap(); }
    const std::string& Text(std::string_view path) const { return Find(path).GetState().text; }
    bool IsVisible(std::string_view path) const { return Find(path).IsVisible(); }
    shell::ButtonColor ColorOf(std::string_view path) const { return Find(path).GetState().color; }
    double Counted(shell::Counter counter) const { return analytics.GetAnalyticStats()[counter]; }

    /// Answers the oldest open request to `path`, lets the answer arrive, and returns the request.
    const net::HttpRequest& Answer(std::string_view path, int status, std::string text = "")
    {
        const net::HttpRequest& request = http.Answer(path, status, std::move(text));
        loop.Run(0.05);
        return request;
    }

    /// Sits through the ad that was just asked for, giving consent first if that is still open.
    void WatchAd()
    {
        Tap("consentAccept");
        loop.Run(5.2);
    }

    /// Closes the message pop-up and returns what it said, or nothing if it was not open.
    std::string TakePopUp()
    {
        std::string text = IsVisible("popUpText") ? engine::StripMarkup(Text("popUpText")) : "";
        ui.ClosePopUp();
        return text;
    }

    /// Closes the reward pop-ups one by one and returns each as "name: amount".
    std::vector<std::string> CloseRewards() const
    {
        std::vector<std::string> shown;
        for (; IsVisible("rewardPopUp"); Tap("rewardPopUpClose"))
            shown.push_back(Text("rewardPopUp/rewardNameText") + ": " + Text("rewardPopUp/rewardAmountText"));
        return shown;
    }

    engine::Loop loop;
    engine::Random random{1};
    platform::ResourceContent content;
    engine::Stage stage{loop, content};
    FakeHttp http;
    net::MyServer server;
    net::API api{http, server, {}};
    net::CurrentTime clock{loop, api};
    state::StatsManager hub{clock, random};
    state::Stats& stats = hub.GetStats();
    MemoryFolder folder;
    state::AESManager cipher{"0123456789abcdef", "fedcba9876543210"};
    RecordingAudio audio;
    shell::Widget root;
    shell::SoundManager sound{loop, audio, hub};
    shell::UIManager ui{loop, hub, sound, root};
    shell::Context context{loop, random, stage, hub, api, clock, root, sound, ui};
    shell::AnalyticsManager analytics{loop, hub, api, folder, cipher, server};
    platform::LocalAdService adService{loop, root, folder};
    shell::MyRewardedAd rewardedAd{loop, hub, adService, {}};
    shell::RewardMessages rewardMessages{root, hub, sound};
};
}
