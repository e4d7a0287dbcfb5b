/*
 * Reads and sets flags in the record that this code only ever turns on, and announces the first
 * bat and the removal of ads after setting them.
 */
#include "state/hub/StatsManager.h"

namespace state
{
namespace
{
// The position must match Index of the LevelGift, since both accessors look the flag up by it.
constexpr std::array levelGiftFlags{
    &Stats::isLevel5FreeGemsCollected,  &Stats::isLevel10FreeGemsCollected, &Stats::isLevel20FreeGemsCollected,
    &Stats::isLevel30FreeGemsCollected, &Stats::isLevel40FreeGemsCollected, &Stats::isLevel50FreeGemsCollected,
};
}

bool StatsManager::GetIsLevelFreeGemsCollected(LevelGift gift) const
{
    return stats.*levelGiftFlags.at(Index(gift));
}

void StatsManager::SetLevelFreeGemsCollectedToTrue(LevelGift gift)
{
    stats.*levelGiftFlags.at(Index(gift)) = true;
}

void StatsManager::SetIsFirstBatCollected()
{
    stats.isFirstBatCollected = true;
    onBatCollected.Raise();
}

void StatsManager::RemoveAds()
{
    stats.isAdsRemoved = true;
    onAdsRemoved.Raise();
}
}
