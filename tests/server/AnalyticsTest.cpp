/*
 * Passes the analytics uploads of a TestGame on to the server, except one that is lost on the way,
 * and checks the totals stored for the player.
 */
#include "ServerFixture.h"
#include "support/TestGame.h"

namespace server
{
namespace
{

using AnalyticsTest = ServerFixture;

TEST_F(AnalyticsTest, TheTotalsHoldWhatTheGameCountedExactlyOnce)
{
    test::TestGame game;
    game.stats.SetUID(Register("player"));
    const auto upload = [&](double afterSeconds, bool arrives)
    {
        game.Run(afterSeconds);
        const std::string body = game.http.Answer("users/update/analytics", arrives ? 200 : 0).body;
        if (arrives)
            Ok("PATCH", "users/update/analytics", body);
    };

    game.stats.SetCoin(100);
    upload(11, true);
    game.stats.SetCoin(20);
    upload(301, false);
    game.stats.SetCoin(3);
    upload(301, true);

    auto row = db.Query("SELECT analytics FROM players");
    ASSERT_TRUE(row.executeStep());
    const Json totals = Json::parse(row.getColumn(0).getString());
    EXPECT_EQ(totals.size(), 49);
    // The 20 coins of the lost upload must arrive with the next one: 100 + 20 + 3 = 123. Fewer
    // would mean a loss, more a double count.
    EXPECT_EQ(totals["totalCoinsEarned"], 123);
    EXPECT_EQ(totals["sessionsCount"], 1);
    EXPECT_NEAR(totals["totalPlayTimeInSeconds"].get<double>(), 610, 1);
}

} // namespace
} // namespace server
