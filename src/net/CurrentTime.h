#pragma once

#include "engine/core/Owner.h"
#include "engine/time/DateTime.h"
#include "state/Ports.h"

#include <string>

namespace net
{
class API;

/// The game's clock, which every daily, seasonal and offline rule reads in place of the device's. The login sets it to
/// the server's time; from then on it counts the seconds itself and asks the server again every five minutes.
class CurrentTime : public state::ServerClock
{
public:
    CurrentTime(engine::Loop& loop, const API& api) : api(api), owner(loop) {}

    void SetCurrentTime(engine::DateTime dateTime);
    engine::DateTime GetCurrentTime() const override { return currentTime; }

    /// Positive while `dateTime` lies ahead.
    engine::TimeSpan GetTimeDiff(engine::DateTime dateTime) const { return dateTime - currentTime; }

    /// Countdowns: "2:0:5", and "1:2:0:5" with the days.
    std::string GetTimeDiffString(engine::DateTime dateTime) const;
    std::string GetTimeDiffStringWithDays(engine::DateTime dateTime) const;
    std::string GetTimeDiffForLeaderboard(engine::DateTime dateTime) const;

    /// The time since `dateTime`, without the days.
    std::string GetTimeDiffStringOfflineFarm(engine::DateTime dateTime) const;
    /// How long the battery saver has been hunting: the same text as the time away.
    std::string GetTimeDiffStringForAutoFarmBatterySaver(engine::DateTime dateTime) const
    {
        return GetTimeDiffStringOfflineFarm(dateTime);
    }
    /// "5 minutes ago".
    std::string GetTimeDiffStringArena(engine::DateTime dateTime) const;

private:
    engine::Routine AddSecondNum();
    engine::Routine GetTimeEveryFiveMinutes();
    void GetTimeData();
    void OnTimeFetchedCallback(int responseCode, const std::string& response);

    const API& api;
    engine::DateTime currentTime;
    bool isTimeSet = false;
    engine::Owner owner;
};
}
