#pragma once

#include "pacing/Journal.h"

#include <vector>

namespace world
{
struct EnemyCatalogue;
}

/// What the curve has to be. The checks return one line for each miss.
namespace pacing
{
struct Milestone
{
    const char* name;
    double earliest;
    double latest;
    Moment (*reached)(const Journal&);
};

inline constexpr std::array<Milestone, 8> milestones{{
    {"first kill", 0, 30, [](const Journal& journal) { return journal.firstKill; }},
    {"first sword bought", 0, 3 * minute, [](const Journal& journal) { return journal.firstSword; }},
    {"level 5 (auto hunt)", 0, 6 * minute, [](const Journal& journal) { return journal.level5; }},
    {"boss of map 1", 10 * minute, 30 * minute, [](const Journal& journal) { return journal.maps[0].cleared; }},
    {"level 50 (arena)", 2 * hour, 6 * hour, [](const Journal& journal) { return journal.level50; }},
    {"boss of map 8", 10 * hour, 25 * hour, [](const Journal& journal) { return journal.maps[7].cleared; }},
    {"character tier 2", 15 * hour, 35 * hour, [](const Journal& journal) { return journal.tiers[2]; }},
    {"last boss of tier 3", 80 * hour, 200 * hour, [](const Journal& journal) { return journal.maps.back().cleared; }},
}};

/// Judges as much as has been played: what is not due yet is no miss.
std::vector<std::string> CheckJournal(const Journal& journal);
std::vector<std::string> CheckCatalogue(const world::EnemyCatalogue& catalogue);

/// For how many seconds of hunting a dungeon's average prize stands, in coins or in experience, whichever is less.
double PrizeSeconds(std::size_t dungeon, const Income& income);

/// "45 s", "12.5 min", "3.2 h" or "-".
std::string FormatTime(Moment seconds);
}
