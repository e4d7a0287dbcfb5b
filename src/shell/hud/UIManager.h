#pragma once

#include "shell/hud/StatusDisplay.h"

namespace shell
{
class SoundManager;

/// What the plain reward screen can show. These are not the reward numbers of the server's gifts.
enum class RewardScreenKind
{
    Gem,
    Coin,
    Egg,
    BronzeKey,
    SilverKey,
    GoldKey,
    ChestTier1,
    ChestTier2,
    ChestTier3,
    DropChanceBoost
};

/// The HUD's frame and the services that all screens share: the message pop-up, the loading cover and the plain reward
/// screen. A feature puts its HUD widgets into one of the groups below, and the layout of each game mode shows or hides
/// those groups as a whole.
class UIManager
{
public:
    UIManager(engine::Loop& loop, state::StatsManager& stats, SoundManager& sound, Widget& root);

    /// Takes markup.
    void OpenPopUp(std::string textMessage);
    void ClosePopUp() { popUpBackground.Hide(); }
    void OpenLoading(bool open) { loadingBackground.Show(open); }
    void OpenRewardScreen(RewardScreenKind kind, int amount);
    void CloseRewardScreen();

    /// The town, the farm maps and the dungeons, or else the solo boss.
    void ChangeGameUI(bool isGlobalBoss);
    void ChangeGameUIArena();
    void ChangeGameUIInfiniteRun();
    /// Offers the town button alone.
    void ChangeGameUIFromTutorialFirst(bool isGlobalBoss);
    void ChangeGameUIFromTutorialSecond(bool isGlobalBoss);

    void UpdateUsernameText() { status.UpdateUsernameText(); }

    /// What is there in every mode.
    Panel hud;
    /// The status, the skill bar and the running effects.
    Panel gameNormalUIHolderMain{hud, "gameNormalUIHolderMain"};
    /// The controls of normal play, in two groups. The second is the row of buttons along the bottom.
    Panel gameNormalUIHolder{gameNormalUIHolderMain, "gameNormalUIHolder"};
    Panel gameNormalUIHolderFirst{gameNormalUIHolder, "gameNormalUIHolderFirst"};
    Panel gameNormalUIHolderSecond{gameNormalUIHolder, "gameNormalUIHolderSecond"};
    /// The buttons that the left column folds away.
    Panel leftButtons{gameNormalUIHolderFirst, "leftButtons", Initially::Hidden};
    Panel globalBossUIHolder{hud, "globalBossUIHolder", Initially::Hidden};
    Panel arenaUIHolder{hud, "arenaUIHolder", Initially::Hidden};
    Panel infiniteRunUIHolder{hud, "infiniteRunUIHolder", Initially::Hidden};

    /// The layouts name these two; their features say what they do.
    Button townButton{gameNormalUIHolderSecond, "townButton"};
    Button caveButton{gameNormalUIHolderSecond, "caveButton"};

    StatusDisplay status;

private:
    void LeftButtonsDownClick();
    void ShowButtonGroups(bool isShown);

    const state::StatsManager& stats;
    SoundManager& sound;

    Button leftArrow{gameNormalUIHolderFirst, "leftArrow", [this] { LeftButtonsDownClick(); }, ButtonColor::DarkGrey};

    Panel popUpBackground;
    Label popUpText{popUpBackground, "popUpText"};
    Button popUpClose{popUpBackground, "popUpClose", [this] { ClosePopUp(); }, ButtonColor::Green};

    Panel rewardScreenBackground;
    Picture rewardIconHolder{rewardScreenBackground, "rewardIconHolder"};
    Label rewardTitleText{rewardScreenBackground, "rewardTitleText"};
    Label rewardAmountText{rewardScreenBackground, "rewardAmountText"};
    Button rewardScreenClose{rewardScreenBackground, "rewardScreenClose", [this] { CloseRewardScreen(); },
                             ButtonColor::Green};

    Panel loadingBackground;
};
}
