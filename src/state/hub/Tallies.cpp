/*
 * Keeps the running scores and the arena's ad allowance in the record; the counters add their
 * argument through `Add`, while the two damage figures replace the old value.
 */
#include "state/hub/StatsManager.h"

#include "state/hub/Amounts.h"

namespace state
{
void StatsManager::SetTotalEnemiesSlayed(int amount)
{
    Add(stats.totalEnemiesSlayed, amount);
}

void StatsManager::SetTotalBossesSlayed(int amount)
{
    Add(stats.totalBossesSlayed, amount);
}

// The new value replaces the stored one without comparing the two; one that `IsAcceptable` refuses
// leaves the record as it was.
void StatsManager::SetMaxDamageDealt(double damage)
{
    if (IsAcceptable(damage, "maxDamageDealt"))
    {
        stats.maxDamageDealt = damage;
    }
}

void StatsManager::SetMaxDamageDealtSent(double damage)
{
    if (IsAcceptable(damage, "maxDamageDealtSentToServer"))
    {
        stats.maxDamageDealtSentToServer = damage;
    }
}

void StatsManager::SetCurrentLeaderboardRankPoints(int amount)
{
    Add(stats.currentLeaderboardPoints, amount);
}

void StatsManager::SetArenaAdCanWatchTime(engine::DateTime dateTime)
{
    // Built from the calendar date alone, so it carries no zone.
    const auto day = engine::DateTime::FromDate(dateTime.Year(), dateTime.Month(), dateTime.Day());
    // Any hour of 31 December therefore gives midnight on 1 January.
    stats.arenaAdCanWatchTime = day + engine::TimeSpan::FromDays(1);
}

void StatsManager::SetArenaAdCanWatchCount(int amount)
{
    Add(stats.arenaAdWatchedCount, amount);
}
}
