/*
 * Puts a loaded record in place of the current stats, and resets parts of them. `AssignStats` runs
 * `Adopt` and reports to its callback whether it got through. The record is migrated, filled and
 * checked while still apart from `stats`.
 */
#include "state/hub/StatsManager.h"

#include "engine/core/Log.h"
#include "state/record/Migration.h"
#include "state/record/Soundness.h"

#include <algorithm>

namespace state
{
StatsManager::StatsManager(const ServerClock& clock, engine::Random& random)
    : clock(clock), random(random), stats(CurrentDefaults())
{
}

void StatsManager::AssignStats(Stats statsToAssign, const std::function<void(bool)>& callback)
{
    const auto guarded = [](const auto& work)
    {
        try
        {
            work();
            return true;
        }
        catch (const std::exception& failure)
        {
            engine::LogInfo("{}", failure.what());
            return false;
        }
    };
    const bool isAdopted = guarded([&] { Adopt(std::move(statsToAssign)); });
    // Guarded separately, so that an exception from the callback is logged and not taken for a
    // failed adoption. The callback runs once either way.
    guarded([&] { callback(isAdopted); });
}

void StatsManager::Adopt(Stats record)
{
    CheckAndUpgradeGameVersion(record);
    for (const std::string& list : FillShortLists(record))
    {
        engine::LogWarning("The record's {} was incomplete and has been filled from the defaults", list);
    }
    // Comes after migration and filling, so it judges the record in its completed form.
    RequireSound(record);

    // Until here only the local record was touched: an exception from the steps above leaves the
    // current stats as they were.
    stats = std::move(record);
    CheckOfflineIncomeBooks();
    SetGameLastClosedTimeToNow();
}

Stats& StatsManager::CheckAndUpgradeGameVersion(Stats& record) const
{
    for (const std::string& note : Migrate(record, Now()))
    {
        engine::LogInfo("{}", note);
    }
    return record;
}

void StatsManager::ResetAllInventories()
{
    for (const ItemType type : allItemTypes)
    {
        stats.Inventory(type) = EmptyInventory();
        stats.Equipped(type).reset();
    }
    stats.stonesList.assign(allStones.size(), 0);

    using enum ItemType;
    // The events wait until everything is cleared, so no listener sees some inventories emptied
    // and others still full.
    for (const ItemType type : {Melee, Armor, Shield, Helmet, Necklace, Skin, Boot})
    {
        onInventoryUpdated.Raise(type);
    }
    onItemEquipped.Raise();
    onStatUpdated.Raise();
}

void StatsManager::ResetSkills()
{
    // Overwritten in place, so that a screen's references to the entries stay good.
    std::ranges::move(GetBaseActiveSkills(), stats.activeSkillsList.begin());
    // Moving into `begin()` does not lengthen a list, so both must already hold at least as many
    // entries as their base lists.
    std::ranges::move(GetBasePassiveSkills(), stats.passiveSkillsList.begin());
}

void StatsManager::ResetSouls()
{
    stats.soulsList.clear();
}
}
