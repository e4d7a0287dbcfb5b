/*
 * Turns each request to the game server into one HTTP exchange that runs as a routine. A public
 * method chooses the path and the body and, where the caller wants more than status and text,
 * wraps the callback. Get and Send then add the address of the chosen server and the key header,
 * and Exchange sends the request, waits frame by frame and calls back. A body that cannot be
 * written takes the same way without a request, so the callback still runs. The HTTP client is
 * held by reference and must outlive the running routines.
 */
#include "net/API.h"

#include "engine/core/Log.h"

#include <tuple>

namespace net
{
namespace
{
using engine::Routine;
using Callback = API::StatusCallback<>;

/// A JSON object, written key by key.
template <class... Values>
struct Fields
{
    // Keys and values are paired by position. A surplus key does not compile, but a missing one
    // would be left as a null pointer, so every value needs its key.
    std::array<const char*, sizeof...(Values)> keys;
    std::tuple<Values...> values;
};

template <class... Values>
Fields<Values...> Object(std::array<const char*, sizeof...(Values)> keys, Values... values)
{
    return {keys, {std::move(values)...}};
}

template <class... Values>
std::string BodyText(const Fields<Values...>& fields)
{
    engine::JsonWriter writer;
    writer.Open('{');
    auto key = fields.keys.begin();
    // The comma fold runs from left to right, so each key is written just before its own value:
    // the keys "uid" and "rate" with "a1" and 5 give {"uid":"a1","rate":5}.
    std::apply([&](const auto&... value) { ((writer.Key(*key++), engine::Write(writer, value)), ...); }, fields.values);
    writer.Close('}');
    // A member of a local object is not moved by a plain return, so std::move saves copying the
    // text.
    return std::move(writer.text);
}

// Serves whole records such as FighterBody. For Fields, the overload above is the more specialised
// one and wins.
template <class Record>
std::string BodyText(const Record& record)
{
    return engine::ToJson(record);
}

// Makes a value fit to stand as a single piece of a path. It works byte by byte, so "a b/c"
// becomes "a%20b%2Fc", and a slash cannot start a new path segment. An empty value stays empty.
std::string PercentEncoded(std::string_view value)
{
    constexpr std::string_view unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    // The cast matters for bytes above 127: where char is signed they would otherwise be formatted
    // as negative numbers.
    for (const char byte : value)
        encoded += unreserved.find(byte) != std::string_view::npos
                       ? std::string(1, byte)
                       : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    return encoded;
}

/// Without a request, the caller hears what he would hear without a network.
// NOLINTNEXTLINE(performance-unnecessary-value-param): a routine owns its arguments
Routine Exchange(HttpClient& http, std::optional<HttpRequest> request, Callback callback)
{
    const auto transfer = request ? http.Send(*request) : nullptr;
    std::optional<HttpReply> reply;
    while (!reply)
    {
        // The wait comes before the first look at the reply, so even without a request the
        // callback runs a frame later at the earliest, and the caller can finish what he was
        // doing.
        co_await engine::NextFrame{};
        reply = transfer ? transfer->Reply() : HttpReply{};
    }
    if (callback)
        callback(reply->status, reply->text);
}

// Adds a value from the request to the answer, as when InsertRate hands back the rate it sent. The
// closure owns its copy, because the reply comes frames later, when the caller's own variable may
// be gone.
template <class Value>
Callback Echoing(API::StatusCallback<Value> callback, Value value)
{
    return [callback = std::move(callback), value = std::move(value)](int status, const std::string& reply)
    {
        // The wrapper itself is never empty, so the check in Exchange cannot notice a missing
        // inner callback; it has to be checked here.
        if (callback)
            callback(status, reply, value);
    };
}

// type_identity_t keeps the callback out of template deduction, so the score types come from the
// explicit list and the trailing arguments, and the callback only has to convert to them.
template <class... Score>
Callback Scoring(std::type_identity_t<API::ScoreCallback<Score...>> callback, Score... score)
{
    return [callback = std::move(callback), score...](int status, const std::string& reply)
    {
        // Reduces the status to yes or no: 200 and 302 count as success, 0 and 404 do not. A
        // failure is logged and still reported to the caller.
        const bool success = status > 0 && status < 400;
        if (!success)
            engine::LogWarning("Error while sending score: {}", reply);
        if (callback)
            callback(success, reply, score...);
    };
}
}

// The server choice is kept by reference and read for each request, so a change of server applies
// from the next request on.
API::API(HttpClient& http, const state::ServerChoice& choice, ServerSettings settings)
    : http(http), choice(choice), settings(std::move(settings))
{
}

std::string API::GetApiString(MyServerType server) const
{
    // Ends in a slash, so the paths added to it must not begin with one. Those that take a value
    // end in a slash themselves: "users/login/" with "p 1" gives "/api/v1/users/login/p%201" after
    // the origin.
    return settings.Origin(server) + "/api/v1/";
}

HttpRequest API::Bare(const char* method, std::string url) const
{
    return {method, std::move(url), {{"X-API-KEY", settings.apiKey}}};
}

Routine API::Get(const std::string& path, const std::string& value, Callback callback) const
{
    return Exchange(http, Bare("GET", GetApiString(choice.GetServerType()) + path + PercentEncoded(value)),
                    std::move(callback));
}

template <class Body>
Routine API::Send(const char* method, const char* path, const Body& body, Callback callback) const
{
    HttpRequest request = Bare(method, GetApiString(choice.GetServerType()) + path);
    request.headers.emplace(request.headers.begin(), "Content-Type", "application/json");
    try
    {
        // The body is turned into text here, before any routine exists, so `body` may be a
        // temporary that ends with the caller's statement.
        request.body = BodyText(body);
    }
    catch (const engine::JsonError& error)
    {
        // The caller may have put up a loading cover, so he must hear back.
        engine::LogError("Cannot send {}: {}", path, error.what());
        return Exchange(http, std::nullopt, std::move(callback));
    }
    return Exchange(http, std::move(request), std::move(callback));
}

Routine API::GetGameVersion(const std::string& environment, Callback callback) const
{
    // Asks a fixed server whatever the current choice is. Get would use the chosen one, so the
    // request is put together here.
    const std::string url = GetApiString(MyServerType::server1production) + "game/get/gameversion/";
    return Exchange(http, Bare("GET", url + PercentEncoded(environment)), std::move(callback));
}

Routine API::Login(const std::string& playerId, StatusCallback<std::string> callback) const
{
    return Get("users/login/", playerId, Echoing(std::move(callback), playerId));
}

Routine API::Register(const std::string& playerId, const std::string& jsonData, const std::string& platformName,
                      Callback callback) const
{
    return Send("POST", "users/register",
                Object({"playerId", "jsonData", "platformName"}, playerId, jsonData, platformName),
                std::move(callback));
}

Routine API::GetCurrentTime(Callback callback) const
{
    // The empty value adds nothing to the path, which is why this one has no slash at its end.
    return Get("users/gettime", "", std::move(callback));
}

Routine API::UpdateGameState(const std::string& uid, const std::string& jsonData, Callback callback) const
{
    return Send("PATCH", "users/update/gamestate", Object({"uid", "jsonData"}, uid, jsonData), std::move(callback));
}

Routine API::UpdateAnalyticsData(const std::string& uid, const std::string& jsonData, Callback callback) const
{
    // Unlike in UpdateGameState, the text is wrapped as RawJson and goes in as nested JSON instead
    // of a quoted string, so it must be valid JSON by itself.
    return Send("PATCH", "users/update/analytics", Object({"uid", "jsonData"}, uid, engine::RawJson{jsonData}),
                std::move(callback));
}

Routine API::RegisterUsername(const UsernameBody& body, StatusCallback<int> callback) const
{
    // The callback's text argument is the username that was sent, not the server's reply. The body
    // is copied into the closure to outlive this call.
    return Send("PATCH", "users/update/username", body,
                [callback = std::move(callback), body](int status, const std::string&)
                {
                    if (callback)
                        callback(status, body.username, body.score);
                });
}

Routine API::InsertRate(const std::string& uid, int rate, StatusCallback<int> callback) const
{
    return Send("POST", "users/rate", Object({"uid", "rate"}, uid, rate), Echoing(std::move(callback), rate));
}

Routine API::UseCouponNewVersion(const std::string& uid, const std::string& couponCode, Callback callback) const
{
    return Send("POST", "coupon/use", Object({"uid", "couponCode"}, uid, couponCode), std::move(callback));
}

Routine API::GetRewards(const std::string& uid, Callback callback) const
{
    return Get("rewards/get/", uid, std::move(callback));
}

Routine API::DeleteReward(const MyReward& reward, std::function<void(int, const MyReward&)> callback) const
{
    const std::string url = GetApiString(choice.GetServerType()) + "rewards/delete/";
    // The record's id travels in the address and there is no body. The whole reward is copied into
    // the closure, so the caller learns which one the status belongs to.
    return Exchange(http, Bare("DELETE", url + PercentEncoded(reward.reward_uid)),
                    [callback = std::move(callback), reward](int status, const std::string&)
                    {
                        if (callback)
                            callback(status, reward);
                    });
}

Routine API::GetLeaderboardData(LeaderboardType board, const std::string& uid, Callback callback) const
{
    // The board's number is the index, so this list must follow the order of LeaderboardType, and
    // a new board needs its path at the same position. A number past the end makes at() throw
    // instead of reading beyond the array.
    static constexpr std::array paths{
        "leaderboards/get/level/", "leaderboards/get/soloboss/",  "leaderboards/get/daily/", "leaderboards/get/enemy/",
        "leaderboards/get/boss/",  "leaderboards/get/maxdamage/", "arena/leaderboard/"};
    return Get(paths.at(static_cast<std::size_t>(board)), uid, std::move(callback));
}

Routine API::SendLevelLeaderboardData(const std::string& uid, double level, ScoreCallback<> callback) const
{
    // The empty list means that no score comes back: the callback gets only the success flag and
    // the reply. The solo boss score is handled alike, while the other boards return what was
    // sent.
    return Send("POST", "leaderboards/set/level", Object({"uid", "level"}, uid, level), Scoring<>(std::move(callback)));
}

Routine API::SendDailyLeaderboardData(const std::string& uid, int score, ScoreCallback<int> callback) const
{
    return Send("POST", "leaderboards/set/daily", Object({"uid", "score"}, uid, score),
                Scoring<int>(std::move(callback), score));
}

Routine API::SendEnemyLeaderboardData(const std::string& uid, int score, ScoreCallback<int> callback) const
{
    return Send("POST", "leaderboards/set/enemy", Object({"uid", "score"}, uid, score),
                Scoring<int>(std::move(callback), score));
}

Routine API::SendBossLeaderboardData(const std::string& uid, int score, ScoreCallback<int> callback) const
{
    return Send("POST", "leaderboards/set/boss", Object({"uid", "score"}, uid, score),
                Scoring<int>(std::move(callback), score));
}

Routine API::SendMaxDamageLeaderboardData(const std::string& uid, double score, ScoreCallback<double> callback) const
{
    return Send("POST", "leaderboards/set/maxdamage", Object({"uid", "score"}, uid, score),
                Scoring<double>(std::move(callback), score));
}

Routine API::SendSoloLeaderboardBossData(const std::string& uid, double damage, ScoreCallback<> callback) const
{
    return Send("POST", "leaderboards/set/soloboss", Object({"uid", "damage"}, uid, damage),
                Scoring<>(std::move(callback)));
}

Routine API::ArenaEnterUI(const std::string& uid, Callback callback) const
{
    return Get("arena/enter/", uid, std::move(callback));
}

Routine API::ArenaInsertUser(const FighterBody& fighter, Callback callback) const
{
    // The fighter is the whole body, written by the overload for records, so its own JSON form
    // decides the keys.
    return Send("POST", "arena/insert", fighter, std::move(callback));
}

Routine API::ArenaUpdateUserStats(const FighterBody& fighter, Callback callback) const
{
    return Send("POST", "arena/updatestats", fighter, std::move(callback));
}

Routine API::ArenaFindOpponent(const std::string& uid, Callback callback) const
{
    return Get("arena/findopponent/", uid, std::move(callback));
}

Routine API::ArenaInsertFightResult(const std::string& uid, const std::string& uid2, const std::string& winner,
                                    bool isWinner, StatusCallback<bool> callback) const
{
    // The server is told the winner's name or id as given in `winner`; isWinner is not sent and
    // only comes back to the callback.
    return Send("POST", "arena/fight", Object({"uid", "uid2", "winner"}, uid, uid2, winner),
                Echoing(std::move(callback), isWinner));
}

Routine API::GetArenaFightHistory(const std::string& uid, Callback callback) const
{
    return Get("arena/fighthistory/", uid, std::move(callback));
}

Routine API::ArenaInsertTicket(const std::string& uid, int ticket, StatusCallback<int> callback) const
{
    return Send("POST", "arena/addticket", Object({"uid", "ticket"}, uid, ticket),
                Echoing(std::move(callback), ticket));
}
}
