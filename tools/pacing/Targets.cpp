/*
 * Compares a journal and the enemies' numbers with the targets, and words each miss as one line;
 * an empty list means that the targets are met. CheckJournal passes one list through three checks,
 * which append to it in turn. What has not been reached is measured by the time played so far, so
 * that a short run is not blamed for what lies ahead. PrizeSeconds and FormatTime serve both these
 * checks and the report.
 */
#include "pacing/Targets.h"

#include "world/dungeons/DungeonRewards.h"
#include "world/enemies/EnemyCatalogue.h"

#include <fmt/core.h>

namespace pacing
{
namespace
{
using Misses = std::vector<std::string>;

// The first two maps are exempt from the limits on growth and on the shortest stay; there is too
// little before them to compare with.
constexpr int firstPacedMap = 3;
constexpr double shortestMap = 5 * minute;
// A map may take up to this many times the longest one before it.
constexpr double steepestGrowth = 3;
constexpr double leastPrize = 10 * minute;
constexpr double leastNecklaceGain = 1.1;

void CheckMilestones(const Journal& journal, Misses& misses)
{
    for (const Milestone& milestone : milestones)
    {
        const Moment reached = milestone.reached(journal);
        // An unreached milestone is treated as if it came at the end of the run. With a latest
        // time of 30 min, a run of 40 min is "over 10 min late", and one of 20 min has no miss.
        if (const double late = reached.value_or(journal.played) - milestone.latest; late > 0)
            misses.push_back(fmt::format("{}: {}{} late", milestone.name, reached ? "" : "over ", FormatTime(late)));
        if (reached && *reached < milestone.earliest)
            misses.push_back(fmt::format("{}: {} early", milestone.name, FormatTime(milestone.earliest - *reached)));
    }
}

void CheckMaps(const Journal& journal, Misses& misses)
{
    double lastBoss = 0;
    double longest = 0;
    for (int map = 1; map <= mapCount; ++map)
    {
        const MapEntry& entry = journal.maps.at(map - 1);
        // The wait for a tier counts towards the longest that a map may take, but not towards the shortest.
        const double taken = entry.cleared.value_or(journal.played) - lastBoss;
        if (entry.isBossBeatenAtOnce)
            misses.push_back(fmt::format("map {}: its boss loses to a hero who has just opened it", map));
        if (map >= firstPacedMap && taken > steepestGrowth * longest)
            misses.push_back(fmt::format("map {}: takes {}, and the longest before it {}", map, FormatTime(taken),
                                         FormatTime(longest)));
        // The first unfinished map ends the check, but only after its time so far has been tested
        // for growth.
        if (!entry.opened || !entry.cleared)
            return;
        if (const double stay = *entry.cleared - *entry.opened; map >= firstPacedMap && stay < shortestMap)
            misses.push_back(fmt::format("map {}: takes only {}", map, FormatTime(stay)));
        if (map > state::mapsPerTier && entry.necklaceGain < leastNecklaceGain)
            misses.push_back(fmt::format("map {}: the necklace hardly matters against its boss", map));
        lastBoss = *entry.cleared;
        // Updated last, so that a map is compared with its predecessors and not with itself.
        longest = std::max(longest, taken);
    }
}

void CheckDungeons(const Journal& journal, Misses& misses)
{
    for (std::size_t i = 0; i < journal.dungeons.size(); ++i)
    {
        const DungeonEntry& entry = journal.dungeons.at(i);
        const std::string_view name = world::dungeonTables.at(i).name;
        // Until the last boss is slain, a dungeon without a win may still be won, so it is not
        // reported.
        if (!entry.firstWon && journal.maps.back().cleared)
            misses.push_back(fmt::format("{}: never won", name));
        if (entry.firstWon && PrizeSeconds(i, entry.income) < leastPrize)
            misses.push_back(fmt::format("{}: worth only {} of hunting when it is first won", name,
                                         FormatTime(PrizeSeconds(i, entry.income))));
    }
}
}

std::vector<std::string> CheckJournal(const Journal& journal)
{
    Misses misses;
    // A run that broke off is still checked below, up to the point it reached.
    if (!journal.failure.empty())
        misses.push_back(fmt::format("broke off at {}: {}", FormatTime(journal.played), journal.failure));
    CheckMilestones(journal, misses);
    CheckMaps(journal, misses);
    CheckDungeons(journal, misses);
    return misses;
}

// Neighbours in the first tier's list are compared: health has to rise strictly, while damage,
// coins and experience may stay equal. Starting at 1 also covers an empty list.
std::vector<std::string> CheckCatalogue(const world::EnemyCatalogue& catalogue)
{
    Misses misses;
    const std::vector<world::EnemyDefinition> firstTier = catalogue.GetEnemiesList();
    for (std::size_t i = 1; i < firstTier.size(); ++i)
    {
        const world::EnemyDefinition& before = firstTier[i - 1];
        const world::EnemyDefinition& enemy = firstTier[i];
        if (enemy.maxHealth <= before.maxHealth || enemy.damage < before.damage ||
            enemy.coinReward < before.coinReward || enemy.expReward < before.expReward)
            misses.push_back(fmt::format("{} is weaker or pays less than {}", enemy.enemyName, before.enemyName));
    }
    // Necklaces are sold from tier 2 on.
    for (const state::MapTier tier : {state::MapTier::Two, state::MapTier::Three})
        for (const world::EnemyDefinition& enemy : catalogue.farm.at(engine::Index(tier)))
            if (enemy.enemyMaxArmor <= 0 || enemy.absorbChance <= 0)
                misses.push_back(fmt::format("{} lacks armor or absorb chance", enemy.enemyName));
    return misses;
}

// The average is the middle of the range. Coins from 100 to 300 at 2 per second stand for 100 s,
// experience from 50 to 150 at 0.5 per second for 200 s, and the result is 100.
double PrizeSeconds(std::size_t dungeon, const Income& income)
{
    const world::DungeonTable& table = world::dungeonTables.at(dungeon);
    return std::min((table.coins.min + table.coins.max) / 2 / income.coins,
                    (table.exp.min + table.exp.max) / 2 / income.exp);
}

// Three significant digits are kept, and a unit starts exactly at its bound: 60 s reads "1 min",
// 4500 s reads "1.25 h".
std::string FormatTime(Moment seconds)
{
    if (!seconds)
        return "-";
    if (*seconds < minute)
        return fmt::format("{:.3g} s", *seconds);
    return *seconds < hour ? fmt::format("{:.3g} min", *seconds / minute) : fmt::format("{:.3g} h", *seconds / hour);
}
}
