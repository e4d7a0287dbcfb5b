/*
 * Shows which prizes each rank wins on the boards that hold contests. A tab number here indexes
 * rewardedBoards and differs from the board's number in Boards, so RewardedBoard translates
 * between the two. Opening the window or tapping a tab leads to OpenRewardsScreen, which redraws
 * all rows from the chosen board's Contest.
 */
#include "online/leaderboards/RankRewards.h"

#include "online/leaderboards/Boards.h"
#include "shell/sound/SoundManager.h"
#include "state/record/Item.h"

namespace online
{
namespace
{
// Each board listed here must have a contest, because OpenRewardsScreen dereferences it without a
// check.
constexpr std::array rewardedBoards{net::LeaderboardType::soloboss, net::LeaderboardType::daily,
                                    net::LeaderboardType::arena};

// Tab 0, for example, is the solo boss, which is number 4 in Boards.
const Board& RewardedBoard(std::size_t screen)
{
    return Boards().at(ScreenNumber(rewardedBoards.at(screen)));
}

std::vector<shell::Tabs::Tab> RewardTabs()
{
    std::vector<shell::Tabs::Tab> tabs;
    tabs.reserve(rewardedBoards.size());
    for (std::size_t i = 0; i < rewardedBoards.size(); ++i)
        tabs.push_back({RewardedBoard(i).tab, RewardedBoard(i).icon});
    return tabs;
}
}

RankRewards::RankRewards(shell::Widget& root, shell::SoundManager& sound)
    : sound(sound), rewardsInfoBackground(root, "rankRewards", sound),
      tabs(rewardsInfoBackground, "prizeTabs", RewardTabs(), [this](int screen) { OpenRewardsScreen(screen); })
{
}

void RankRewards::OpenRewardsUI()
{
    // This also plays the button sound, so the opening needs none of its own.
    OpenRewardsScreen(0);
    rewardsInfoBackground.PopUp();
}

void RankRewards::CloseRewardsUI()
{
    rewardsInfoBackground.Close();
}

void RankRewards::OpenRewardsScreen(int screen)
{
    sound.PlayButtonSound();
    tabs.Choose(screen);
    InstantiateRewardsScreen(*RewardedBoard(screen).contest);
}

void RankRewards::InstantiateRewardsScreen(const Contest& contest)
{
    rows.Resize(rankedPlayers);
    for (int rank = 1; rank <= rankedPlayers; ++rank)
    {
        const std::size_t i = rank - 1;
        const state::Item* skin = i < contest.skins.size() ? shell::GetRewardSkin(contest.skins[i]) : nullptr;
        RewardsTab& row = rows[i];
        row.rankIcon.SetIcon(RankIcon(rank));
        row.rankText.SetText("Rank #" + std::to_string(rank));
        // Ranks past the table take its last entry: rank 25 has index 24, which is cut to 10.
        row.gemReward.SetText(std::to_string(contest.gems.at(std::min(i, contest.gems.size() - 1))));
        row.skinReward.Show(skin != nullptr);
        row.skinReward.SetText(skin ? skin->itemName : "");
        row.skinParts.ApplySkinIcons(skin);
    }
}
}
