/*
 * Turns one server timestamp into a running clock and formats spans measured against it. The first
 * time that is set starts two endless routines on the owner: one moves the clock on by a second
 * each second, the other asks the server again. A readable answer comes back through
 * SetCurrentTime, which by then only overwrites the value, so the counting goes on from the
 * corrected time.
 */
#include "net/CurrentTime.h"

#include "engine/core/Log.h"
#include "net/API.h"

namespace net
{
using engine::DateTime;
using engine::TimeSpan;

namespace
{
constexpr float refetchSeconds = 300;

std::string WithoutDays(TimeSpan span)
{
    return fmt::format("{}:{}:{}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string Ago(std::int64_t count, std::string_view unit)
{
    // Counts of 0 and 1 share the singular, so something that happened 20 seconds ago reads "1
    // minute ago".
    return count < 2 ? fmt::format("1 {} ago", unit) : fmt::format("{} {}s ago", count, unit);
}
}

void CurrentTime::SetCurrentTime(DateTime dateTime)
{
    currentTime = dateTime;
    // A second pair of routines would make the clock run at double speed.
    if (std::exchange(isTimeSet, true))
        return;
    owner.Start(AddSecondNum());
    owner.Start(GetTimeEveryFiveMinutes());
}

engine::Routine CurrentTime::AddSecondNum()
{
    while (true)
    {
        currentTime = currentTime + TimeSpan{TimeSpan::ticksPerSecond};
        co_await engine::Seconds{1};
    }
}

engine::Routine CurrentTime::GetTimeEveryFiveMinutes()
{
    while (true)
    {
        co_await engine::Seconds{refetchSeconds};
        GetTimeData();
    }
}

void CurrentTime::GetTimeData()
{
    owner.Start(api.GetCurrentTime(std::bind_front(&CurrentTime::OnTimeFetchedCallback, this)));
}

void CurrentTime::OnTimeFetchedCallback(int responseCode, const std::string& response)
{
    // After a failed or unreadable reply the clock keeps its own count until the next request.
    if (!IsSuccess(responseCode))
        return;
    if (const auto data = ReadReply<TimeData>(response))
    {
        SetCurrentTime(data->currentTime);
        engine::LogInfo("{}", currentTime.ToString());
    }
}

std::string CurrentTime::GetTimeDiffString(DateTime dateTime) const
{
    return WithoutDays(GetTimeDiff(dateTime));
}

std::string CurrentTime::GetTimeDiffStringWithDays(DateTime dateTime) const
{
    return fmt::format("{}:{}", GetTimeDiff(dateTime).Days(), GetTimeDiffString(dateTime));
}

std::string CurrentTime::GetTimeDiffForLeaderboard(DateTime dateTime) const
{
    if (dateTime <= currentTime)
        return "Leaderboard resetted! Please open it again!";
    return "Leaderboard resets in: <sprite=0>" + GetTimeDiffStringWithDays(dateTime);
}

std::string CurrentTime::GetTimeDiffStringOfflineFarm(DateTime dateTime) const
{
    return WithoutDays(currentTime - dateTime);
}

std::string CurrentTime::GetTimeDiffStringArena(DateTime dateTime) const
{
    const std::int64_t age = (currentTime - dateTime).ticks;
    // The divisions drop the remainder: 90 minutes is past the hour limit, and 90 / 60 gives "1
    // hour ago".
    if (age < TimeSpan::ticksPerHour)
        return Ago(age / TimeSpan::ticksPerMinute, "minute");
    if (age < TimeSpan::ticksPerDay)
        return Ago(age / TimeSpan::ticksPerHour, "hour");
    return Ago(age / TimeSpan::ticksPerDay, "day");
}
}
