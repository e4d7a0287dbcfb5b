/*
 * These tests drive the service through whole requests and check replies, rankings, scheduled
 * payouts, gifts, coupons and bans. Players are made with the fixture's helpers, and the admin
 * functions act on the same database as the service, so their effects show in the next request.
 * Resets are tested by moving the clock forward and then reading the inbox.
 */
#include "ServerFixture.h"
#include "server/Admin.h"

#include <gmock/gmock.h>

namespace server
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using ServiceTest = ServerFixture;

TEST_F(ServiceTest, KeepsTheSaveAndHandsItBackAsAnObject)
{
    // The id holds a slash and a space, so the login route has to take the whole rest of the path
    // as the id. Before registration the same path gives 404.
    EXPECT_EQ(Send("GET", "users/login/a/b c").status, 404);
    const std::string uid = Register("a/b c");
    Ok("PATCH", "users/update/gamestate", {{"uid", uid}, {"jsonData", R"({"z":1e300,"a":2.0})"}});

    const Json data = Ok("GET", "users/login/a/b c")["data"];
    // The whole text is compared, so key order and number forms count: z stays ahead of a, and 2.0
    // must not turn into 2.
    EXPECT_EQ(data.dump(),
              R"({"uid":")" + uid +
                  R"(","username":null,"jsonData":{"z":1e+300,"a":2.0},"currentTime":"2030-01-09T12:00:00Z"})");
    EXPECT_EQ(Send("POST", "users/register", {{"playerId", "a/b c"}, {"jsonData", "{}"}, {"platformName", "x"}}).status,
              409);
}

