/*
 * Runs the server as a program of its own and talks to it over HTTP. One test lets 32 threads
 * write while the server is restarted again and again, and then compares what is stored with what
 * was acknowledged. The other checks that an oversized body and unsuitable command lines are
 * refused. Send turns a missing reply into status 0, which tells a write of unknown fate from a
 * refused one.
 */
#include "localserver/LocalServer.h"
#include "server/Call.h"
#include "server/Service.h"
#include "support/Paths.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <csignal>
#include <thread>

namespace server
{
namespace
{
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct ProgramTest : testing::Test
{
    ProgramTest()
    {
        // Writing to a connection that the killed server has left would otherwise end the whole
        // test process by signal.
        std::signal(SIGPIPE, SIG_IGN);
        program.Start(atNoon);
        url = program.Url();
    }

    /// The status is 0 when the server is down.
    Response Send(const std::string& method, const std::string& path, const std::string& body = "") const
    {
        httplib::Request request;
        request.method = method;
        request.path = "/api/v1/" + path;
        request.headers = {{"X-API-KEY", developmentApiKey}, {"Content-Type", "application/json"}};
        request.body = body;
        const auto result = httplib::Client(url).send(request);
        return result ? Response{result->status, result->body} : Response{};
    }

    // The same time is given at every start, so that all points fall on one day's leaderboard.
    const std::vector<std::string> atNoon{"--now", "2030-01-09T12:00:00Z"};
    test::TemporaryFolder folder;
    tools::LocalServer program{folder.Path() / "server.db"};
    std::string url;
};

TEST_F(ProgramTest, LosesNoAcknowledgedWriteWhenKilledUnder32Clients)
{
    struct Player
    {
        std::string name;
        std::string uid;
        int sent = 0;
        int acknowledgedPoints = 0;
        int acknowledgedSave = 0;
    };
    std::vector<Player> players(32);
    for (int number = 0; Player & player : players)
    {
        player.name = "P" + std::to_string(number++);
        const Json registration{{"playerId", player.name}, {"jsonData", "{}"}, {"platformName", "Android"}};
        player.uid = Json::parse(Send("POST", "users/register", registration.dump()).body)["data"]["uid"];
        const Json naming{{"uid", player.uid}, {"level", 1}, {"username", player.name}, {"score", 0},
                          {"enemy", 0},        {"boss", 0},  {"maxdamage", 0}};
        ASSERT_EQ(Send("PATCH", "users/update/username", naming.dump()).status, 200);
    }

    const auto isAcknowledged = [this](const char* method, const char* path, const Json& body)
    {
        const int status = Send(method, path, body.dump()).status;
        // Status 0 leaves open whether the write was stored, so it is not counted; any other
        // answer than 200 is an error.
        EXPECT_THAT(status, testing::AnyOf(0, 200));
        // While the server is down, a storm of connections could take its port as their own.
        if (status == 0)
            std::this_thread::sleep_for(100ms);
        return status == 200;
    };
    const auto play = [&](const std::stop_token& stop, Player& player)
    {
        while (!stop.stop_requested())
        {
            const Json save{{"round", ++player.sent}};
            if (isAcknowledged("POST", "leaderboards/set/daily", {{"uid", player.uid}, {"score", 1}}))
                ++player.acknowledgedPoints;
            if (isAcknowledged("PATCH", "users/update/gamestate", {{"uid", player.uid}, {"jsonData", save.dump()}}))
                player.acknowledgedSave = player.sent;
        }
    };
    {
        // Leaving this block asks each jthread to stop and joins it. A player's counters are
        // written by one thread and read only after that.
        std::vector<std::jthread> clients;
        clients.reserve(players.size());
        for (Player& player : players)
            clients.emplace_back(play, std::ref(player));
        for (int restart = 0; restart < 4; ++restart)
        {
            std::this_thread::sleep_for(2500ms);
            program.Start(atNoon);
        }
    }

    // With the writers gone, a fresh start makes the checks read what reached the database file
    // rather than the memory of the last process.
    program.Start(atNoon);
    int writes = 0;
    for (const Player& player : players)
    {
        const int points = Json::parse(Send("GET", "leaderboards/get/daily/" + player.uid).body)["user"]["score"];
        // With 50 rounds sent and 48 points acknowledged, the score may be 48 to 50: a stored
        // write whose reply was lost counts too, but none may count twice.
        EXPECT_GT(player.acknowledgedPoints, 0);
        EXPECT_GE(points, player.acknowledgedPoints);
        EXPECT_LE(points, player.sent);
        EXPECT_GE(Json::parse(Send("GET", "users/login/" + player.name).body)["data"]["jsonData"]["round"],
                  player.acknowledgedSave);
        writes += player.acknowledgedPoints;
    }
    RecordProperty("acknowledgedPoints", writes);
}

TEST_F(ProgramTest, RefusesWhatItCannotServeSafely)
{
    const Response oversized = Send("POST", "users/rate", std::string(maxBodyBytes + 1, ' '));
    EXPECT_EQ(oversized.status, 413);
    EXPECT_THAT(oversized.body, HasSubstr("message"));

    const auto says = [](const char* text) { return ThrowsMessage<std::runtime_error>(HasSubstr(text)); };
    // The running server holds this port, so a second one must refuse to start on it.
    const std::string port = url.substr(url.rfind(':') + 1);
    EXPECT_THAT([&] { program.RunSubcommand({"--port", port}); }, says("is taken"));
    EXPECT_THAT([&] { program.RunSubcommand({"--bind", "0.0.0.0"}); }, says("loopback only"));
    EXPECT_THAT([&] { program.RunSubcommand({"gift", "--all", "--reward", "25:1"}); }, says("not 25"));
}
}
}
