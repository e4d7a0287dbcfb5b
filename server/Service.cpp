/*
 * Turns one request into one JSON reply. Handle checks the key, finds the route and parses the
 * body before it waits for its turn; then it pays due resets and runs the route's function under
 * the lock. Code on that path refuses by throwing, and the handlers at the end of Handle turn each
 * exception into a status and a body.
 */
#include "server/Service.h"

#include "server/Arena.h"
#include "server/Boards.h"
#include "server/Gifts.h"
#include "server/Resets.h"
#include "server/Users.h"

#include <fmt/format.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <vector>

namespace server
{
namespace
{

// Routes are stored without this prefix: FindRoute adds it for matching, and Handle skips its
// length to find the value in the path.
constexpr std::string_view pathPrefix = "/api/v1/";

struct Route
{
    std::string method;
    /// A path that ends in a slash is followed by a value.
    std::string path;
    // Returns the body of a successful reply; a refusal leaves it as an exception.
    std::function<Json(const Call&)> answer;
};

std::vector<Route> MakeRoutes()
{
    std::vector<Route> routes{
        {"GET", "game/get/gameversion/",
         [](const Call& call) {
             return Json{{"data", {{"version_game", call.gameVersion}}}};
         }},
        {"GET", "users/gettime", users::GetTime},
        {"GET", "users/login/", users::Login},
        {"POST", "users/register", users::Register},
        {"PATCH", "users/update/gamestate", users::UpdateGameState},
        {"PATCH", "users/update/analytics", users::UpdateAnalytics},
        {"PATCH", "users/update/username", users::UpdateUsername},
        {"POST", "users/rate", users::Rate},
        {"POST", "coupon/use", gifts::UseCoupon},
        {"GET", "rewards/get/", gifts::List},
        {"DELETE", "rewards/delete/", gifts::Delete},
        {"GET", "arena/enter/", arena::Enter},
        {"POST", "arena/insert", arena::Insert},
        {"POST", "arena/updatestats", arena::UpdateStats},
        {"POST", "arena/addticket", arena::AddTicket},
        {"GET", "arena/findopponent/", arena::FindOpponent},
        {"POST", "arena/fight", arena::Fight},
        {"GET", "arena/fighthistory/", arena::FightHistory},
        {"GET", "arena/leaderboard/", [](const Call& call) { return boards::Get(call, boards::trophies); }},
    };
    for (const auto& board :
         {boards::level, boards::soloBoss, boards::daily, boards::enemy, boards::boss, boards::maxDamage})
    {
        const std::string name = board.name;
        // The board is captured by value, because the list that the loop walks over is gone once
        // the loop ends, while the routes live on.
        routes.push_back(
            {"GET", "leaderboards/get/" + name + "/", [board](const Call& call) { return boards::Get(call, board); }});
        routes.push_back(
            {"POST", "leaderboards/set/" + name, [board](const Call& call) { return boards::Set(call, board); }});
    }
    return routes;
}

// The table is built on the first call and not changed afterwards, so the returned reference stays
// valid and threads may search it without the lock.
const Route& FindRoute(const Request& request)
{
    static const std::vector<Route> routes = MakeRoutes();
    const auto route =
        std::ranges::find_if(routes,
                             [&](const Route& candidate)
                             {
                                 const std::string path = std::string(pathPrefix) + candidate.path;
                                 // With a trailing slash a prefix is enough:
                                 // /api/v1/users/login/abc matches users/login/. Without one the
                                 // whole path must be equal. A known path with another method also
                                 // ends as not found.
                                 return candidate.method == request.method &&
                                        (path.ends_with('/') ? request.path.starts_with(path) : request.path == path);
                             });
    if (route == routes.end())
        throw Refusal(Status::NotFound, "There is no such endpoint.");
    return *route;
}

/// Takes the same time however much of the key is right.
bool IsSameKey(const std::string& given, const std::string& wanted)
{
    // The sizes must agree first, since CRYPTO_memcmp reads wanted.size() bytes from both strings.
    return given.size() == wanted.size() && CRYPTO_memcmp(given.data(), wanted.data(), wanted.size()) == 0;
}

Response Reply(Status status, const Json& body)
{
    // A text from the command line need not be UTF-8.
    return {static_cast<int>(status), body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

} // namespace

// Only a reference to the database is kept, so it must outlive the service.
Service::Service(Database& db, Settings settings) : db(db), settings(std::move(settings)) {}

Response Service::Handle(const Request& request)
{
    try
    {
        // Checked before the route, so a wrong key gets the same answer for known and unknown
        // paths.
        if (!IsSameKey(request.apiKey, settings.apiKey))
            throw Refusal(Status::Unauthorized, "The API key is wrong.");
        const Route& route = FindRoute(request);
        const bool hasBody = request.method == "POST" || request.method == "PATCH";
        // Bodies of other methods are ignored and the call gets a null value. Parsing here means
        // that a malformed body is refused without waiting for the lock.
        Json body = hasBody ? ParseObject(request.body, "The body") : Json();

        const std::scoped_lock lock(turn);
        // The clock is read after the wait for the lock, so a queued request does not work with a
        // stale time. The path value starts behind prefix and route: for /api/v1/users/login/abc
        // that is 8 + 12 = 20, leaving abc. For an exact route it is empty.
        const Call call{db, settings.clock(), settings.gameVersion,
                        request.path.substr(pathPrefix.size() + route.path.size()), std::move(body)};
        Json answer;
        // Resets come first, so the endpoint sees boards already cleared for the same moment. They
        // have a transaction of their own, apart from the one that a refusal by the endpoint ends.
        db.Transact([&] { RunDueResets(db, call.now); });
        db.Transact([&] { answer = route.answer(call); });
        return Reply(Status::Ok, answer);
    }
    catch (const Banned& ban)
    {
        // The reason travels in a field of its own, which a reply from Failure does not have.
        return Reply(ban.status, {{"message", "Your account has been banned."}, {"reason", ban.what()}});
    }
    catch (const Refusal& refusal)
    {
        return Failure(static_cast<int>(refusal.status), refusal.what());
    }
    catch (const std::exception& error)
    {
        // The path stays out of the log: it may hold a uid.
        fmt::print(stderr, "A request failed: {}\n", error.what());
        // The details go to the log only; the caller gets a fixed text.
        return Failure(static_cast<int>(Status::InternalError), "Internal server error.");
    }
}

Response Failure(int status, const std::string& message)
{
    return Reply(static_cast<Status>(status), {{"message", message}});
}

} // namespace server
