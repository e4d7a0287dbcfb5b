/*
 * Plays the bytes, line by line, as requests to a service in the same process with its database in
 * memory. Each Conversation starts with two registered players, a gift and a coupon, so that
 * requests have something to act on. Play sends a line and either reads the answer with the game's
 * own reader or checks that the refusal left the database as it was. Uids found in answers go into
 * names, from which Expand fills in later lines.
 */
#include "engine/core/Log.h"
#include "fuzz/Targets.h"
#include "net/Replies.h"
#include "server/Admin.h"
#include "server/Service.h"

#include <fmt/core.h>

#include <charconv>
#include <map>

namespace fuzz
{
namespace
{
constexpr int ok = 200;
constexpr int internalError = 500;
constexpr int maxLines = 24;

/// Removes and returns what comes before the first `separator`.
std::string_view Take(std::string_view& text, char separator)
{
    // With no separator left, find gives npos, first is the whole text and the min keeps the
    // prefix within it, so text ends up empty. From "GET users/gettime" the first call returns
    // "GET" and the second "users/gettime", leaving an empty body.
    const std::string_view first = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(first.size() + 1, text.size()));
    return first;
}

/// The game would leave out an entry that it cannot use, with a warning: the server must send none.
template <class Record>
Record Read(const server::Response& response)
{
    const engine::LogCapture warnings;
    const std::optional<Record> record = net::ReadReply<Record>(response.body);
    Require(record.has_value() && warnings.lines.empty(), "The game cannot read all of " + response.body);
    return *record;
}

class Conversation
{
public:
    Conversation()
    {
        for (const char* name : {"a", "b"})
        {
            const std::string body = fmt::format(R"({{"playerId":"{}","jsonData":"{{}}","platformName":"x"}})", name);
            names[std::string("$") + name] = Read<net::LoggedInUserData>(Send("POST", "users/register", body)).data.uid;
        }
        server::admin::Gift(db, {}, "Title", "Description", {"0:5"});
        server::admin::Coupon(db, "welcome", {"7:100"});
    }

    /// Returns false for a request that was refused.
    bool Play(std::string_view line)
    {
        if (line.starts_with('+'))
        {
            std::uint16_t hours = 0;
            // Hours stay 0 if there is no number or it does not fit 16 bits: "+5" adds five hours,
            // "+70000" none. An unsigned number takes no minus, so the clock never goes back.
            std::from_chars(line.data() + 1, line.data() + line.size(), hours);
            now += std::chrono::hours(hours);
            // Any request pays what has fallen due, even one that is refused.
            Require(Send("GET", "users/gettime", "").status == ok, "The resets run.");
            return true;
        }

        const std::string method(Take(line, ' '));
        const std::string path = Expand(Take(line, ' '));
        // Compared again after a refusal. What falls due has been paid by the +HOURS line that
        // moved the clock, so it cannot show up here as a change.
        const std::string before = Contents();
        const server::Response response = Send(method, path, Expand(line));
        Require(response.status != internalError, "The server does not fail.");
        if (response.status == ok)
        {
            ReadAsTheGameDoes(path, response);
            return true;
        }
        Read<net::ResponseData>(response);
        Require(Contents() == before, "A refusal changes nothing.");
        return false;
    }

private:
    server::Response Send(const std::string& method, const std::string& path, const std::string& body)
    {
        return service.Handle({method, "/api/v1/" + path, server::developmentApiKey, body});
    }

    std::string Expand(std::string_view pattern) const
    {
        std::string text(pattern);
        // Skipping past the inserted value keeps the loop from replacing inside it over and over.
        // A name not known yet, such as $foe before an opponent was found, stays as it was typed.
        for (const auto& [name, value] : names)
            for (std::size_t at = 0; (at = text.find(name, at)) != std::string::npos; at += value.size())
                text.replace(at, name.size(), value);
        return text;
    }

    void ReadAsTheGameDoes(std::string_view path, const server::Response& response)
    {
        if (path.starts_with("users/login/") || path == "users/register")
            Read<net::LoggedInUserData>(response);
        else if (path.starts_with("leaderboards/get/") || path.starts_with("arena/leaderboard/"))
            Read<net::LeaderboardData>(response);
        else if (path.starts_with("arena/enter/") || path == "arena/insert")
            Read<net::ArenaUIOpenStats>(response);
        else if (path.starts_with("arena/fighthistory/"))
            Read<net::FightHistory>(response);
        else if (path.starts_with("arena/findopponent/"))
            names["$foe"] = Read<net::ArenaStats>(response).uid;
        else if (path == "coupon/use")
            Read<net::CouponResponse>(response);
        else if (path.starts_with("rewards/get/"))
            for (const net::MyReward& gift : Read<net::MyRewards>(response).rewards)
                names["$gift"] = gift.reward_uid;
    }

    /// Every value in the database.
    std::string Contents()
    {
        std::string contents;
        for (auto tables = db.Query("SELECT name FROM sqlite_schema WHERE type = 'table'"); tables.executeStep();)
            for (auto rows = db.Query(("SELECT * FROM " + tables.getColumn(0).getString()).c_str());
                 rows.executeStep();)
                for (int column = 0; column < rows.getColumnCount(); ++column)
                    contents += rows.getColumn(column).getString() + '|';
        return contents;
    }

    server::Time now = server::ParseTime("2030-01-09T12:00:00Z").value();
    server::Database db{":memory:"};
    // The clock reads now through this on each call, so moving now moves the service's time. Both
    // now and db are declared first because the service is given them.
    server::Service service{db, {.clock = [this] { return now; }}};
    std::map<std::string, std::string> names;
};
}

bool ExerciseRequest(std::string_view bytes)
{
    Conversation conversation;
    bool isAccepted = true;
    // The &= still plays a line after an earlier one was refused. Lines past maxLines are ignored,
    // and no lines at all count as accepted.
    for (int line = 0; line < maxLines && !bytes.empty(); ++line)
        isAccepted &= conversation.Play(Take(bytes, '\n'));
    return isAccepted;
}
}
