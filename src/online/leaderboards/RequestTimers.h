#pragma once

#include "engine/core/Owner.h"

namespace net
{
class API;
}

namespace state
{
class StatsManager;
}

namespace online
{
/// Uploads the player's scores once he has a name: each on a timer of its own and only if the server has not confirmed
/// it yet, and the level also at every level-up. A failed upload is made up for by the next one.
///
/// One upload of a kind runs at a time, so that a slow reply cannot get the same daily points counted twice.
class RequestTimers
{
public:
    RequestTimers(engine::Loop& loop, state::StatsManager& stats, const net::API& api);

    /// Seconds until the daily points are sent.
    float GetDailyLeaderboardTimerInfo() const { return daily.period - daily.timer; }

    /// Seconds left of the minute that the boards show as a rough countdown for the other scores.
    float GetMinuteTimer() const { return minuteSeconds - normalTimer; }

    /// The server has confirmed a score of any kind.
    engine::Event<> onScoreSent;
    /// Follows `onScoreSent` when that score was the daily points.
    engine::Event<> onDailyScoreSent;

private:
    static constexpr float minuteSeconds = 60;

    struct Upload
    {
        float period;
        /// Starts the request if there is anything to send.
        void (RequestTimers::*send)();
        float timer = 0;
        bool isInFlight = false;
    };

    void Update(float frameTime);
    void Send(Upload& upload);
    void Start(Upload& upload, engine::Routine request);

    /// The callback for an upload's request. `record` notes a confirmed score in the game state.
    template <class Record>
    auto Confirming(Upload& upload, Record record);

    void SendLevelDataToServer();
    void SendDailyLeadeboardDataToServer();
    void SendEnemyLeadeboardDataToServer();
    void SendBossLeadeboardDataToServer();
    void SendMaxDamageDealtLeadeboardDataToServer();

    state::StatsManager& stats;
    const net::API& api;

    Upload level{60, &RequestTimers::SendLevelDataToServer};
    Upload daily{45, &RequestTimers::SendDailyLeadeboardDataToServer};
    Upload enemies{54, &RequestTimers::SendEnemyLeadeboardDataToServer};
    Upload bosses{72, &RequestTimers::SendBossLeadeboardDataToServer};
    Upload maxDamage{63, &RequestTimers::SendMaxDamageDealtLeadeboardDataToServer};
    float normalTimer = 0;

    engine::Owner owner;
};
}
