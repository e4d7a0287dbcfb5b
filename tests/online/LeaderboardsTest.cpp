/*
 * Tests the choice of a username, the timed upload of scores and the leaderboard window against a
 * fake server and a clock moved by hand. The fixtures build on each other: the first has a player
 * without a name, the next gives the name that lets scores go out, and the last adds canned
 * boards. Uploads and boards affect each other, since a confirmed score makes a kept board
 * outdated. Replies are given explicitly, so a test can change the player's state while a request
 * is under way.
 */
#include "engine/text/Markup.h"
#include "online/leaderboards/LeaderboardsUI.h"
#include "online/leaderboards/RequestTimers.h"
#include "online/username/UsernameScreen.h"
#include "support/ServicesFixture.h"

#include <gmock/gmock.h>

namespace
{
using net::LeaderboardType;
using testing::HasSubstr;

struct Online : testing::Test, test::ServicesFixture
{
    Online()
    {
        ui.leftButtons.Show();
        // This id ends the path of the board request that Open answers, get/level/me.
        hub.SetUID("me");
        hub.SetLevelSent();
    }

    // The order matters: the window is handed the username screen and the timers, so both must be
    // built before it and destroyed after it.
    online::UsernameScreen usernameScreen{context};
    online::RequestTimers timers{loop, hub, api};
    online::LeaderboardsUI leaderboards{context, analytics, usernameScreen, timers};
};

struct Username : Online
{
    void Send(const std::string& name)
    {
        Find("usernameField").Type(name);
        Tap("usernameSend");
    }
};

struct Uploads : Online
{
    Uploads() { hub.SetUsername("Rowan"); }

    // Adds exactly the experience the current level asks for, which makes one level per call, as
    // from 1 to 2.
    void LevelUp() { hub.AddExp(state::GetMaxExp(hub.GetLevel()), false); }
};

struct Leaderboards : Uploads
{
    /// A board of two players, on which the player has that rank, or none for 0.
    static std::string Reply(int rank, double score = 1500)
    {
        net::LeaderboardData data{.allUsers = {{{score, "<color=red>x", {}}, {1, "Bo", {}}}}};
        // For rank 0 the player's entry keeps its default values, which is how a reply says that
        // the player is not on the board.
        if (rank > 0)
            data.user = {score, "Rowan", {}, rank};
        return engine::ToJson(data);
    }

    // The first tap has to fetch the level board, so this works only while no copy of it is kept.
    void Open()
    {
        Tap("leaderboardsButton");
        Answer("get/level/me", 200, Reply(3));
    }

