/*
 * Holds the fixed table of souls and gives access to it as a whole or by id. Both functions hand
 * out views of static data, which stay valid for the whole program and must not be freed.
 */
#include "economy/tiers/SoulsDatabase.h"

namespace economy
{
namespace
{
using enum state::SoulId;

// FindSoulKind goes by position and does not compare the id in the entry, so the order must match
// the ids' indices. Effects are stored per level, with percentages mostly as fractions: CritThem
// has 0.03 for 3% and 0.5 for 50%, whereas Blessed has 15 for 15%. The descriptions repeat these
// numbers by hand, so change both together.
constexpr std::array<SoulKind, state::allSouls.size()> soulsList{{
    {Blessed, "Blessed", 10, 15, 50,
     "For each soul level, <color=green>%15</color> map bonuses added on map starts and map bonus total limit is "
     "increased by <color=green>50.</color>"},
    {SkillsFortune, "Skill's Fortune", 5, 0.03, 0.005,
     "For each soul level, skill cooldowns reduced by <color=green>%3</color> and granted a <color=green>%0.5</color> "
     "chance for slayed enemies to reduce skill cooldown's by 1 second."},
    {CritThem, "Crit Them", 5, 0.03, 0.5,
     "For each soul level, Crit chance is increased by <color=green>%3</color> and crit damage is increased by "
     "<color=green>%50.</color>"},
    {LuckyDay, "Lucky Day", 5, 0.005, 0,
     "For each soul level, precious item drop chance is increased by <color=green>%0.5.</color>"},
    {EasyEnemy, "Easy Enemy", 5, 0.05, 0,
     "For each soul level, enemy hp is decreased by <color=green>%5.</color>(Does not apply to bosses.)"},
    {EasyBoss, "Easy Boss", 5, 0.05, 0,
     "For each soul level, boss hp is decreased by <color=green>%5.</color>(Does not apply to dungeon bosses.)"},
    {EasyDungeon, "Easy Dungeon", 5, 0.05, 0,
     "For each soul level, dungeon boss hp is decreased by <color=green>%5.</color>"},
    {FullOfLife, "Full of Life", 5, 0.5, 0, "For each soul level, your hp increases by <color=green>%50</color>"},
    {ShatterArmor, "Shatter Armor", 5, 0.04, 0,
     "For each soul level, enemy armor is decreased by <color=green>%4.</color>(Does not apply to bosses.)"},
    {BreakTheTitan, "Break the Titan", 5, 0.04, 0,
     "For each soul level, boss armor is decreased by <color=green>%4.</color>(Does not apply to dungeon bosses.)"},
}};
}

std::span<const SoulKind> GetSoulsDatabase()
{
    return soulsList;
}

const SoulKind* FindSoulKind(state::SoulId id)
{
    // An id beyond the table gives null, not an exception, so callers must test the result.
    // BreakTheTitan, the tenth entry, is found at index 9.
    return engine::Index(id) < soulsList.size() ? &soulsList.at(engine::Index(id)) : nullptr;
}
}
