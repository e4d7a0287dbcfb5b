/*
 * Checks the HTTP client against a fake transport and the reply readers against literal JSON. In
 * the client's tests a routine is started on an owner, the transport answers its request and
 * returns what was sent, and the callback is heard once the loop runs. The reply tests call
 * ReadReply directly, and Kept reduces a reply to one number per kept entry, so that one table of
 * cases can compare lists of different record types. Log captures show which failures were
 * reported and in what words.
 */
#include "net/API.h"
#include "engine/core/Log.h"
#include "engine/core/Owner.h"
#include "support/FakeHttp.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>

namespace net
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// One number of each entry that a reply's list keeps, or nothing when the whole reply fails.
template <class Record>
std::optional<std::vector<double>> Kept(std::string_view text, auto list, auto number)
{
    // A failed reply gives nullopt and a reply with nothing to keep gives an empty vector, so the
    // cases can tell the two apart.
    const std::optional<Record> reply = ReadReply<Record>(text);
    if (!reply)
        return std::nullopt;
    std::vector<double> numbers;
    // Through std::invoke the list and the number may be given as a pointer to member or as a
    // lambda.
    for (const auto& entry : std::invoke(list, *reply))
        numbers.push_back(std::invoke(number, entry));
    return numbers;
}

// Members are destroyed in reverse order, so the owner goes first, while the loop, the API and the
// transport that its routines may use still exist. The log comes first and captures from before
// the others are built.
struct APITest : testing::Test
{
    engine::LogCapture log;
    test::FakeHttp http;
    engine::Loop loop;
    MyServer server;
    // The tests expect the first address before a server is chosen and the last one for
    // server3production.
    API api{http, server, {{"http://local:5500", "https://dev", "https://one", "https://two", "https://three"}, "key"}};
    engine::Owner owner{loop};
};

