#pragma once

#include "engine/core/Owner.h"
#include "net/Replies.h"
#include "shell/rewards/SkinParts.h"
#include "shell/widgets/Window.h"

namespace shell
{
class AnalyticsManager;
struct Context;
}

namespace economy
{
class PlayerInventory;
class RewardGrant;
}

namespace online
{
/// The gifts that the server holds for the player. The list is fetched every three minutes, and the HUD's button wears
/// a dot while it is not empty. A gift is granted only after the server has deleted it, so none is granted twice.
class RewardInbox
{
public:
    RewardInbox(shell::Context& context, shell::AnalyticsManager& analytics,
                const economy::PlayerInventory& playerInventory, economy::RewardGrant& rewardGrant);

    /// Fetches the list silently and starts the three minutes anew.
    void CallRewards();

    /// Opens the panel, with a new list unless the one at hand is recent.
    void RequestRewards();
    void CloseUI();

    bool GetNotification() const { return !rewards.empty(); }

private:
    struct MessageTab : shell::Panel
    {
        using Panel::Panel;

        shell::Label titleText{*this, "titleText"};
        shell::Label descriptionText{*this, "descriptionText"};
        shell::Picture picture{*this, "picture"};
        shell::Label rewardText{*this, "rewardText"};
        shell::SkinParts skinParts{*this};
        shell::Button claim{*this, "claim", {}, shell::ButtonColor::Green};
    };

    void Update(float frameTime);
    void RequestRewardsOnStart();
    void OnRewardsRequestedCallbackOnStart(int responseCode, const std::string& response);
    void OnRewardsRequestedCallback(int responseCode, const std::string& response);
    void OpenPanel();
    void InstantiateUI();
    void RemoveMessage(const net::MyReward& gift);
    void OnRewardRemovedCallback(int responseCode, const net::MyReward& gift);
    void UpdateNotification() { notificationObject.Show(GetNotification()); }

    shell::Context& context;
    shell::AnalyticsManager& analytics;
    const economy::PlayerInventory& playerInventory;
    economy::RewardGrant& rewardGrant;

    std::vector<net::MyReward> rewards;
    /// How old the list is taken to be.
    float simpleTimer = 0;

    shell::Button inboxButton;
    shell::Panel notificationObject{inboxButton, "inboxDot", shell::Initially::Hidden};
    shell::Window background;
    shell::Rows<MessageTab> messages{background, "gifts"};
    shell::Panel nomessageObject{background, "noGifts"};
    shell::Button closeButton{background, "inboxClose", [this] { CloseUI(); }};

    engine::Owner owner;
};
}
