/*
 * Upgrades a record in place, one version at a time. `Migrate` tries the steps in ascending order
 * and each runs only on its own version, so a record of version 5 passes over three steps, takes
 * the other three and ends at 8. New entries come from the base tables and are appended only where
 * their position matches their id.
 */
#include "state/record/Migration.h"

#include "state/record/Defaults.h"

#include <fmt/core.h>

#include <algorithm>

namespace state
{
namespace
{
/// An entry is only ever put at the position of its id. A list with a gap before it is left for `FillShortLists`.
void AppendBuildings(Stats& stats, std::initializer_list<BuildingUpgrade> ids)
{
    for (const BuildingUpgrade id : ids)
    {
        if (stats.buildingStoneUpgrades.size() == Index(id))
        {
            stats.buildingStoneUpgrades.push_back(BaseBuilding(id));
        }
    }
}

void AppendStoneCounters(Stats& stats, std::size_t count)
{
    // Existing counts stay and the new ones start at 0.
    stats.stonesList.resize(stats.stonesList.size() + count);
}

void AddTiersAndNecklaces(Stats& stats)
{
    AppendStoneCounters(stats, 6);
    stats.characterTierLevel = 1;
    stats.inventoryNecklaceItemsList = EmptyInventory();
    stats.mapsOpenBoolsTier2 = UnexploredMaps();

    const std::vector<Pet> basePets = BasePets();
    // Stops at the shorter list, so a record with missing or surplus pets is never indexed past
    // its end.
    for (std::size_t i = 0; i < std::min(stats.petsList.size(), basePets.size()); ++i)
    {
        stats.petsList[i].petPrice = basePets[i].petPrice;
    }

    // Emptied first so that `Market` lands at index 0; with old entries left in, the sizes would
    // not match and nothing would be appended.
    stats.buildingStoneUpgrades.clear();
    AppendBuildings(stats, {BuildingUpgrade::Market, BuildingUpgrade::Chest, BuildingUpgrade::BookTimer});
}

void AddTutorialAndSouls(Stats& stats)
{
    // A player past level 1 is taken to know the basics and is spared the tutorial.
    if (stats.level > 1)
    {
        stats.isTutorialCompleted = true;
        stats.isAutoFarmButtonClickedTutorial = true;
        stats.isFirstTimeTownCompleted = true;
    }
    AppendBuildings(stats, {BuildingUpgrade::DungeonChest, BuildingUpgrade::BookIncome});
    stats.soulsList = std::vector<Soul>();
}

void RaisePotionLimit(Stats& stats)
{
    for (Potion& potion : stats.potionsList)
    {
        potion.maxLevel = 50;
    }
}

void AddOfflineHunt(Stats& stats, engine::DateTime now)
{
    stats.offlineFarmGameLastClosedTime = now;
    AppendBuildings(stats, {BuildingUpgrade::OfflineHunt});
}

void AddPhantomStrikeAndCave(Stats& stats, std::vector<std::string>& notes)
{
    const Skill skill = GetBaseActiveSkills()[Index(ActiveSkill::PhantomStrike)];
    if (std::ranges::count(stats.activeSkillsList, skill.id, &Skill::id) > 0)
    {
        notes.push_back(fmt::format("Skill with ID {} is already in the list.", skill.id));
    }
    else if (stats.activeSkillsList.size() == Index(ActiveSkill::PhantomStrike))
    {
        // Appended only when exactly the three earlier skills are there, which keeps id and index
        // equal.
        stats.activeSkillsList.push_back(skill);
    }
    AppendStoneCounters(stats, 1);
}
}

std::vector<std::string> Migrate(Stats& stats, engine::DateTime now)
{
    std::vector<std::string> notes;
    // The version is raised only after the change has run, and the next call sees the new number.
    // That is how one pass carries a record through several steps.
    const auto step = [&](int from, const auto& change)
    {
        if (stats.statsVersion == from)
        {
            change();
            stats.statsVersion = from + 1;
            notes.push_back(fmt::format("version upgraded to {}", stats.statsVersion));
        }
    };
    step(2, [&] { AddTiersAndNecklaces(stats); });
    step(3, [&] { AddTutorialAndSouls(stats); });
    step(4, [&] { RaisePotionLimit(stats); });
    step(5, [&] { AddOfflineHunt(stats, now); });
    step(6, [&] { AddPhantomStrikeAndCave(stats, notes); });
    step(7, [&] { stats.mapsOpenBoolsTier3 = UnexploredMaps(); });
    return notes;
}

Stats CurrentDefaults()
{
    // The list contents do not depend on the time or the uid, so blanks will do.
    Stats stats = InstantiateStats({}, "");
    Migrate(stats, {});
    return stats;
}
}
