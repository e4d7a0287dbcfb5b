/*
 * Exercises the arena through requests to the server: entering, searching for an opponent,
 * reporting a fight, and reading history and leaderboard. A fight takes two steps, a search whose
 * reply names the opponent by a uid and then a report that hands this uid back. SetTime moves the
 * server's clock, on which the tickets and the standing depend.
 */
#include "ServerFixture.h"

#include <gmock/gmock.h>

namespace server
{
namespace
{

using testing::HasSubstr;
using testing::Not;

class ArenaServerTest : public ServerFixture
{
protected:
    std::string Fighter(const std::string& name, double damage = 10)
    {
        std::string uid = Named(name);
        Ok("POST", "arena/insert", FighterBody(uid, damage));
        return uid;
    }

    Json Standing(const std::string& uid) { return Ok("GET", "arena/enter/" + uid)["openUi"]; }
    int Tickets(const std::string& uid) { return Ok("GET", "arena/enter/" + uid)["arenaInfoStats"]["tickets"]; }
};

TEST_F(ArenaServerTest, AFightCountsOnceForBothAndRevealsNoUid)
{
    const std::string ann = Fighter("Ann");
    const std::string bea = Fighter("Bea", 77);
    const Json opponent = Ok("GET", "arena/findopponent/" + ann);
    EXPECT_EQ(opponent["damage"], 77);
    EXPECT_EQ(opponent["boot_equipped_id"], 5);
    // The uid given for an opponent is not the player's own: on another route it names nobody.
    EXPECT_EQ(Send("GET", "rewards/get/" + opponent["uid"].get<std::string>()).status, 404);

    const Json report{{"uid", ann}, {"uid2", opponent["uid"]}, {"winner", ann}};
    // A uid2 that no search gave out is refused, and a proper report counts once: from 1000 points
    // each, ann gains 16 and bea loses 16, and the repeat gets 409 without changing either.
    EXPECT_EQ(Send("POST", "arena/fight", {{"uid", ann}, {"uid2", "other"}, {"winner", ann}}).status, 409);
    Ok("POST", "arena/fight", report);
    EXPECT_EQ(Send("POST", "arena/fight", report).status, 409);
    EXPECT_EQ(Standing(ann)["total_points"], 1016);
    EXPECT_EQ(Standing(bea)["total_points"], 984);
    EXPECT_EQ(Standing(bea)["total_losses"], 1);

    const Json annsHistory = Ok("GET", "arena/fighthistory/" + ann)["fights"];
    const Json beasHistory = Ok("GET", "arena/fighthistory/" + bea)["fights"];
    EXPECT_EQ(annsHistory.at(0)["winner_uid"], ann);
    EXPECT_EQ(annsHistory.at(0)["username"], "Bea");
    EXPECT_EQ(beasHistory.at(0)["username"], "Ann");
    EXPECT_THAT(opponent.dump() + annsHistory.dump() + Ok("GET", "arena/leaderboard/" + ann).dump(),
                Not(HasSubstr(bea)));
    EXPECT_THAT(beasHistory.dump(), Not(HasSubstr(ann)));

    SetTime("2030-02-01T00:00:00Z");
    EXPECT_EQ(Standing(ann)["total_points"], 1000);
    EXPECT_EQ(Standing(ann)["total_wins"], 0);
}

TEST_F(ArenaServerTest, SearchesCostTicketsAndEachDayBringsTen)
{
    const std::string uid = Named("Ann");
    // Three tickets added and ten for the day pay for thirteen searches, so the second insert must
    // not bring another ten. At the later date the count is 20, ten for each of two days, though
    // nobody entered on the first of them.
    Ok("POST", "arena/addticket", {{"uid", uid}, {"ticket", 3}});
    Ok("POST", "arena/insert", FighterBody(uid));
    Ok("POST", "arena/insert", FighterBody(uid));
    for (int search = 0; search < 13; ++search)
        Ok("GET", "arena/findopponent/" + uid);
    EXPECT_EQ(Send("GET", "arena/findopponent/" + uid).status, 409);
    EXPECT_EQ(Tickets(uid), 0);
    SetTime("2030-01-11T00:00:00Z");
    EXPECT_EQ(Tickets(uid), 20);
}

TEST_F(ArenaServerTest, ALonePlayerSparsAndLaterMeetsThoseNearHim)
{
    const auto spar = [&](const std::string& uid)
    {
        const Json opponent = Ok("GET", "arena/findopponent/" + uid);
        Ok("POST", "arena/fight", {{"uid", uid}, {"uid2", opponent["uid"]}, {"winner", uid}});
        return opponent;
    };
    const std::string ann = Fighter("Ann", 42);
    const Json partner = spar(ann);
    EXPECT_EQ(partner["username"], "Sparring Partner");
    EXPECT_EQ(partner["damage"], 42);
    EXPECT_EQ(Ok("GET", "arena/fighthistory/" + ann)["fights"][0]["username"], "Sparring Partner");
    EXPECT_EQ(Ok("GET", "arena/leaderboard/" + ann)["allUsers"].size(), 1);

    std::string newcomer;
    // Ann has won a fight and so stands above these four. The last of them ends up as newcomer and
    // has three opponents nearer than Ann. Ten searches use up the day's tickets.
    for (const char* name : {"B", "C", "D", "E"})
        newcomer = Fighter(name);
    for (int search = 0; search < 10; ++search)
        EXPECT_NE(Ok("GET", "arena/findopponent/" + newcomer)["username"], "Ann");
}

} // namespace
} // namespace server