    void TapTab(LeaderboardType type) const { Tap("boardTabs/" + std::to_string(online::ScreenNumber(type))); }
};

TEST_F(Username, TheBoardsAskForANameWhichTakesTheScoresAlong)
{
    hub.SetCurrentLeaderboardRankPoints(120);
    // The daily score is due after 45 seconds, so 80 would have sent it if a nameless player's
    // scores were uploaded. The tap after it asks for no board either.
    loop.Run(80);
    Tap("leaderboardsButton");
    EXPECT_EQ(http.Count("leaderboards/"), 0);

    Send(" Åsa the magnificent");
    // The second tap falls while the first request is still open and must not send another.
    Tap("usernameSend");
    EXPECT_EQ(http.Count("update/username"), 1);
    // The points change while the request carrying 120 is on its way. Its confirmation must leave
    // the 30 alone, where subtracting would give -90.
    hub.SetCurrentLeaderboardRankPoints(30);
    // The name is cut to 16 characters, not bytes: the leading space and the Å count as one each,
    // and the cut falls after "magnifi". Answer returns the request it replied to, so the body can
    // be checked here.
    EXPECT_THAT(Answer("update/username", 200).body, HasSubstr(R"("username":" Åsa the magnifi","score":120,)"));
    EXPECT_EQ(Text("hud/usernameText"), "<sprite=0> Åsa the magnifi");
    EXPECT_EQ(hub.GetCurrentLeaderboardPoints(), 30);
    EXPECT_EQ(Text("popUpText"), "Username is created succesfully!");
    EXPECT_FALSE(IsVisible("usernameDialog"));
    EXPECT_FALSE(IsVisible("leaderboards"));
}

TEST_F(Username, ARefusalLeavesTheDialogOpenForAnotherTry)
{
    usernameScreen.OpenUsernameChooseBackground();
    // The middle character is an ideographic space, so a check for ASCII blanks alone would let
    // this name through.
    Send(" \u3000 ");
    EXPECT_EQ(Text("usernameError"), "Username cannot be empty!");
    EXPECT_EQ(http.Count("update/username"), 0);
    EXPECT_FALSE(IsVisible("loading"));

    const char* const failure = "Internal server error. Please try again later.";
    // 503 comes last on purpose: it has no text of its own, and the empty field shows that the
    // message from the 500 before it was cleared.
    for (const auto& [status, text] : {std::pair{409, "Username is taken!"}, {0, failure}, {500, failure}, {503, ""}})
    {
        Send("Rowan");
        Answer("update/username", status);
        EXPECT_EQ(Text("usernameError"), text);
        EXPECT_TRUE(IsVisible("usernameDialog"));
        EXPECT_FALSE(IsVisible("loading"));
    }
    EXPECT_FALSE(hub.GetIsUsernameChosen());
}

TEST_F(Uploads, EachScoreGoesOutOnItsTimerUntilItIsConfirmed)
{
    // The fields are set directly, without the hub's methods, so nothing is sent before the timers
    // come due.
    stats.level = 11;
    stats.currentLeaderboardPoints = 120;
    stats.totalEnemiesSlayed = 501;
    stats.totalBossesSlayed = 4;
    stats.maxDamageDealt = 2.5;
    const double start = loop.Time();
    // The periods must rise, because each round runs on from where the last one ended. The first
    // stops at 44.5 seconds, sees nothing, and passes 45; the second then has 54 - 0.5 - 45.5 = 8
    // seconds to go.
    for (const auto& [path, period] :
         {std::pair{"set/daily", 45}, {"set/enemy", 54}, {"set/level", 60}, {"set/maxdamage", 63}, {"set/boss", 72}})
    {
        loop.Run(start + period - 0.5 - loop.Time());
        EXPECT_EQ(http.Count(path), 0) << path;
        loop.Run(1);
        Answer(path, 500);
    }
    // The 500 confirmed nothing, so the points are still owed and the next upload carries them
    // again.
    EXPECT_EQ(hub.GetCurrentLeaderboardPoints(), 120);

    // This outlasts the longest period, 72 seconds, so all five scores go out again. The clock
    // reaches 145.5, where the daily timer has come due near 90 and again near 135, yet only one
    // of these sends, as its reply is still open.
    loop.Run(73);
    stats.currentLeaderboardPoints += 30;
    ++stats.totalEnemiesSlayed;
    EXPECT_EQ(http.Count("set/daily"), 2) << "A slow reply must hold back the next upload.";
    for (const char* path : {"set/daily", "set/enemy", "set/level", "set/maxdamage", "set/boss"})
        Answer(path, 200);
    // A reply confirms what its request carried, not what has been earned since: 150 - 120 leaves
    // 30, and 501 enemies count as sent although 502 are slain.
    EXPECT_EQ(hub.GetCurrentLeaderboardPoints(), 30);
    EXPECT_EQ(hub.GetEnemySlayedScoreSent(), 501);

    // Level, damage and bosses have not changed since they were confirmed, so their timers pass
    // without a request. The one new enemy is sent.
    loop.Run(80);
    for (const char* path : {"set/level", "set/maxdamage", "set/boss"})
        EXPECT_EQ(http.Count(path), 2) << path;
    EXPECT_THAT(Answer("set/enemy", 200).body, HasSubstr("502"));
}

TEST_F(Uploads, ALevelUpIsSentAtOnceAndOneDuringTheRequestRightAfter)
{
    LevelUp();
    LevelUp();
    EXPECT_EQ(http.Count("set/level"), 1);
    // The body still says level 2, although the player reached 3 before the reply. That reply sets
    // off the second request at once, with no need to run the loop.
    EXPECT_THAT(Answer("set/level", 200).body, HasSubstr(R"("level":2.0)"));
    EXPECT_LT(hub.GetLevelSent(), 3);
    EXPECT_THAT(Answer("set/level", 200).body, HasSubstr(R"("level":3.0)"));
    EXPECT_EQ(hub.GetLevelSent(), 3);
}

TEST_F(Leaderboards, RowsShowRanksNamesAndEachBoardsScores)
{
    Open();
    EXPECT_EQ(engine::StripMarkup(Text("ranks/0/usernameText")), "<color=red>x");
    EXPECT_EQ(Text("ranks/0/scoreText"), "1500");
    // The reply names two players, but the board keeps its further rows, with a rank and no name.
    EXPECT_EQ(Text("ranks/24/usernameText"), "");
    EXPECT_EQ(Text("ranks/24/rankText"), "25");
    // Rank 3 is drawn as an icon in place of its number. The tabs below use rank 4, which gets the
    // number.
    EXPECT_EQ(Find("ownRank/rankIcon").GetState().icon, "icons/rank-3");
    EXPECT_FALSE(IsVisible("ownRank/rankText"));

    const struct
    {
        const char *path, *header, *score, *note;
    } tabs[] = {{"get/maxdamage", "Max Damage", "1.50K", "scoreUpdateText"},
                {"get/enemy", "Enemies Slayed", "1.50K", "scoreUpdateText"},
                {"get/boss", "Bosses Slayed", "1.50K", "scoreUpdateText"},
                {"get/soloboss", "Total Damage", "1.50K", "rankRewardsButton"},
                {"get/daily", "Score", "1.50K", "dailyInfo"},
                {"arena/leaderboard", "Trophies", "<sprite=0>1500", "resetTimerText"}};
    // Counting starts at 1 because tab 0, the level board, is already open. Each tab is seen for
    // the first time here, so each tap needs an answer.
    for (int screen = 1; const auto& tab : tabs)
    {
        Tap("boardTabs/" + std::to_string(screen++));
        Answer(tab.path, 200, Reply(4));
        EXPECT_EQ(Text("scoreHeader"), tab.header);
        EXPECT_EQ(Text("ownRank/scoreText"), tab.score);
        EXPECT_TRUE(IsVisible(tab.note)) << tab.path;
        EXPECT_TRUE(IsVisible("ownRank/rankText"));
    }
}

TEST_F(Leaderboards, ABoardIsKeptUntilItIsOldOrAScoreIsConfirmed)
{
    // Reports whether a tap on the arena tab had to fetch. The cover is read before the answer,
    // which lifts it, and the answer leaves a fresh board for the next call.
    const auto isFetched = [this]
    {
        TapTab(LeaderboardType::arena);
        const bool isLoading = IsVisible("loading");
        if (isLoading)
            Answer("arena/leaderboard", 200, Reply(1));
        return isLoading;
    };
    Open();
    EXPECT_TRUE(isFetched());
    // At 170 seconds the board is shown from memory, which does not make it any younger: 11
    // seconds later it is 181 seconds old and is fetched.
    loop.Run(170);
    EXPECT_FALSE(isFetched());
    loop.Run(11);
    EXPECT_TRUE(isFetched());
    leaderboards.SetArenaLeaderBoardCanGetNewData();
    EXPECT_TRUE(isFetched());
    // A confirmed level outdates the arena board too, though the score belongs to another one.
    LevelUp();
    Answer("set/level", 200);
    EXPECT_TRUE(isFetched());

    TapTab(LeaderboardType::level);
    // The level board shows its own score without the arena's sprite, and without a new request,
    // so it comes from the reply that Open gave.
    EXPECT_EQ(Text("ownRank/scoreText"), "1500");
    EXPECT_EQ(http.Count("get/level"), 1);
}

TEST_F(Leaderboards, TheOpenDailyBoardFollowsItsUpload)
{
    hub.SetCurrentLeaderboardRankPoints(1200);
    Open();
    TapTab(LeaderboardType::daily);
    Answer("get/daily", 200, Reply(0));
    EXPECT_EQ(Text("ownRank/usernameText"), "<sprite=0>");
    EXPECT_FALSE(IsVisible("ownRank/rankText") || IsVisible("ownRank/rankIcon"));
    EXPECT_EQ(Text("dailyPointsText"), "Your rank points will be added: 1.20K");
    loop.Run(5);
    // The daily period is 45 seconds, of which 5 have passed.
    EXPECT_EQ(Text("dailyTimerText"), "Your rank points will be sent in 40 seconds");

    loop.Run(40);
    Answer("set/daily", 200);
    // Nobody taps here: the confirmed upload makes the open board fetch itself anew. The 1200
    // points move from the waiting line to the player's row.
    Answer("get/daily", 200, Reply(1, 1200));
    EXPECT_EQ(Text("ownRank/scoreText"), "1.20K");
    EXPECT_EQ(Text("dailyPointsText"), "Your rank points will be added: 0.00");
}

TEST_F(Leaderboards, AFailedOrWithheldBoardLeavesTheWindowAsItWas)
{
    // A 200 with an unreadable body counts as a failure like no reply at all. A 404 is passed over
    // without a pop-up.
    for (const auto& [status, isTold] : {std::pair{0, true}, {200, true}, {404, false}})
    {
        Tap("leaderboardsButton");
        Answer("get/level", status, "<html>");
        EXPECT_FALSE(IsVisible("loading") || IsVisible("leaderboards"));
        EXPECT_EQ(IsVisible("popUp"), isTold) << status;
        Tap("popUpClose");
    }

    Open();
    // A board without the player is withheld and not kept either, so the second tap fetches again
    // and gets the same message. The daily and arena boards do open without a rank.
    for (int tap = 0; tap < 2; ++tap)
    {
        TapTab(LeaderboardType::boss);
        Answer("get/boss", 200, Reply(0));
        EXPECT_EQ(Text("popUpText"), "You have no score yet. Slay an enemy and check in a minute.");
        EXPECT_EQ(Text("scoreHeader"), "Level");
    }
}

TEST_F(Leaderboards, TheRewardsWindowListsEachRanksPrize)
{
    Open();
    TapTab(LeaderboardType::arena);
    Answer("arena/leaderboard", 200, Reply(0));
    Tap("rankRewardsButton");
    EXPECT_EQ(Text("prizes/0/skinReward"), "Skin 2");
    Tap("prizeTabs/2");
    EXPECT_EQ(Text("prizes/0/skinReward"), "Skin Arena Legend");
    EXPECT_EQ(Text("prizes/9/gemReward"), "36000");
    // Rows count from 0, so rank 10 still wins a skin and rank 11 does not.
    EXPECT_TRUE(IsVisible("prizes/9/skinReward"));
    EXPECT_FALSE(IsVisible("prizes/10/skinReward"));
    EXPECT_EQ(Text("prizes/24/gemReward"), "30000");
}

TEST(Contests, ResetAtMidnightOfTheClocksOwnCalendar)
{
    const struct
    {
        LeaderboardType board;
        const char *now, *reset;
    } cases[] = {{LeaderboardType::soloboss, "2026-03-14T00:00:00Z", "2026-03-21T00:00:00Z"},
                 {LeaderboardType::soloboss, "2026-03-13T23:59:59Z", "2026-03-14T00:00:00Z"},
                 {LeaderboardType::daily, "2028-02-28T12:00:00Z", "2028-02-29T00:00:00Z"},
                 {LeaderboardType::arena, "2026-12-31T12:00:00+03:00", "2027-01-01T00:00:00+03:00"}};
    for (const auto& [board, now, reset] : cases)
        EXPECT_EQ(online::Boards().at(online::ScreenNumber(board)).contest->nextReset(test::Date(now)).ToString(),
                  reset);
}
}
