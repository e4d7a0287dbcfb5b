#include "net/Replies.h"

#include <algorithm>

namespace net
{
namespace
{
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

// A negative amount would be granted as it is, and leave the player in debt.
bool IsComplete(const CouponResponse& reply)
{
    return !reply.reward || std::ranges::all_of(*reply.reward, [](CouponReward reward) { return reward.amount >= 0; });
}

bool IsComplete(const MyRewards& reply)
{
    return std::ranges::all_of(reply.rewards, [](const MyReward& gift) { return gift.reward_amount >= 0; });
}

bool IsComplete(const LeaderboardData& reply)
{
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

template <class Record>
std::optional<Record> ReadReply(std::string_view text)
{
    auto record = engine::TryFromJson<Record>(text);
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
