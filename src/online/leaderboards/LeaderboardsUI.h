#pragma once

#include "engine/core/Owner.h"
#include "online/leaderboards/Boards.h"
#include "online/leaderboards/RankRewards.h"
#include "shell/widgets/Window.h"

namespace shell
{
class AnalyticsManager;
struct Context;
}

namespace online
{
class RequestTimers;
class UsernameScreen;

/// The leaderboards window: one list that shows whichever of the `Boards` is chosen, with the player's own row below
/// it. A board is fetched when he looks at it, and kept for up to three minutes or until one of his scores has been
/// sent.
class LeaderboardsUI
{
public:
    LeaderboardsUI(shell::Context& context, shell::AnalyticsManager& analytics, UsernameScreen& usernameScreen,
                   RequestTimers& requestTimers);

    /// Opens the level board or, for a player without a name, the username dialog.
    void OpenLeaderboardUI();
    void CloseUI();

    /// Makes every board stale.
    void CanGetNewData();
    void SetArenaLeaderBoardCanGetNewData();

    /// Shows the daily points that wait to be sent. Each kill calls for it.
    void UpdateRankInfo();

private:
    struct LeaderboardTab : shell::Panel
    {
        using Panel::Panel;

        void SetRank(int rank);
        void SetEntry(const Board& board, std::string_view username, double score);

        shell::Panel ownMark{*this, "ownMark"};
        shell::Picture rankIcon{*this, "rankIcon"};
        shell::Label rankText{*this, "rankText"};
        shell::Label usernameText{*this, "usernameText"};
        shell::Label scoreText{*this, "scoreText"};
    };

    struct Screen
    {
        net::LeaderboardData data;
        /// Whether `data` may be shown again without a request.
        bool isFresh = false;
        engine::DateTime resetTime;
    };

    void Update(float frameTime);
    void OnTabTapped(int screen);
    void RequestLeaderboardData(int screen);
    void RequestDailyLeaderboardDataOnScoreSentIfOpen();
    void OnLeaderboardCallback(int screen, int responseCode, const std::string& response);
    void OpenScreen(int screen);
    void InstantiateLeaderboard(const Board& board, const net::LeaderboardData& data);
    void SetLeaderboardResetTime();
    void UpdateResetTimerText();
    void UpdateRankSentTimerInfo();
    void UpdateScoresSentInfo();

    shell::Context& context;
    shell::AnalyticsManager& analytics;
    UsernameScreen& usernameScreen;
    const RequestTimers& requestTimers;

    std::array<Screen, boardCount> screens;
    /// Since the boards were last made stale.
    float simpleTimer = 0;

    shell::Button leaderboardButton;
    shell::Window background;
    RankRewards rankRewards;
    shell::Tabs tabs;
    shell::Picture boardPicture{background, "boardPicture"};
    shell::Label scoreText{background, "scoreHeader"};
    shell::Rows<LeaderboardTab> rows{background, "ranks"};
    LeaderboardTab ownRow{background, "ownRank"};
    shell::Label resetTimerText{background, "resetTimerText"};
    shell::Panel dailyInfoObj{background, "dailyInfo"};
    shell::Label dailyRankPointsSentText{dailyInfoObj, "dailyPointsText"};
    shell::Label dailyRankPointsSentTimerText{dailyInfoObj, "dailyTimerText"};
    shell::Label leaderboardsUpdatedEveryMinuteText{background, "scoreUpdateText"};
    shell::Button rewardsInfoBubble{background, "rankRewardsButton", [this] { rankRewards.OpenRewardsUI(); },
                                    shell::ButtonColor::Yellow};
    shell::Button closeButton{background, "leaderboardsClose", [this] { CloseUI(); }};

    engine::Owner owner;
};
}
