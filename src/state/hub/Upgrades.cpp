/*
 * Raises the levels, bonuses and timers of buildings, pets, potions and souls, and adjusts the
 * chances of finding stones. Changes go into the record mostly through `RaiseLevel` and `Add`,
 * whose results decide in places whether anything further happens. A building's event makes
 * `ItemDatabase` read the new bonus from here and rescale its shelves.
 */
#include "state/hub/StatsManager.h"

#include "state/hub/Amounts.h"

#include <algorithm>

namespace state
{
// Linear in the level: an initial bonus of 1 gives 3 at level 3 and nothing at level 0.
double StatsManager::GetBuildingStoneUpgradeBonus(BuildingUpgrade id) const
{
    const StoneBuilding& building = stats.buildingStoneUpgrades.at(Index(id));
    return building.initialBonus * building.currentLevel;
}

void StatsManager::IncreaseBuildingStoneUpgradeLevel(BuildingUpgrade id)
{
    StoneBuilding& building = stats.buildingStoneUpgrades.at(Index(id));
    // False at the maximum level, so the shelves are not rescaled for nothing.
    if (RaiseLevel(building.currentLevel, building.maxLevel))
    {
        onBuildingUpgradeUpdated.Raise();
    }
}

void StatsManager::UpgradePet(PetId id)
{
    Pet& pet = stats.petsList.at(Index(id));
    pet.isPetOpen = true;
    Add(pet.petLevel, 1);
    for (auto& [key, bonus] : pet.petBonuses)
    {
        // Each upgrade adds the starting bonus once more, so 0.1 grows to 0.2 and then 0.3.
        Add(bonus, pet.initialPetBonuses[key], "petBonuses");
    }
    onStatUpdated.Raise();
    onPetUpdated.Raise();
}

void StatsManager::AddPotionTimer(PotionId id, float amount)
{
    if (Add(GetPotion(id).activeTimer, amount, "activeTimer"))
    {
        onStatUpdated.Raise();
    }
}

void StatsManager::IncreasePotionLevel(PotionId id)
{
    Potion& potion = GetPotion(id);
    RaiseLevel(potion.level, potion.maxLevel);
}

void StatsManager::UpgradeSoul(SoulId id)
{
    const auto soul = std::ranges::find(stats.soulsList, id, &Soul::id);
    // The end check must come first, as the level is reached through the iterator. Leaving at the
    // maximum level keeps the bonuses in step with it.
    if (soul == stats.soulsList.end() || !RaiseLevel(soul->currentLevel, soul->maxLevel))
    {
        return;
    }
    // The field holds the running bonus: 0.5 with a base amount of 0.1 becomes 0.6.
    Add(soul->initialBonus1, soul->initialBonus1BaseAmount, "initialBonus1");
    Add(soul->initialBonus2, soul->initialBonus2BaseAmount, "initialBonus2");
}

void StatsManager::SetBuildingStoneDropChance(float amount)
{
    Add(stats.buildingStoneDropChance, amount, "buildingStoneDropChance");
}

void StatsManager::SetSoulStoneDropChance(float amount)
{
    Add(stats.soulStoneDropChance, amount, "soulStoneDropChance");
}

void StatsManager::SetEnhancementStoneDropChance(float amount)
{
    Add(stats.enhancementStoneDropChance, amount, "enhancementStoneDropChance");
}

void StatsManager::ResetStoneDropChanceForTest()
{
    stats.buildingStoneDropChance = 0;
    stats.soulStoneDropChance = 0;
    stats.enhancementStoneDropChance = 0;
}

void StatsManager::SetPreciousItemDropChanceTime(float amount)
{
    Add(stats.preciousItemDropChanceBoostTime, amount, "preciousItemDropChanceBoostTime");
}

void StatsManager::SetCoinBoostTime(float amount)
{
    Add(stats.coinBoostTime, amount, "coinBoostTime");
}
}
