/*
 * Marks maps as completed, moves the map bonuses within their limits and starts the solo boss
 * wait.
 */
#include "state/hub/StatsManager.h"

namespace state
{
namespace
{
constexpr int soloBossWaitHours = 4;
}

void StatsManager::CompleteMap(MapTier tier, int index)
{
    stats.OpenMaps(tier).at(static_cast<std::size_t>(index)) = true;
}

void StatsManager::IncreaseMapBonuses()
{
    const float cap = GetTotalMapBonus();
    for (float& bonus : around.mapBonuses)
    {
        // A bonus at or above the cap is set to it, so a cap that has dropped takes effect at the
        // next increase.
        bonus = bonus < cap ? bonus + 1 : cap;
    }
    onStatUpdated.Raise();
}

void StatsManager::ResetMapBonuses()
{
    around.mapBonuses.fill(GetStartMapBonus());
    onStatUpdated.Raise();
}

void StatsManager::ResetMapBonusesToAbsoluteZero()
{
    around.mapBonuses.fill(0);
    onStatUpdated.Raise();
}

void StatsManager::IncreaseSoloBossAttackTimer()
{
    stats.soloBossAttackedTime = Now();
    stats.soloBossNextAttackDateTime = Now() + engine::TimeSpan::FromHours(soloBossWaitHours);
}
}