TEST_F(APITest, SendsTheExactRequestOfEachEndpoint)
{
    // Whole numbers in the floating-point fields are written with a decimal point, so damage 7 is
    // sent as 7.0 while meleeId 1 stays 1.
    const FighterBody fighter{"u", 1, 2, 3, 4, 5, 6, 1, 7, 8, 9, 0.25, 1.5, 1e300, 2};
    const std::string fighterText =
        R"({"uid":"u","meleeId":1,"armorId":2,"shieldId":3,"helmetId":4,"bootId":5,"skinId":6,"skin_show":1,)"
        R"("damage":7.0,"armor":8.0,"health":9.0,"crit_chance":0.25,"crit_damage":1.5,"armor_pen":1e+300,"tier":2})";
    using enum LeaderboardType;
    // The routines are made while this array is filled, but started in the loop below, after the
    // server has been switched. Making them inside that loop would send them to another address.
    struct
    {
        engine::Routine routine;
        std::string method;
        std::string path;
        // Left out for requests without a body, and the empty string then selects the expected
        // headers. UpdateGameState sends its JSON as a quoted string, while UpdateAnalyticsData
        // embeds it as an object.
        std::string body;
    } endpoints[] = {
        {api.Login("a/b c?é", {}), "GET", "users/login/a%2Fb%20c%3F%C3%A9"},
        {api.Register("p", R"({"a":1})", "Android", {}), "POST", "users/register",
         R"({"playerId":"p","jsonData":"{\"a\":1}","platformName":"Android"})"},
        {api.GetCurrentTime({}), "GET", "users/gettime"},
        {api.UpdateGameState("u", "{}", {}), "PATCH", "users/update/gamestate", R"({"uid":"u","jsonData":"{}"})"},
        {api.UpdateAnalyticsData("u", "{}", {}), "PATCH", "users/update/analytics", R"({"uid":"u","jsonData":{}})"},
        {api.RegisterUsername({"u", 42, "Ann", 1, 2, 3, 4}, {}), "PATCH", "users/update/username",
         R"({"uid":"u","level":42,"username":"Ann","score":1,"enemy":2,"boss":3,"maxdamage":4.0})"},
        {api.InsertRate("u", 5, {}), "POST", "users/rate", R"({"uid":"u","rate":5})"},
        {api.UseCouponNewVersion("u", "c", {}), "POST", "coupon/use", R"({"uid":"u","couponCode":"c"})"},
        {api.GetRewards("u", {}), "GET", "rewards/get/u"},
        {api.DeleteReward({"../r"}, {}), "DELETE", "rewards/delete/..%2Fr"},
        {api.GetLeaderboardData(level, "u", {}), "GET", "leaderboards/get/level/u"},
        {api.GetLeaderboardData(soloboss, "u", {}), "GET", "leaderboards/get/soloboss/u"},
        {api.GetLeaderboardData(daily, "u", {}), "GET", "leaderboards/get/daily/u"},
        {api.GetLeaderboardData(enemy, "u", {}), "GET", "leaderboards/get/enemy/u"},
        {api.GetLeaderboardData(boss, "u", {}), "GET", "leaderboards/get/boss/u"},
        {api.GetLeaderboardData(maxdamage, "u", {}), "GET", "leaderboards/get/maxdamage/u"},
        {api.GetLeaderboardData(arena, "u", {}), "GET", "arena/leaderboard/u"},
        {api.SendLevelLeaderboardData("u", 42, {}), "POST", "leaderboards/set/level", R"({"uid":"u","level":42.0})"},
        {api.SendDailyLeaderboardData("u", 1, {}), "POST", "leaderboards/set/daily", R"({"uid":"u","score":1})"},
        {api.SendEnemyLeaderboardData("u", 2, {}), "POST", "leaderboards/set/enemy", R"({"uid":"u","score":2})"},
        {api.SendBossLeaderboardData("u", 3, {}), "POST", "leaderboards/set/boss", R"({"uid":"u","score":3})"},
        {api.SendMaxDamageLeaderboardData("u", 4, {}), "POST", "leaderboards/set/maxdamage",
         R"({"uid":"u","score":4.0})"},
        {api.SendSoloLeaderboardBossData("u", 5, {}), "POST", "leaderboards/set/soloboss",
         R"({"uid":"u","damage":5.0})"},
        {api.ArenaEnterUI("u", {}), "GET", "arena/enter/u"},
        {api.ArenaInsertUser(fighter, {}), "POST", "arena/insert", fighterText},
        {api.ArenaUpdateUserStats(fighter, {}), "POST", "arena/updatestats", fighterText},
        {api.ArenaFindOpponent("u", {}), "GET", "arena/findopponent/u"},
        {api.ArenaInsertFightResult("u", "v", "w", true, {}), "POST", "arena/fight",
         R"({"uid":"u","uid2":"v","winner":"w"})"},
        {api.GetArenaFightHistory("u", {}), "GET", "arena/fighthistory/u"},
        {api.ArenaInsertTicket("u", 3, {}), "POST", "arena/addticket", R"({"uid":"u","ticket":3})"},
    };
    // A request keeps the server that was chosen when it was made.
    server.ChooseServer(MyServerType::server3production);
    for (auto& endpoint : endpoints)
    {
        // Start runs the routine as far as its request, so Answer finds it without a turn of the
        // loop.
        owner.Start(std::move(endpoint.routine));
        const HttpRequest& sent = http.Answer("", 200);
        EXPECT_EQ(sent.url, "http://local:5500/api/v1/" + endpoint.path);
        EXPECT_EQ(sent.method, endpoint.method) << sent.url;
        EXPECT_EQ(sent.body, endpoint.body);
        if (endpoint.body.empty())
            EXPECT_THAT(sent.headers, ElementsAre(Pair("X-API-KEY", "key")));
        else
            EXPECT_THAT(sent.headers, ElementsAre(Pair("Content-Type", "application/json"), Pair("X-API-KEY", "key")));
    }
    owner.Start(api.GetGameVersion("prod", {}));
    EXPECT_EQ(http.Answer("", 200).url, "https://one/api/v1/game/get/gameversion/prod");
    owner.Start(api.GetCurrentTime({}));
    EXPECT_EQ(http.Answer("", 200).url, "https://three/api/v1/users/gettime");
    // A value outside the enumeration falls back to the first address.
    EXPECT_EQ(api.GetApiString(static_cast<MyServerType>(-1)), "http://local:5500/api/v1/");
    // Delivers the empty replies, which must not log an error even though no callback was given.
    loop.Run(1);
    EXPECT_THAT(log.Messages(engine::LogLevel::Error), IsEmpty());
}

TEST_F(APITest, DeliversOnceOnALaterFrameAndNeverToAnOwnerThatIsGone)
{
    std::vector<std::string> heard;
    const auto hear = [&](int status, const std::string& reply)
    { heard.push_back(fmt::format("{} {}", status, reply)); };
    owner.Start(api.GetRewards("stays", hear));
    // This temporary owner is destroyed at the end of the statement, so its request is still there
    // to be answered but nobody is left to hear the reply.
    engine::Owner(loop).Start(api.GetRewards("leaves", hear));
    http.Answer("stays", 404, "no");
    http.Answer("leaves", 200);
    // Answering just stores the reply; calling back from inside Answer would fail here.
    EXPECT_THAT(heard, IsEmpty());
    loop.Run(1);
    EXPECT_THAT(heard, ElementsAre("404 no"));
}

