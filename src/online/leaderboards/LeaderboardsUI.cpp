/*
 * Fetches, caches and draws the leaderboards in a single window. A tap on a tab or on the entrance
 * button either draws the cached board or sends a request, whose callback stores the reply, marks
 * it fresh and draws it through OpenScreen. Each board has a Screen at the same index as in
 * Boards, and that index is also its tab number. Freshness ends for all boards together, by the
 * timer or when a score is sent. A tick each second renews the countdown texts.
 */
#include "online/leaderboards/LeaderboardsUI.h"

#include "engine/text/FormatNumber.h"
#include "engine/text/Markup.h"
#include "net/CurrentTime.h"
#include "online/LoadingCover.h"
#include "online/leaderboards/RequestTimers.h"
#include "online/username/UsernameScreen.h"
#include "shell/Context.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/widgets/Texts.h"

namespace online
{
namespace
{
using net::LeaderboardType;

constexpr float cacheSeconds = 180;
// Real ranks start at 1, so 0 matches no row and stands for a player who is not on the board.
constexpr int noRank = 0;

std::vector<shell::Tabs::Tab> BoardTabs()
{
    std::vector<shell::Tabs::Tab> tabs;
    for (const Board& board : Boards())
        tabs.push_back({board.tab, board.icon});
    return tabs;
}
}

// Shows either the medal or the number: ranks 1 to 3 get the medal, higher ones the number, and
// noRank neither.
void LeaderboardsUI::LeaderboardTab::SetRank(int rank)
{
    const std::string medal = RankIcon(rank);
    rankIcon.SetIcon(medal);
    rankIcon.Show(!medal.empty());
    rankText.SetText(std::to_string(rank));
    rankText.Show(medal.empty() && rank != noRank);
}

void LeaderboardsUI::LeaderboardTab::SetEntry(const Board& board, std::string_view username, double score)
{
    usernameText.SetText(shell::WithIcon(engine::PlainText(username)));
    scoreText.SetText(board.scoreText(score));
}

LeaderboardsUI::LeaderboardsUI(shell::Context& context, shell::AnalyticsManager& analytics,
                               UsernameScreen& usernameScreen, RequestTimers& requestTimers)
    : context(context), analytics(analytics), usernameScreen(usernameScreen), requestTimers(requestTimers),
      leaderboardButton(
          context.ui.leftButtons, "leaderboardsButton", [this] { OpenLeaderboardUI(); }, shell::ButtonColor::DarkBlue),
      background(context.root, "leaderboards", context.sound), rankRewards(context.root, context.sound),
      tabs(background, "boardTabs", BoardTabs(), shell::ButtonColor::LightBlue,
           [this](int screen) { OnTabTapped(screen); }),
      owner(context.loop)
{
    leaderboardButton.SetIcon("icons/trophy");
    owner.On(engine::Phase::Update, [this](float frameTime) { Update(frameTime); });
    // These texts count down, so they are rewritten each second. The waiting points are not among
    // them and change only through UpdateRankInfo.
    owner.Every(1,
                [this]
                {
                    UpdateResetTimerText();
                    UpdateRankSentTimerInfo();
                    UpdateScoresSentInfo();
                });
    owner.Listen(requestTimers.onScoreSent, [this] { CanGetNewData(); });
    owner.Listen(requestTimers.onDailyScoreSent, [this] { RequestDailyLeaderboardDataOnScoreSentIfOpen(); });
}

void LeaderboardsUI::OpenLeaderboardUI()
{
    analytics.Aggregate(shell::Counter::leaderboardClicked);
    context.sound.PlayButtonSound();
    // The reset times are worked out on each opening and then kept, so the countdown runs towards
    // a fixed moment.
    SetLeaderboardResetTime();

    const int level = ScreenNumber(LeaderboardType::level);
    if (!context.stats.GetIsUsernameChosen())
    {
        usernameScreen.OpenUsernameChooseBackground();
    }
    else if (screens.at(level).isFresh)
    {
        // The cached board needs no request, so the window can pop up at once. In the other case
        // it stays closed until the reply arrives.
        background.PopUp();
        OpenScreen(level);
    }
    else
    {
        RequestLeaderboardData(level);
    }
}

void LeaderboardsUI::CloseUI()
{
    background.Close();
}

void LeaderboardsUI::CanGetNewData()
{
    // Only the flags are cleared. The data stays, so a board in view remains as it is until it is
    // opened or fetched again.
    for (Screen& screen : screens)
        screen.isFresh = false;
    simpleTimer = 0;
}

void LeaderboardsUI::SetArenaLeaderBoardCanGetNewData()
{
    screens.at(ScreenNumber(LeaderboardType::arena)).isFresh = false;
}

void LeaderboardsUI::Update(float frameTime)
{
    // The time runs from the last clearing and not from each fetch: a board fetched at second 170
    // is stale about 10 seconds later.
    simpleTimer += frameTime;
    if (simpleTimer > cacheSeconds)
        CanGetNewData();
}

void LeaderboardsUI::OnTabTapped(int screen)
{
    context.sound.PlayButtonSound();
    // Only opening the window fetches the level board.
    if (screens.at(screen).isFresh || screen == ScreenNumber(LeaderboardType::level))
        OpenScreen(screen);
    else
        RequestLeaderboardData(screen);
}

void LeaderboardsUI::RequestLeaderboardData(int screen)
{
    context.ui.OpenLoading(true);
    // The screen index is bound into the callback, so the reply is stored under the board that was
    // asked for, whichever tab is chosen by then.
    owner.Start(context.api.GetLeaderboardData(Boards().at(screen).type, context.stats.GetUID(),
                                               std::bind_front(&LeaderboardsUI::OnLeaderboardCallback, this, screen)));
}

void LeaderboardsUI::RequestDailyLeaderboardDataOnScoreSentIfOpen()
{
    // Acts only when the daily board is in view, so a sent score never pulls the player away from
    // another board or opens the window.
    if (background.IsShown() && tabs.Chosen() == ScreenNumber(LeaderboardType::daily))
        OnTabTapped(tabs.Chosen());
}

void LeaderboardsUI::OnLeaderboardCallback(int screen, int responseCode, const std::string& response)
{
    // Without a usable reply the cached data, its flag and the chosen tab stay untouched.
    auto data = FinishLoading<net::LeaderboardData>(context.ui, responseCode, response);
    if (!data)
        return;

    // When the window was opened with a stale level board, this is the step that brings it up.
    background.Show();
    // The reply is dropped here and the board stays stale, so the next tap on its tab asks the
    // server again. The tab chosen before stays chosen.
    if (!data->user && Boards().at(screen).source == ScoreSource::Tally)
    {
        context.ui.OpenPopUp("You have no score yet. Slay an enemy and check in a minute.");
        return;
    }
    screens.at(screen).data = std::move(*data);
    screens.at(screen).isFresh = true;
    OpenScreen(screen);
}

void LeaderboardsUI::OpenScreen(int screen)
{
    const Board& board = Boards().at(screen);
    InstantiateLeaderboard(board, screens.at(screen).data);
    // The tab is chosen and the timer label shown before the texts are updated, because
    // UpdateResetTimerText reads the chosen tab and skips a hidden label.
    tabs.Choose(screen);
    boardPicture.SetIcon(board.icon);
    scoreText.SetText(board.header);
    scoreText.SetIcon(board.type == LeaderboardType::arena ? "icons/trophy" : board.icon);
    rewardsInfoBubble.Show(board.contest != nullptr);
    resetTimerText.Show(board.contest != nullptr);
    dailyInfoObj.Show(board.source == ScoreSource::DailyPoints);
    leaderboardsUpdatedEveryMinuteText.Show(board.source == ScoreSource::Tally);
    UpdateResetTimerText();
    UpdateRankInfo();
    UpdateRankSentTimerInfo();
    UpdateScoresSentInfo();
}

// Draws the player's own row first, then a fixed number of ranks. His row is filled from
// data.user, so it works even when his rank lies beyond the listed ones.
void LeaderboardsUI::InstantiateLeaderboard(const Board& board, const net::LeaderboardData& data)
{
    const int ownRank = data.user ? data.user->playerRank : noRank;
    ownRow.SetRank(ownRank);
    if (data.user)
    {
        ownRow.SetEntry(board, data.user->username, data.user->score);
    }
    else
    {
        ownRow.usernameText.SetText(shell::WithIcon(""));
        ownRow.scoreText.SetText(shell::WithIcon(""));
    }

    // The number of rows does not depend on the reply. With 10 players, ranks 11 to 25 keep their
    // numbers and have empty names and scores.
    rows.Resize(rankedPlayers);
    for (int i = 0; i < rankedPlayers; ++i)
    {
        LeaderboardTab& row = rows[i];
        row.SetRank(i + 1);
        row.ownMark.Show(i + 1 == ownRank);
        if (i < std::ssize(data.allUsers))
        {
            row.SetEntry(board, data.allUsers[i].username, data.allUsers[i].score);
        }
        else
        {
            // The rows are shared by all boards, so the previous board's text has to be cleared.
            row.usernameText.SetText("");
            row.scoreText.SetText("");
        }
    }
}

void LeaderboardsUI::SetLeaderboardResetTime()
{
    // Boards without a contest keep their initial time, which is not read because their timer
    // label is hidden.
    for (std::size_t i = 0; i < boardCount; ++i)
        if (const Contest* contest = Boards()[i].contest)
            screens[i].resetTime = contest->nextReset(context.clock.GetCurrentTime());
}

void LeaderboardsUI::UpdateResetTimerText()
{
    if (resetTimerText.IsVisible())
        resetTimerText.SetText(context.clock.GetTimeDiffForLeaderboard(screens.at(tabs.Chosen()).resetTime));
}

void LeaderboardsUI::UpdateRankInfo()
{
    dailyRankPointsSentText.SetText("Your rank points will be added: " +
                                    engine::GetNumberFormat(context.stats.GetCurrentLeaderboardPoints()));
}

void LeaderboardsUI::UpdateRankSentTimerInfo()
{
    dailyRankPointsSentTimerText.SetText("Your rank points will be sent in " +
                                         engine::FormatFixed(requestTimers.GetDailyLeaderboardTimerInfo()) +
                                         " seconds");
}

void LeaderboardsUI::UpdateScoresSentInfo()
{
    leaderboardsUpdatedEveryMinuteText.SetText("Your score will be updated in " +
                                               engine::FormatFixed(requestTimers.GetMinuteTimer()) + " seconds");
}
}