TEST_F(ServiceTest, RefusesBadRequestsWithAMessageAndChangesNothing)
{
    const std::string uid = Named("Ann");
    // Takes the body by value, so own and the other shared bodies stay unchanged from case to
    // case.
    const auto with = [](Json body, const char* key, const Json& value)
    {
        body[key] = value;
        return body;
    };
    const Json own{{"uid", uid}};
    // Valid JSON, but nested 100,000 arrays deep. It must come back as an ordinary 400 and not
    // exhaust the stack.
    const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // Several rows sit just past a limit. "seventeen letters" is 17 characters long, while
    // "sparring partner" has 16 and so fails only as a conflict, though no player here holds it.
    // The score 4,294,967,297 is 2^32 + 1 and would become 1 if cut to 32 bits. The row with "Bea"
    // has a valid name and level next to a negative boss value, so it shows whether a request is
    // refused before a part of it is stored.
    const struct
    {
        const char* method;
        std::string path;
        Json body;
        int status;
    } cases[] = {
        {"GET", "users/nothing", {}, 404},
        {"GET", "rewards/get/' OR 1=1 --", {}, 404},
        {"POST", "users/rate", "{", 400},
        {"POST", "users/rate", with(own, "rate", 6), 400},
        {"POST", "users/rate", {{"uid", nullptr}, {"rate", 5}}, 400},
        {"PATCH", "users/update/gamestate", with(own, "jsonData", "null"), 400},
        {"PATCH", "users/update/gamestate", with(own, "jsonData", deep), 400},
        {"PATCH", "users/update/analytics", with(own, "jsonData", "{}"), 400},
        {"PATCH", "users/update/username", Naming(uid, "seventeen letters"), 400},
        {"PATCH", "users/update/username", Naming(uid, "  "), 400},
        {"PATCH", "users/update/username", Naming(uid, "sparring partner"), 409},
        {"PATCH", "users/update/username", with(with(Naming(uid, "Bea"), "level", 9), "boss", -1), 400},
        {"POST", "leaderboards/set/daily", with(own, "score", 4'294'967'297LL), 400},
        {"POST", "leaderboards/set/level", with(own, "level", "9"), 400},
        {"POST", "arena/insert", with(FighterBody(uid), "health", 0.0), 400},
        {"POST", "arena/addticket", with(own, "ticket", -1), 400},
        {"GET", "arena/enter/" + uid, {}, 404},
    };
    // The login reply includes the current time, so two snapshots can be equal only while the
    // clock stands still.
    const auto everything = [&] {
        return Json{Ok("GET", "users/login/id-Ann"), Ok("GET", "leaderboards/get/level/" + uid)};
    };
    const Json before = everything();
    for (const auto& bad : cases)
    {
        const Answer answer = Send(bad.method, bad.path, bad.body);
        EXPECT_EQ(answer.status, bad.status) << bad.path << " " << answer.body;
        EXPECT_TRUE(answer.body.contains("message"));
    }
    EXPECT_EQ(everything(), before);
    // Send puts the key into each request, so this one goes to Handle directly.
    EXPECT_EQ(service.Handle({"GET", "/api/v1/users/gettime", "", ""}).status, 401);
}

TEST_F(ServiceTest, NamesAreUniqueAndCountCharacters)
{
    Named("Ann");
    const std::string uid = Register("second");
    // Names that differ only in case count as the same name.
    EXPECT_EQ(Send("PATCH", "users/update/username", Naming(uid, "ANN")).status, 409);

    // Sixteen characters, but 32 bytes in UTF-8, so a limit counted in bytes would refuse it.
    Json naming = Naming(uid, "ÄÖÜÄÖÜÄÖÜÄÖÜÄÖÜÄ");
    naming["score"] = 7;
    Ok("PATCH", "users/update/username", naming);
    // Sending the same request again must neither clash with the player's own name nor add the
    // score a second time: the daily score stays 7, not 14.
    Ok("PATCH", "users/update/username", naming);
    EXPECT_EQ(Ok("GET", "leaderboards/get/daily/" + uid)["user"]["score"], 7);
    // An enemy value of 0 gives no place on that board.
    EXPECT_TRUE(Ok("GET", "leaderboards/get/enemy/" + uid)["user"].is_null());
}

TEST_F(ServiceTest, BoardsShowTheTop25AndTheOwnRank)
{
    std::vector<std::string> uids;
    for (int i = 0; i < 30; ++i)
    {
        uids.push_back(Named("P" + std::to_string(i)));
        // Each player sends 100 - i and then 1. The enemy board keeps the better score and the
        // daily board adds them up, so the first player has 100 on one and 101 on the other.
        for (const int score : {100 - i, 1})
        {
            Ok("POST", "leaderboards/set/enemy", {{"uid", uids.back()}, {"score", score}});
            Ok("POST", "leaderboards/set/daily", {{"uid", uids.back()}, {"score", score}});
        }
    }
    const Json board = Ok("GET", "leaderboards/get/enemy/" + uids[29]);
    // The last player has 71 points and rank 30, and still gets an own entry although the list
    // ends at 25.
    EXPECT_EQ(board["user"]["playerRank"], 30);
    EXPECT_EQ(board["allUsers"].size(), 25);
    EXPECT_EQ(board["allUsers"][0]["score"], 100);
    EXPECT_EQ(Ok("GET", "leaderboards/get/daily/" + uids[0])["user"]["score"], 101);

    // Midnight closes the daily board. Index 1 is rank 2, index 24 is rank 25 and the last to be
    // paid, and index 25 gets nothing. The enemy board must come through unchanged.
    SetTime("2030-01-10T00:00:00Z");
    EXPECT_THAT(Gifts(uids[1]), ElementsAre(Pair(0, 3000)));
    EXPECT_THAT(Gifts(uids[24]), ElementsAre(Pair(0, 1000)));
    EXPECT_THAT(Gifts(uids[25]), IsEmpty());
    EXPECT_EQ(Ok("GET", "leaderboards/get/enemy/" + uids[29]), board);
}

TEST_F(ServiceTest, EachResetPaysOnceHoweverLateItRuns)
{
    const std::string uid = Named("Ann");
    Ok("POST", "leaderboards/set/soloboss", {{"uid", uid}, {"damage", 5.0}});
    Ok("POST", "arena/insert", FighterBody(uid));

    // One second before Saturday nothing is due yet.
    SetTime("2030-01-11T23:59:59Z");
    EXPECT_THAT(Gifts(uid), IsEmpty());
    SetTime("2030-01-12T00:00:00Z");
    EXPECT_THAT(Gifts(uid), ElementsAre(Pair(0, 10000), Pair(2, 1)));
    EXPECT_THAT(Ok("GET", "leaderboards/get/soloboss/" + uid)["allUsers"], IsEmpty());
    // The April date lies several weeks and month starts after the last request, yet only two
    // gifts are added. The May round expects the same list, so nothing is paid twice or for an
    // empty board.
    for (const char* later : {"2030-04-02T00:00:00Z", "2030-05-02T00:00:00Z"})
    {
        SetTime(later);
        EXPECT_THAT(Gifts(uid), ElementsAre(Pair(0, 10000), Pair(2, 1), Pair(0, 60000), Pair(18, 1)));
    }
    // The season counts the months in which no request came in.
    EXPECT_EQ(Ok("GET", "arena/enter/" + uid)["openUi"]["season"], 5);
}

TEST_F(ServiceTest, GiftsAndCouponsAreTakenOnce)
{
    const std::string uid = Named("Ann");
    // One bad entry refuses the whole gift: the valid "0:5" beside it must not arrive, as the
    // inbox check below shows.
    EXPECT_THROW(admin::Gift(db, "Ann", "t", "d", {"0:5", "11:1"}), std::runtime_error);
    EXPECT_THROW(admin::Gift(db, "Nobody", "t", "d", {"0:5"}), std::runtime_error);
    EXPECT_THROW(admin::Coupon(db, "x", {"23"}), std::runtime_error);
    // An entry without an amount means one piece.
    admin::Gift(db, "Ann", "t", "d", {"4"});
    // Has to stop the test on failure, because the next line reads the first reward.
    ASSERT_THAT(Gifts(uid), ElementsAre(Pair(4, 1)));
    const std::string gift = Ok("GET", "rewards/get/" + uid)["rewards"][0]["reward_uid"];
    Ok("DELETE", "rewards/delete/" + gift);
    EXPECT_EQ(Send("DELETE", "rewards/delete/" + gift).status, 404);

    admin::Coupon(db, "WELCOME", {"7:50", "0:5"});
    // The code matches regardless of case. Use is recorded per player, so Ann's second try gives
    // 409 while Bea can still redeem it.
    const Json use{{"uid", uid}, {"couponCode", "welcome"}};
    EXPECT_EQ(Ok("POST", "coupon/use", use)["reward"].dump(), R"([{"type":7,"amount":50},{"type":0,"amount":5}])");
    EXPECT_EQ(Send("POST", "coupon/use", use).status, 409);
    Ok("POST", "coupon/use", {{"uid", Named("Bea")}, {"couponCode", "welcome"}});
}

TEST_F(ServiceTest, ABannedPlayerIsToldWhyAndLeavesTheBoards)
{
    Named("Ann");
    const std::string other = Named("Bea");
    admin::Ban(db, "Ann", "cheating");
    const Answer login = Send("GET", "users/login/id-Ann");
    EXPECT_EQ(login.status, 403);
    EXPECT_EQ(login.body["reason"], "cheating");
    EXPECT_EQ(Ok("GET", "leaderboards/get/level/" + other)["allUsers"].size(), 1);
    // No reason lifts the ban. The player can be given by name, as above, or by player id, as
    // here.
    admin::Ban(db, "id-Ann", std::nullopt);
    Ok("GET", "users/login/id-Ann");
}

} // namespace
} // namespace server
