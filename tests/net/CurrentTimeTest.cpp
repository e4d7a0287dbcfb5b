/*
 * Checks a clock that is set once, counts on as the loop runs and is corrected by replies to its
 * own requests for the time. The fixture sets it to a fixed noon, and In gives moments relative to
 * its present reading, so the expected texts depend on the distance alone.
 */
#include "net/CurrentTime.h"
#include "net/API.h"
#include "support/FakeHttp.h"

#include <gtest/gtest.h>

namespace net
{
namespace
{
struct CurrentTimeTest : testing::Test
{
    CurrentTimeTest() { clock.SetCurrentTime(engine::DateTime::Parse("2030-01-09T12:00:00Z").value()); }

    engine::DateTime In(double seconds) const
    {
        return clock.GetCurrentTime() + engine::TimeSpan::FromSeconds(seconds);
    }

    test::FakeHttp http;
    engine::Loop loop;
    MyServer server;
    API api{http, server, {}};
    CurrentTime clock{loop, api};
};

TEST_F(CurrentTimeTest, CountsSecondsAndTakesOnlyAGoodRefetch)
{
    EXPECT_EQ(clock.GetCurrentTime().ToString(), "2030-01-09T12:00:01Z");
    const char* const later = R"({"currentTime":"2031-01-01T00:00:00Z"})";
    loop.Run(0.5);
    // A 500 with a good body and a 200 without the time are both ignored; the clock counts on and
    // asks again within the next 300 seconds.
    for (const auto& [status, text] : {std::pair{500, later}, {200, "{}"}, {200, later}})
    {
        loop.Run(300);
        EXPECT_EQ(clock.GetCurrentTime().Year(), 2030);
        http.Answer("users/gettime", status, text);
    }
    loop.Run(10);
    EXPECT_EQ(clock.GetCurrentTime().ToString(), "2031-01-01T00:00:10Z");
    EXPECT_EQ(http.Count(), 3);
}

TEST_F(CurrentTimeTest, WritesCountdownsAndAges)
{
    constexpr int hour = 3600;
    // Days are dropped here: 26 hours leave 2, whereas the leaderboard text below shows 1:2:3:4
    // for 26 hours and 184 seconds.
    EXPECT_EQ(clock.GetTimeDiffString(In(26 * hour)), "2:0:0");
    EXPECT_EQ(clock.GetTimeDiffString(In(-5)), "0:0:-5");
    EXPECT_EQ(clock.GetTimeDiffStringOfflineFarm(In(-65)), "0:1:5");
    EXPECT_EQ(clock.GetTimeDiffForLeaderboard(In(26 * hour + 184)), "Leaderboard resets in: <sprite=0>1:2:3:4");
    EXPECT_EQ(clock.GetTimeDiffForLeaderboard(In(0)), "Leaderboard resetted! Please open it again!");
    // Ages round down, so 119 seconds are one minute and 47 hours one day. The least is one
    // minute, even for a moment in the future.
    for (const auto& [age, text] : {std::pair{-3 * hour, "1 minute ago"},
                                    {119, "1 minute ago"},
                                    {120, "2 minutes ago"},
                                    {hour, "1 hour ago"},
                                    {2 * hour, "2 hours ago"},
                                    {47 * hour, "1 day ago"},
                                    {77 * hour, "3 days ago"}})
        EXPECT_EQ(clock.GetTimeDiffStringArena(In(-age)), text);
}
}
}
