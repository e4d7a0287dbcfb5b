/*
 * Turns reply text into records and holds back what the game cannot use. ReadReply parses the
 * text, then asks the IsComplete overload for that record and drops the whole record if it fails.
 * Lists inside a record are read by the codec for Entries, which asks Refusal about each entry and
 * drops only the bad ones.
 */
#include "net/Replies.h"

#include "engine/core/Log.h"

namespace net
{
namespace
{
// Why the game must not use an entry of a list, or nothing when it may.
template <class Entry>
std::string_view Refusal(const Entry& /*entry*/)
{
    // Overload resolution prefers the plain functions below, so this serves only the entry types
    // without a rule of their own.
    return {};
}

// A negative amount would be granted as it is, and leave the player in debt.
std::string_view Refusal(const CouponReward& reward)
{
    return reward.amount < 0 ? "a negative amount" : "";
}

std::string_view Refusal(const MyReward& gift)
{
    return gift.reward_amount < 0 ? "a negative amount" : "";
}

// A missing key leaves its member's default, so "{}" reads as any record. These say what a caller cannot do without.
template <class Record>
bool IsComplete(const Record&)
{
    return true;
}

bool IsComplete(const LoggedInUserData& reply)
{
    return !reply.data.uid.empty() && reply.data.currentTime != engine::DateTime();
}

bool IsComplete(const VersionRoot& reply)
{
    return reply.data.has_value();
}

bool IsComplete(const TimeData& reply)
{
    return reply.currentTime != engine::DateTime();
}

bool IsComplete(const ResponseData& reply)
{
    return !reply.message.empty();
}

bool IsComplete(const LeaderboardData& reply)
{
    // A missing playerRank key reads as 0, so a user who is present needs a rank of at least 1; an
    // absent user is a valid answer.
    return !reply.user || reply.user->playerRank >= 1;
}

bool IsComplete(const ArenaUIOpenStats& reply)
{
    return !reply.openUi.uid.empty() && !reply.arenaInfoStats.uid.empty();
}

bool IsComplete(const ArenaStats& reply)
{
    return !reply.uid.empty() && reply.health > 0;
}
}
}

namespace engine
{
template <class Entry>
void JsonCodec<net::Entries<Entry>>::Read(JsonValue json, net::Entries<Entry>& list)
{
    // Cleared before the null check, so that null leaves an empty list whatever it held.
    list.clear();
    if (json.IsNull())
        return;
    std::size_t count = 0;
    std::size_t leftOut = 0;
    std::string firstReason;
    json.ForEachElement(
        [&](JsonValue item)
        {
            // Counted before the entry is read, so the index is the place in the reply: for good,
            // bad, good the warning names entry 1 and "1 of 3".
            const std::string index = std::to_string(count++);
            try
            {
                Entry entry{};
                engine::Read(item, entry);
                // A refused entry is left out and reported as one that cannot be read.
                if (const std::string_view refusal = net::Refusal(entry); !refusal.empty())
                    throw JsonError(std::string(refusal));
                list.push_back(std::move(entry));
            }
            catch (const JsonError& error)
            {
                // Caught inside the callback, so the loop goes on to the next entry. Only the
                // first reason is kept; later ones just raise the count.
                if (leftOut++ == 0)
                    firstReason = error.Inside(index).what();
            }
        });
    if (leftOut > 0)
        LogWarning("Left out {} of {} entries of a reply, first at {}", leftOut, count, firstReason);
}

// Read is defined in this file alone, so a list of another entry type needs its own line here or
// it will not link. The same goes for the records of ReadReply below.
template struct JsonCodec<net::Entries<net::CouponReward>>;
template struct JsonCodec<net::Entries<net::MyReward>>;
template struct JsonCodec<net::Entries<net::LeaderboardUser>>;
template struct JsonCodec<net::Entries<net::Fight>>;
}

namespace net
{
template <class Record>
std::optional<Record> ReadReply(std::string_view text)
{
    auto record = engine::TryFromJson<Record>(text);
    // An unparsed record is already absent and must not be dereferenced, hence the order of the
    // two tests.
    if (record && !IsComplete(*record))
        record.reset();
    return record;
}

template std::optional<ArenaStats> ReadReply(std::string_view);
template std::optional<ArenaUIOpenStats> ReadReply(std::string_view);
template std::optional<BannedData> ReadReply(std::string_view);
template std::optional<CouponResponse> ReadReply(std::string_view);
template std::optional<FightHistory> ReadReply(std::string_view);
template std::optional<LeaderboardData> ReadReply(std::string_view);
template std::optional<LoggedInUserData> ReadReply(std::string_view);
template std::optional<MyRewards> ReadReply(std::string_view);
template std::optional<ResponseData> ReadReply(std::string_view);
template std::optional<TimeData> ReadReply(std::string_view);
template std::optional<VersionRoot> ReadReply(std::string_view);
}
