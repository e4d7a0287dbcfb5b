/*
 * Tries the same bytes as each type of reply. ReadAs reads them, hands an accepted record to the
 * Use overload for its type, which may check amounts or show times and scores, and then requires
 * that the record's JSON reads back to the same JSON. Unreadable bytes just return false, while a
 * broken promise throws.
 */
#include "engine/text/FormatNumber.h"
#include "fuzz/Targets.h"
#include "net/API.h"
#include "net/CurrentTime.h"
#include "net/Replies.h"

namespace fuzz
{
namespace
{
using namespace net;

struct NoNetwork : HttpClient
{
    std::unique_ptr<HttpTransfer> Send(const HttpRequest&) override { return nullptr; }
};

/// Sets the game's clock to the time, and shows the time as seen from an ordinary day.
void Show(engine::DateTime time)
{
    const engine::DateTime ordinary = engine::DateTime::Parse("2026-03-11T12:00:00Z").value();
    NoNetwork http;
    MyServer server;
    API api(http, server, {});
    // The time is first the clock's own and then the other one, so differences in both directions
    // are worked out.
    for (const auto& [now, other] : {std::pair(time, ordinary), std::pair(ordinary, time)})
    {
        engine::Loop loop;
        CurrentTime clock(loop, api);
        clock.SetCurrentTime(now);
        clock.GetTimeDiffForLeaderboard(other);
        clock.GetTimeDiffStringArena(other);
        Require(engine::DateTime::Parse(clock.GetCurrentTime().ToString()).has_value(), "The time can be saved.");
    }
}

void Show(double number)
{
    Require(!engine::GetNumberFormat(number).empty() && !engine::FormatGrouped(number).empty(), "A number has a text.");
}

// What the game does with each record before a screen has its say.
void Use(const auto& /*record*/) {}

// A plain function wins over the template above for its own type; a record type without one gets
// the template, which does nothing.
void Use(const LoggedInUserData& reply)
{
    Show(reply.data.currentTime);
}

void Use(const TimeData& reply)
{
    Show(reply.currentTime);
}

void Use(const CouponResponse& reply)
{
    for (const CouponReward& reward : reply.reward.value_or(Entries<CouponReward>()))
        Require(reward.amount >= 0, "A coupon takes nothing away.");
}

void Use(const MyRewards& reply)
{
    for (const MyReward& gift : reply.rewards)
        Require(gift.reward_amount >= 0, "A gift takes nothing away.");
}

void Use(const LeaderboardData& reply)
{
    for (const LeaderboardUser& user : reply.allUsers)
        Show(user.score);
}

void Use(const FightHistory& reply)
{
    for (const Fight& fight : reply.fights)
        Show(fight.created_at);
}

// A record that reads but holds nothing beyond its defaults counts as not accepted, though it must
// still survive the round trip.
template <class Record>
bool ReadAs(std::string_view bytes)
{
    const std::optional<Record> record = ReadReply<Record>(bytes);
    if (!record)
        return false;
    Use(*record);
    const std::string text = engine::ToJson(*record);
    const std::optional<Record> again = ReadReply<Record>(text);
    Require(again && engine::ToJson(*again) == text, "A reply reads back the same.");
    // Some records can do without any of their keys.
    return text != engine::ToJson(Record{});
}

template <class... Records>
bool ReadAsEach(std::string_view bytes)
{
    // Adding up, unlike ||, does not stop at the first type that accepts, so each one is tried.
    return (static_cast<int>(ReadAs<Records>(bytes)) + ...) > 0;
}
}

bool ExerciseReply(std::string_view bytes)
{
    return ReadAsEach<ArenaStats, ArenaUIOpenStats, BannedData, CouponResponse, FightHistory, LeaderboardData,
                      LoggedInUserData, MyRewards, ResponseData, TimeData, VersionRoot>(bytes);
}
}
