/*
 * Answers the account requests with SQL on the players table. Login and Register both end in
 * LoginReply, so a new player gets the same answer as a returning one. The updates and the rating
 * first ask the call for the player's uid, then write and return Done. Bad input and conflicts are
 * thrown as Refusal, which the service turns into a reply.
 */
#include "server/Users.h"

#include "server/Arena.h"
#include "server/Boards.h"

#include <algorithm>

namespace server::users
{
namespace
{

// Counted in characters, not bytes.
constexpr int maxNameLength = 16;

Json LoginReply(const Call& call, const std::string& playerId)
{
    auto player =
        call.db.Query("SELECT uid, username, game_state, ban_reason FROM players WHERE player_id = ?", playerId);
    if (!player.executeStep())
        throw Refusal(Status::NotFound, "There is no such player.");
    // Tested before the reply is put together, so a banned player gets neither his uid nor his
    // save.
    if (!player.isColumnNull("ban_reason"))
        throw Banned(player.getColumn("ban_reason").getString());

    // A damaged copy goes out as null, so that the game can still go on from its local file.
    const Json gameState = Json::parse(player.getColumn("game_state").getString(), nullptr, false);
    Json data;
    data["uid"] = player.getColumn("uid").getString();
    // Null as long as no name has been set.
    data["username"] = player.isColumnNull("username") ? Json() : Json(player.getColumn("username").getString());
    // Parsing without exceptions yields a discarded value for broken text. That is not an object,
    // and neither is valid JSON such as a list, so both go out as null.
    data["jsonData"] = gameState.is_object() ? gameState : Json();
    data["currentTime"] = FormatTime(call.now);
    return {{"data", data}};
}

// The parsed result is dropped, because only the check matters: it throws on bad input, and the
// save is stored exactly as it was sent.
std::string GameState(const Call& call)
{
    std::string text = call.Text("jsonData", maxBodyBytes);
    ParseObject(text, "jsonData");
    return text;
}

std::string Username(const Call& call)
{
    std::string name = call.Text("username");
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. An é is the bytes C3 A9, of
    // which only C3 counts, so it is one character.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    // Taking the byte as unsigned keeps the bytes of non-ASCII letters, 0x80 and up, from being
    // negative and passing as control characters.
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7F; };
    // The last test refuses an empty name as well as one made of spaces.
    if (std::ranges::count_if(name, startsCharacter) > maxNameLength || std::ranges::any_of(name, isControl) ||
        name.find_first_not_of(' ') == std::string::npos)
        throw Refusal(Status::BadRequest, "A username has 1 to 16 printable characters.");
    return name;
}

// The name of the sparring partner is reserved whatever the case of its ASCII letters. The
// player's own row is left out, so sending the same name again is no conflict.
bool IsTaken(const Call& call, const std::string& name, const std::string& uid)
{
    return call.db
        .Query(
            "SELECT 1 WHERE ?1 = ?2 COLLATE NOCASE OR EXISTS (SELECT 1 FROM players WHERE username = ?1 AND uid != ?3)",
            name, arena::sparringPartnerName, uid)
        .executeStep();
}

} // namespace

Json GetTime(const Call& call)
{
    return {{"currentTime", FormatTime(call.now)}};
}

Json Login(const Call& call)
{
    return LoginReply(call, call.pathValue);
}

Json Register(const Call& call)
{
    const std::string playerId = call.Text("playerId");
    // An existing player makes the insert add no row, and the count of 0 becomes the conflict. One
    // statement both tests and inserts. The two NewId calls give uid and alias separate values.
    if (call.db.Run(
            "INSERT OR IGNORE INTO players (uid, player_id, alias, platform, game_state) VALUES (?, ?, ?, ?, ?)",
            NewId(), playerId, NewId(), call.Text("platformName"), GameState(call)) == 0)
        throw Refusal(Status::Conflict, "This player is already registered.");
    return LoginReply(call, playerId);
}

Json UpdateGameState(const Call& call)
{
    const std::string uid = call.Player();
    call.db.Run("UPDATE players SET game_state = ? WHERE uid = ?", GameState(call), uid);
    return Done();
}

Json UpdateAnalytics(const Call& call)
{
    const std::string uid = call.Player();
    const Json counters = call.body.value("jsonData", Json());
    if (!counters.is_object())
        throw Refusal(Status::BadRequest, "jsonData must be a JSON object.");

    // An upload holds only what was counted since the last accepted one.
    auto stored = call.db.Query("SELECT coalesce(analytics, '{}') FROM players WHERE uid = ?", uid);
    stored.executeStep();
    Json totals = Json::parse(stored.getColumn(0).getString());
    // Anything that is not a number counts as 0. That includes the null that totals[key] creates
    // for a new counter: stored a=2 and an upload of a=3, b=1 give a=5, b=1.
    const auto amount = [](const Json& value) { return value.is_number() ? value.get<double>() : 0.0; };
    for (const auto& [key, value] : counters.items())
        totals[key] = amount(totals[key]) + amount(value);
    call.db.Run("UPDATE players SET analytics = ? WHERE uid = ?", totals.dump(), uid);
    return Done();
}

Json UpdateUsername(const Call& call)
{
    const std::string uid = call.Player();
    const std::string name = Username(call);
    if (IsTaken(call, name, uid))
        throw Refusal(Status::Conflict, "Username is taken!");

    // A game that missed the reply sends the name again, with the same daily points.
    const int dailyPoints = call.Integer("score");
    // The daily points count only while the player has no name yet, so a repeated request does not
    // submit them again.
    if (call.db.Query("SELECT 1 FROM players WHERE uid = ? AND username IS NULL", uid).executeStep())
        boards::Submit(call, boards::daily, uid, dailyPoints);
    boards::Submit(call, boards::level, uid, call.Integer("level"));
    boards::Submit(call, boards::enemy, uid, call.Integer("enemy"));
    boards::Submit(call, boards::boss, uid, call.Integer("boss"));
    boards::Submit(call, boards::maxDamage, uid, call.Amount("maxdamage"));
    // Must stay behind the test for a missing name above, which would otherwise find the new one
    // and skip the daily points.
    call.db.Run("UPDATE players SET username = ? WHERE uid = ?", name, uid);
    return Done();
}

Json Rate(const Call& call)
{
    const std::string uid = call.Player();
    call.db.Run("UPDATE players SET rating = ? WHERE uid = ?", call.Integer("rate", 1, 5), uid);
    return Done();
}

} // namespace server::users
