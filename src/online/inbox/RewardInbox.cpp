/*
 * Keeps a local list of the server's gifts and turns a claimed one into a reward. Fetches come in
 * two kinds: silent ones at the start, on a timer or through CallRewards, which touch just the
 * list and the dot, and tapped ones, which show the loading cover and end by opening the panel.
 * Both replace the whole list. A claim runs from the row's button to a delete request, and the
 * grant waits for that request's success.
 */
#include "online/inbox/RewardInbox.h"

#include "economy/inventory/PlayerInventory.h"
#include "economy/rewards/RewardGrant.h"
#include "engine/text/Markup.h"
#include "net/API.h"
#include "online/LoadingCover.h"
#include "shell/Context.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/widgets/Texts.h"

namespace online
{
namespace
{
constexpr float refetchSeconds = 180;
// A tap within this time of the last timer reset shows the list at hand instead of asking again.
constexpr float recentSeconds = 30;
constexpr int secondsPerMinute = 60;

// The server's number is cast straight to RewardTypes, so the enum's values have to match the
// server's numbering.
shell::Reward RewardOf(const net::MyReward& gift)
{
    return {static_cast<shell::RewardTypes>(gift.reward_type), static_cast<double>(gift.reward_amount)};
}

// The text depends on the kind of reward: a name for things owned once or switched on, a formatted
// amount for coins, experience and levels, and minutes for the timed boosts. A type without a case
// of its own shows its bare amount.
std::string RewardText(const net::MyReward& gift, const state::StatsManager& stats)
{
    using enum shell::RewardTypes;
    const shell::Reward reward = RewardOf(gift);
    switch (reward.type)
    {
    case skin1:
    case skin2:
    case skin3:
    case skin4:
    case removeads:
    case pet1:
    case pet2:
    case realpet1:
    case arenaspeedx2:
    case arenaspeedx4: return shell::GetRewardName(reward.type, stats);
    case coin:
    case expreward:
    case levelup: return shell::GetRewardAmountText(reward);
    case preciousitemdropchanceboost:
    // The amount is in seconds: 1800 / 60 reads as 30 minutes.
    case coinboost: return std::to_string(gift.reward_amount / secondsPerMinute) + " minutes";
    default: return std::to_string(gift.reward_amount);
    }
}
}

RewardInbox::RewardInbox(shell::Context& context, shell::AnalyticsManager& analytics,
                         const economy::PlayerInventory& playerInventory, economy::RewardGrant& rewardGrant)
    : context(context), analytics(analytics), playerInventory(playerInventory), rewardGrant(rewardGrant),
      inboxButton(
          context.ui.leftButtons, "inboxButton", [this] { RequestRewards(); }, shell::ButtonColor::DarkBlue),
      background(context.root, "inbox", context.sound), owner(context.loop)
{
    inboxButton.SetIcon("icons/mail");
    owner.On(engine::Phase::Update, [this](float frameTime) { Update(frameTime); });
    // Asking at once lets the dot appear without the player opening the inbox.
    RequestRewardsOnStart();
}

void RewardInbox::CallRewards()
{
    // Reset when the request leaves, not when the reply comes, so Update does not send another
    // request each frame while waiting. After a failure the next silent try comes a full period
    // later.
    simpleTimer = 0;
    RequestRewardsOnStart();
}

void RewardInbox::RequestRewards()
{
    analytics.Aggregate(shell::Counter::messagesOpened);
    context.sound.PlayButtonSound();
    if (simpleTimer < recentSeconds)
    {
        OpenPanel();
        return;
    }
    context.ui.OpenLoading(true);
    owner.Start(context.api.GetRewards(context.stats.GetUID(),
                                       std::bind_front(&RewardInbox::OnRewardsRequestedCallback, this)));
}

void RewardInbox::CloseUI()
{
    background.Close();
}

void RewardInbox::Update(float frameTime)
{
    simpleTimer += frameTime;
    if (simpleTimer > refetchSeconds)
        CallRewards();
}

void RewardInbox::RequestRewardsOnStart()
{
    owner.Start(context.api.GetRewards(context.stats.GetUID(),
                                       std::bind_front(&RewardInbox::OnRewardsRequestedCallbackOnStart, this)));
}

void RewardInbox::OnRewardsRequestedCallbackOnStart(int responseCode, const std::string& response)
{
    // A failed or unreadable silent fetch shows nothing to the player and leaves the previous list
    // and dot as they were.
    if (!net::IsSuccess(responseCode))
        return;
    if (auto reply = net::ReadReply<net::MyRewards>(response))
    {
        rewards = std::move(reply->rewards);
        UpdateNotification();
    }
}

void RewardInbox::OnRewardsRequestedCallback(int responseCode, const std::string& response)
{
    auto reply = FinishLoading<net::MyRewards>(context.ui, responseCode, response);
    if (!reply)
        return;
    // Here the age counts from the reply, and a failed request leaves the timer running, so the
    // next tap may ask again.
    simpleTimer = 0;
    rewards = std::move(reply->rewards);
    OpenPanel();
    UpdateNotification();
}

void RewardInbox::OpenPanel()
{
    InstantiateUI();
    background.PopUp();
}

// Rebuilds the rows from the current list. It runs before the panel pops up and again after each
// claim, so the rows and the empty notice follow the list.
void RewardInbox::InstantiateUI()
{
    nomessageObject.Show(rewards.empty());
    messages.Resize(rewards.size());
    for (std::size_t i = 0; i < rewards.size(); ++i)
    {
        const net::MyReward& gift = rewards[i];
        const shell::RewardTypes type = RewardOf(gift).type;
        MessageTab& row = messages[i];
        row.titleText.SetText(engine::PlainText(gift.reward_title));
        row.descriptionText.SetText(engine::PlainText(gift.reward_description));
        row.picture.SetIcon(shell::GetRewardIcon(type));
        row.rewardText.SetText(RewardText(gift, context.stats));
        row.skinParts.ApplySkinIcons(shell::GetRewardSkin(type));
        // The row keeps its own copy: a silent fetch replaces the list under an open panel.
        row.claim.OnTap([this, gift] { RemoveMessage(gift); });
    }
}

void RewardInbox::RemoveMessage(const net::MyReward& gift)
{
    // Room for a skin is checked before the delete request, because the gift is gone from the
    // server by the time it is granted. Other rewards need no slot here and skip the check.
    if (shell::GetRewardSkin(RewardOf(gift).type) && playerInventory.CountEmptySlots(state::ItemType::Skin) == 0)
    {
        context.ui.OpenPopUp(shell::inventoryFullText);
        return;
    }
    context.ui.OpenLoading(true);
    owner.Start(context.api.DeleteReward(gift, std::bind_front(&RewardInbox::OnRewardRemovedCallback, this)));
}

void RewardInbox::OnRewardRemovedCallback(int responseCode, const net::MyReward& gift)
{
    // On failure nothing is granted and the gift stays in the list, so it can be claimed again.
    if (!FinishLoading(context.ui, responseCode))
        return;
    rewardGrant.GrantAndShow(RewardOf(gift));
    // Matched by its uid and not by position, since a fetch may have replaced the list while the
    // request was under way. If the gift is no longer listed, nothing is erased.
    std::erase_if(rewards, [&gift](const net::MyReward& other) { return other.reward_uid == gift.reward_uid; });
    InstantiateUI();
    UpdateNotification();
}
}
