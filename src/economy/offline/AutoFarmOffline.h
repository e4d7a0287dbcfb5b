#pragma once

#include "economy/offline/OfflineReward.h"
#include "shell/rewards/RewardTypes.h"
#include "shell/widgets/Window.h"

namespace shell
{
struct Context;
class MyRewardedAd;
class RewardMessages;
}

namespace state
{
class SaveGame;
}

namespace economy
{
/// The welcome-back screen. When the game starts after more than a minute away, it offers what the hero has hunted
/// since: plainly, or threefold for an ad. The reward is not saved, so leaving the screen or the game forgoes it.
class AutoFarmOffline
{
public:
    AutoFarmOffline(shell::Context& context, shell::MyRewardedAd& myRewardedAd, shell::RewardMessages& rewardMessages);

    /// Runs once, when the game scene starts. `enemies` are those of tier 1, from the weakest up.
    void CheckOfflineFarmTimer(std::span<const world::EnemyDefinition> enemies, state::SaveGame& saveGame);

    void Collect();
    void CollectX3();
    void AreYouSureScreen();
    void AreYouSureNo();
    void CloseUI();

private:
    void OpenUI(double seconds, const OfflineReward& reward);
    void GiveAdReward();
    void Grant(int factor);
    void Dismiss();

    /// The reward as its rows and pop-ups show it.
    std::vector<shell::Reward> Itemise(const OfflineReward& reward, int factor) const;

    shell::Context& context;
    shell::MyRewardedAd& myRewardedAd;
    shell::RewardMessages& rewardMessages;
    /// Held only while the screen offers it, so that it cannot be paid twice.
    std::optional<OfflineReward> offered;

    shell::Window background;
    shell::Button closeButton{background, "offlineClose", [this] { AreYouSureScreen(); }};
    shell::Bar offlineTime{background, "offlineTime"};
    shell::Label enemyDividerTimeInfoText{background, "enemyDividerTimeInfoText"};
    shell::Label enemiesSlayedText{background, "enemiesSlayedText"};
    shell::Rows<shell::Label> rewardRows{background, "offlineRewards"};
    shell::Button collect{background, "offlineCollect", [this] { Collect(); }, shell::ButtonColor::Green};
    shell::Button collectX3{background, "offlineCollectX3", [this] { CollectX3(); }, shell::ButtonColor::Purple};
    shell::Window sureScreen{background, "offlineSure"};
    shell::Button leave{sureScreen, "offlineLeave", [this] { CloseUI(); }, shell::ButtonColor::Red};
    shell::Button stay{sureScreen, "offlineStay", [this] { AreYouSureNo(); }, shell::ButtonColor::Green};
};
}
