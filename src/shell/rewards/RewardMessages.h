#pragma once

#include "shell/rewards/RewardTypes.h"
#include "shell/rewards/SkinParts.h"

namespace shell
{
class SoundManager;

/// The reward pop-up, and the queue that shows a batch of rewards one after another. It only shows: the caller has
/// granted the goods already.
class RewardMessages
{
public:
    RewardMessages(Widget& root, const state::StatsManager& stats, SoundManager& sound);

    /// Shows one reward. Closing it closes the screen, even if rewards of a batch were still waiting.
    void OpenRewardScreen(Reward reward);

    /// Replaces the queue and shows its first reward. An empty batch closes the screen.
    void AssignRewardList(std::vector<Reward> rewards);

    void CloseRewardScreen();

    /// How many rewards of a batch wait behind the one shown.
    std::size_t Waiting() const { return queue.size(); }

    /// Level-up banners of the offline reward wait for this.
    engine::Event<> onClosed;

private:
    void OpenRewardScreenFromQueue();
    void Show(Reward reward);

    const state::StatsManager& stats;
    SoundManager& sound;
    std::vector<Reward> queue;

    Panel rewardScreenBackground;
    Picture picture{rewardScreenBackground, "rewardPicture"};
    SkinParts skinParts{rewardScreenBackground};
    Label rewardNameText{rewardScreenBackground, "rewardNameText"};
    Label rewardAmountText{rewardScreenBackground, "rewardAmountText"};
    Button closeButton{rewardScreenBackground, "rewardPopUpClose", {}, ButtonColor::Green};
};
}
