/*
 * Shows rewards in one pop-up whose close button changes its job: after a single reward it closes
 * the screen, within a batch it brings the next reward. For a batch of three, the first two taps
 * show the second and third rewards, and the third tap finds the queue empty and closes.
 */
#include "shell/rewards/RewardMessages.h"

#include "shell/sound/SoundManager.h"

namespace shell
{
RewardMessages::RewardMessages(Widget& root, const state::StatsManager& stats, SoundManager& sound)
    : stats(stats), sound(sound), rewardScreenBackground(root, "rewardPopUp", Initially::Hidden)
{
}

void RewardMessages::OpenRewardScreen(Reward reward)
{
    closeButton.OnTap([this] { CloseRewardScreen(); });
    Show(reward);
}

void RewardMessages::AssignRewardList(std::vector<Reward> rewards)
{
    queue = std::move(rewards);
    OpenRewardScreenFromQueue();
}

void RewardMessages::CloseRewardScreen()
{
    sound.PlayButtonSound();
    rewardScreenBackground.Hide();
    onClosed.Raise();
}

void RewardMessages::OpenRewardScreenFromQueue()
{
    if (queue.empty())
    {
        CloseRewardScreen();
        return;
    }
    // Copied, because the erase invalidates any reference to the front element.
    const Reward head = queue.front();
    queue.erase(queue.begin());
    closeButton.OnTap([this] { OpenRewardScreenFromQueue(); });
    Show(head);
}

void RewardMessages::Show(Reward reward)
{
    sound.PlayUIRewardSound();
    picture.SetIcon(GetRewardIcon(reward.type));
    // A reward that is no skin passes null, which clears the pieces of a skin shown before.
    skinParts.ApplySkinIcons(GetRewardSkin(reward.type));
    rewardNameText.SetText(GetRewardName(reward.type, stats));
    rewardAmountText.SetText(GetRewardAmountText(reward));
    rewardScreenBackground.Show();
    rewardScreenBackground.Pulse();
}
}
