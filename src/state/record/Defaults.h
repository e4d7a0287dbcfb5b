#pragma once

#include "state/record/Stats.h"

#include <string>
#include <vector>

/// What a new player starts with.
namespace state
{
/// The record of a new player, in the layout of version 2: the rest comes with the migration when it is adopted.
Stats InstantiateStats(engine::DateTime currentServerTime, const std::string& uid);

std::vector<Skill> GetBaseActiveSkills();
std::vector<Skill> GetBasePassiveSkills();
std::vector<Pet> BasePets();
StoneBuilding BaseBuilding(BuildingUpgrade id);
std::vector<InventorySlot> EmptyInventory();

/// The maps of one tier, of which only the first is open.
std::vector<bool> UnexploredMaps();
}
