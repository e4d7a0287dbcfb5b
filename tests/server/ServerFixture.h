/*
 * The fixture runs requests straight through Service::Handle, with no network, on an in-memory
 * database of its own for each test. Send builds the request and parses the reply, Ok adds the
 * check for status 200, and the helpers for players and gifts go through Ok. Time moves only when
 * a test calls SetTime, and the service sees the new time the next time it asks its clock.
 */
#pragma once

#include "server/Call.h"
#include "server/Service.h"

#include <gtest/gtest.h>

namespace server
{

/// A service on an empty database, with a clock that the test sets. It starts on a Wednesday.
class ServerFixture : public testing::Test
{
protected:
    struct Answer
    {
        int status = 0;
        Json body;
    };

    Answer Send(const std::string& method, const std::string& path, const Json& body = {})
    {
        // A string body goes out as it is, so a test can send malformed JSON such as a lone brace.
        // Anything else is serialized, and a left-out body becomes the text null.
        const Response response = service.Handle(
            {method, "/api/v1/" + path, developmentApiKey, body.is_string() ? body.get<std::string>() : body.dump()});
        return {response.status, Json::parse(response.body)};
    }

    /// The body of a request that must succeed.
    Json Ok(const std::string& method, const std::string& path, const Json& body = {})
    {
        const Answer answer = Send(method, path, body);
        // A wrong status is recorded but doesn't stop the test, so later lines still run on the
        // error body.
        EXPECT_EQ(answer.status, 200) << path << ": " << answer.body;
        return answer.body;
    }

    std::string Register(const std::string& playerId)
    {
        return Ok(
            "POST", "users/register",
            {{"playerId", playerId}, {"jsonData", R"({"coin":1.5})"}, {"platformName", "Android"}})["data"]["uid"];
    }

    static Json Naming(const std::string& uid, const std::string& name)
    {
        return {{"uid", uid}, {"level", 1}, {"username", name}, {"score", 0},
                {"enemy", 0}, {"boss", 0},  {"maxdamage", 0.0}};
    }

    // The player id is "id-" plus the name, so "Ann" logs in as "id-Ann".
    std::string Named(const std::string& name)
    {
        std::string uid = Register("id-" + name);
        Ok("PATCH", "users/update/username", Naming(uid, name));
        return uid;
    }

    static Json FighterBody(const std::string& uid, double damage = 10)
    {
        return {{"uid", uid},      {"meleeId", 1},       {"armorId", 2},       {"shieldId", 3},    {"helmetId", 4},
                {"bootId", 5},     {"skinId", 0},        {"skin_show", 0},     {"damage", damage}, {"armor", 2.0},
                {"health", 100.0}, {"crit_chance", 0.1}, {"crit_damage", 1.5}, {"armor_pen", 0.0}, {"tier", 1}};
    }

    /// The inbox as {type, amount} pairs.
    std::vector<std::pair<int, int>> Gifts(const std::string& uid)
    {
        std::vector<std::pair<int, int>> gifts;
        // The loop keeps the reply in inbox because it walks a reference into it.
        for (const Json inbox = Ok("GET", "rewards/get/" + uid); const Json& gift : inbox["rewards"])
            gifts.emplace_back(gift["reward_type"], gift["reward_amount"]);
        return gifts;
    }

    void SetTime(const std::string& text) { now = ParseTime(text).value(); }

    // Declared before the service, whose clock reads it through this. The database also has to
    // outlive the service.
    Time now = ParseTime("2030-01-09T12:00:00Z").value();
    Database db{":memory:"};
    Service service{db, {.clock = [this] { return now; }}};
};

} // namespace server
