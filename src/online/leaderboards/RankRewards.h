/*
 * Holds the widgets of a reward window: underlined tabs, and rows that each set a rank beside its
 * gem and skin prizes. The close button takes the same path as a caller, through CloseRewardsUI.
 */
#pragma once

#include "shell/rewards/SkinParts.h"
#include "shell/widgets/UnderlinedTabs.h"
#include "shell/widgets/Window.h"

namespace shell
{
class SoundManager;
}

namespace online
{
struct Contest;

/// The window that lists what each rank wins when a board is reset. It only informs.
class RankRewards
{
public:
    RankRewards(shell::Widget& root, shell::SoundManager& sound);

    void OpenRewardsUI();
    void CloseRewardsUI();

private:
    struct RewardsTab : shell::Panel
    {
        using Panel::Panel;

        shell::Picture rankIcon{*this, "rankIcon"};
        shell::Label rankText{*this, "rankText"};
        shell::Label gemReward{*this, "gemReward"};
        shell::Label skinReward{*this, "skinReward"};
        shell::SkinParts skinParts{*this};
    };

    void OpenRewardsScreen(int screen);
    void InstantiateRewardsScreen(const Contest& contest);

    shell::SoundManager& sound;

    // Must stay above rows and closeButton: members are built in declaration order, and both take
    // this window in their initializers.
    shell::Window rewardsInfoBackground;
    shell::UnderlinedTabs tabs;
    shell::Rows<RewardsTab> rows{rewardsInfoBackground, "prizes"};
    shell::Button closeButton{rewardsInfoBackground, "rankRewardsClose", [this] { CloseRewardsUI(); }};
};
}