TEST_F(APITest, AScoreUploadReportsFailureWithAWarning)
{
    std::vector<std::pair<bool, double>> heard;
    const auto hear = [&](bool success, const std::string&, double score) { heard.emplace_back(success, score); };
    for (const int status : {302, 400, 0})
    {
        // The status doubles as the score, which makes each result recognisable: 302 comes back as
        // a success, 400 and 0 as failures.
        owner.Start(api.SendMaxDamageLeaderboardData("u", status, hear));
        http.Answer("", status, status == 400 ? "why" : "");
    }
    // JSON has no infinity, so there is no request to answer for this score, yet the callback must
    // still hear of the failure.
    constexpr double unwritable = std::numeric_limits<double>::infinity();
    owner.Start(api.SendMaxDamageLeaderboardData("u", unwritable, hear));
    loop.Run(1);
    EXPECT_THAT(heard, ElementsAre(Pair(true, 302), Pair(false, 400), Pair(false, 0), Pair(false, unwritable)));
    // The 302 logs no warning, so the first one belongs to the 400 and quotes its reply.
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning).at(0), "Error while sending score: why");
}

TEST(RepliesTest, ReadsLenientlyButNotWithoutTheEssentials)
{
    // Three liberties at once: a null user counts as absent, ALLUSERS matches allUsers despite its
    // case, and the unknown field "extra" is ignored.
    const auto board = ReadReply<LeaderboardData>(R"({"user":null,"ALLUSERS":[{"score":3,"extra":1}]})");
    ASSERT_TRUE(board);
    EXPECT_FALSE(board->user);
    EXPECT_EQ(board->allUsers.at(0).score, 3);
    // From an empty text to valid JSON whose data is null, none of these may yield a record with
    // default values.
    for (const char* text : {"", "<html>", "null", "{}", R"({"data":null})"})
    {
        EXPECT_FALSE(ReadReply<LoggedInUserData>(text)) << text;
        EXPECT_FALSE(ReadReply<VersionRoot>(text)) << text;
        EXPECT_FALSE(ReadReply<ArenaUIOpenStats>(text)) << text;
        EXPECT_FALSE(ReadReply<ArenaStats>(text)) << text;
    }
}

TEST(RepliesTest, LeavesOutOnlyTheEntriesOfAListThatCannotBeReadOrMustNotBeUsed)
{
    using Numbers = std::optional<std::vector<double>>;
    using Reader = std::function<Numbers(std::string_view)>;
    const Reader board = [](std::string_view text)
    { return Kept<LeaderboardData>(text, &LeaderboardData::allUsers, &LeaderboardUser::score); };
    const Reader fights = [](std::string_view text)
    { return Kept<FightHistory>(text, &FightHistory::fights, &Fight::id); };
    const Reader gifts = [](std::string_view text)
    { return Kept<MyRewards>(text, &MyRewards::rewards, &MyReward::reward_amount); };
    const Reader coupon = [](std::string_view text)
    {
        // Returns a copy of the list, which the range-based loop in Kept keeps alive until it
        // ends.
        const auto rewards = [](const CouponResponse& reply) { return reply.reward.value(); };
        return Kept<CouponResponse>(text, rewards, &CouponReward::amount);
    };
    // Each case holds the reader, the reply, the numbers kept and the warnings expected. A warning
    // gives the count of dropped entries and the zero-based place of the first: in the fights, 7
    // and null are dropped, hence 2 of 4, first at 1. A null list reads as empty, but a list of
    // the wrong type fails the whole reply without a warning. An unknown coupon type, 7, is no
    // reason to drop an entry.
    const std::tuple<const Reader&, std::string, Numbers, std::vector<std::string>> cases[] = {
        {board,
         R"({"user":{"playerRank":2},"allUsers":[{"score":1},{"score":"abc"},{"score":3}]})",
         std::vector<double>{1, 3},
         {"Left out 1 of 3 entries of a reply, first at 1.score: expected a number"}},
        {fights,
         R"({"fights":[{"id":1},7,null,{"id":4}]})",
         std::vector<double>{1, 4},
         {"Left out 2 of 4 entries of a reply, first at 1: expected an object"}},
        {gifts,
         R"({"rewards":[{"reward_amount":-5},{"reward_amount":5}]})",
         std::vector<double>{5},
         {"Left out 1 of 2 entries of a reply, first at 0: a negative amount"}},
        {coupon,
         R"({"reward":[{"type":7,"amount":10},{"type":0,"amount":-5},{"type":0,"amount":2}]})",
         std::vector<double>{10, 2},
         {"Left out 1 of 3 entries of a reply, first at 1: a negative amount"}},
        {gifts, R"({"rewards":null})", std::vector<double>{}, {}},
        {board, R"({"allUsers":{"score":1}})", std::nullopt, {}},
        {fights, R"({"fights":"x"})", std::nullopt, {}},
        {gifts, R"({"rewards":5})", std::nullopt, {}},
        {coupon, R"({"reward":{"amount":5}})", std::nullopt, {}},
    };
    for (const auto& [read, text, kept, warnings] : cases)
    {
        // A new capture for each case, so that warnings of earlier cases are not counted again.
        const engine::LogCapture log;
        EXPECT_EQ(read(text), kept) << text;
        EXPECT_EQ(log.Messages(engine::LogLevel::Warning), warnings) << text;
    }
}
}
}
