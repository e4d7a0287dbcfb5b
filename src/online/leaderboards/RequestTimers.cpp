/*
 * Counts five upload timers up each frame and, when one runs out, calls that upload's own method
 * through its member pointer. The method checks whether there is anything to send, then starts a
 * request with a callback from Confirming. That callback frees the upload, records a confirmed
 * score and raises the events. The timers and the level-up listener both go through Send, which
 * checks the username and the in-flight flag.
 */
#include "online/leaderboards/RequestTimers.h"

#include "net/API.h"
#include "state/hub/StatsManager.h"

namespace online
{
RequestTimers::RequestTimers(engine::Loop& loop, state::StatsManager& stats, const net::API& api)
    : stats(stats), api(api), owner(loop)
{
    owner.On(engine::Phase::Update, [this](float frameTime) { Update(frameTime); });
    owner.Listen(stats.onLevelUpRequest, [this] { Send(level); });
}

void RequestTimers::Update(float frameTime)
{
    for (Upload* upload : {&level, &daily, &enemies, &bosses, &maxDamage})
    {
        upload->timer += frameTime;
        if (upload->timer >= upload->period)
        {
            // Starts again from zero even when Send declines, so a refused upload waits a full
            // period: the daily one tries again 45 seconds later.
            upload->timer = 0;
            Send(*upload);
        }
    }
    normalTimer += frameTime;
    if (normalTimer >= minuteSeconds)
        normalTimer = 0;
}

void RequestTimers::Send(Upload& upload)
{
    if (stats.GetIsUsernameChosen() && !upload.isInFlight)
        (this->*upload.send)();
}

void RequestTimers::Start(Upload& upload, engine::Routine request)
{
    upload.isInFlight = true;
    owner.Start(std::move(request));
}

template <class Record>
auto RequestTimers::Confirming(Upload& upload, Record record)
{
    return [this, &upload, record](bool success, const std::string& /*response*/, auto... score)
    {
        // Cleared before the record runs, because the level's record may call Send at once, and
        // Send refuses an upload still marked as in flight. A failure clears it too, so the next
        // period can try again.
        upload.isInFlight = false;
        if (!success)
            return;
        record(score...);
        onScoreSent.Raise();
        if (&upload == &daily)
            onDailyScoreSent.Raise();
    };
}

void RequestTimers::SendLevelDataToServer()
{
    const int sent = stats.GetLevel();
    if (stats.GetLevelSent() >= sent)
        return;

    // A level gained while the request was under way has not been sent, so it must not count as confirmed.
    const auto record = [this, sent]
    {
        // With level 7 sent and 8 reached meanwhile, 7 is not noted as sent, and Send goes
        // straight out with 8.
        if (stats.GetLevel() == sent)
            stats.SetLevelSent();
        else
            Send(level);
    };
    Start(level, api.SendLevelLeaderboardData(stats.GetUID(), sent, Confirming(level, record)));
}

void RequestTimers::SendDailyLeadeboardDataToServer()
{
    const auto record = [this](int score) { stats.SetCurrentLeaderboardRankPoints(-score); };
    // No confirmed score is compared here: any count but zero goes out.
    if (const int points = stats.GetCurrentLeaderboardPoints(); points != 0)
        Start(daily, api.SendDailyLeaderboardData(stats.GetUID(), points, Confirming(daily, record)));
}

void RequestTimers::SendEnemyLeadeboardDataToServer()
{
    const auto record = [this](int score) { stats.SetEnemySlayedScoreSent(score); };
    if (const int slain = stats.GetTotalEnemiesSlayed(); stats.GetEnemySlayedScoreSent() < slain)
        Start(enemies, api.SendEnemyLeaderboardData(stats.GetUID(), slain, Confirming(enemies, record)));
}

void RequestTimers::SendBossLeadeboardDataToServer()
{
    const auto record = [this](int score) { stats.SetBossSlayedSent(score); };
    if (const int slain = stats.GetTotalBossesSlayed(); stats.GetBossSlayedScoreSent() < slain)
        Start(bosses, api.SendBossLeaderboardData(stats.GetUID(), slain, Confirming(bosses, record)));
}

void RequestTimers::SendMaxDamageDealtLeadeboardDataToServer()
{
    const auto record = [this](double score) { stats.SetMaxDamageDealtSent(score); };
    if (const double damage = stats.GetMaxDamageDealt(); stats.GetMaxDamageDealtScoreSent() < damage)
        Start(maxDamage, api.SendMaxDamageLeaderboardData(stats.GetUID(), damage, Confirming(maxDamage, record)));
}
}
