/*
 * Builds the lists of enemies from two JSON files of the same layout, one with names and
 * skeletons, the other with numbers. `Load` reads both, lets `CheckShapes` compare their counts
 * and only then pairs the entries by index, so the plain subscripts further down depend on that
 * check. Farm enemies get numbers interpolated across the groups of their map, while bosses,
 * dungeon and cave enemies take theirs as written. Flags such as `isBoss` are set after `Define`
 * has made the entry.
 */
#include "world/enemies/EnemyCatalogue.h"

#include "engine/json/ContentJson.h"
#include "world/dungeons/DungeonRewards.h"

#include <fmt/core.h>

namespace world
{
namespace
{
constexpr std::string_view kindsFile = "enemies/kinds.json";
constexpr std::string_view numbersFile = "enemies/numbers.json";
constexpr int firstModeId = 9000;

// Farm enemies are named from `names`, one entry for each tier; the dungeon, solo and cave ones
// use `name`.
struct Kind
{
    std::string skeleton;
    std::string name;
    std::vector<std::string> names;
    RECORD_MEMBERS(skeleton, name, names);
};

struct Numbers
{
    double health = 0;
    double damage = 0;
    double coins = 0;
    double exp = 0;
    double gems = 0;
    double rank = 0;
    double armor = 0;
    double absorb = 0;
    double crit = 0;
    double speed = 1;
    RECORD_MEMBERS(health, damage, coins, exp, gems, rank, armor, absorb, crit, speed);
};

// `first` and `last` are the numbers of groups 0 and 5, and the groups between are worked out from
// them. `boss` stands outside that scale.
struct MapNumbers
{
    Numbers first, last, boss;
    RECORD_MEMBERS(first, last, boss);
};

template <class Entry>
struct Dungeon
{
    Entry enemy, boss;
    RECORD_MEMBERS(enemy, boss);
};

/// Both files have this shape.
template <class Entry, class Map>
struct Roster
{
    std::vector<Map> maps;
    std::vector<Dungeon<Entry>> dungeons;
    Entry soloBoss;
    std::vector<Entry> caveEnemies;
    std::vector<Entry> caveBosses;
    RECORD_MEMBERS(maps, dungeons, soloBoss, caveEnemies, caveBosses);
};

using Kinds = Roster<Kind, std::vector<Kind>>;
using AllNumbers = Roster<Numbers, MapNumbers>;

// An empty list fails even when `count` is 0. Cave lists that are empty in both files are
// therefore refused too, with a message that asks for 1 entry.
template <class T>
void RequireCount(const std::vector<T>& list, std::size_t count, std::string_view file, std::string_view field)
{
    if (list.size() != count || count == 0)
        throw engine::ContentError(file, fmt::format("{}: needs {} entries", field, std::max<std::size_t>(count, 1)));
}

void CheckShapes(const Kinds& kinds, const AllNumbers& numbers)
{
    RequireCount(kinds.maps, state::mapsPerTier, kindsFile, "maps");
    for (const auto& map : kinds.maps)
    {
        RequireCount(map, slotsPerMap, kindsFile, "maps[]");
        for (const Kind& kind : map)
            RequireCount(kind.names, state::allMapTiers.size(), kindsFile, "names");
    }
    RequireCount(kinds.dungeons, dungeonTables.size(), kindsFile, "dungeons");
    // The numbers hold one flat list with the maps of all tiers, whereas the kinds hold one tier's
    // maps and are used again for each tier.
    RequireCount(numbers.maps, state::mapsPerTier * state::allMapTiers.size(), numbersFile, "maps");
    RequireCount(numbers.dungeons, dungeonTables.size(), numbersFile, "dungeons");
    RequireCount(numbers.caveEnemies, kinds.caveEnemies.size(), numbersFile, "caveEnemies");
    RequireCount(numbers.caveBosses, kinds.caveBosses.size(), numbersFile, "caveBosses");
}

/// Grows by equal factors, and keeps three digits so that the numbers read as if chosen by hand.
double Between(double first, double last, double share)
{
    // Equal factors need both ends above 0, as a zero would break the ratio; otherwise the steps
    // are linear. From 100 to 3200, a share of 0.2 gives a factor of 2 and so 200, then 400 at
    // 0.4.
    const double value = first > 0 && last > 0 ? first * std::pow(last / first, share) : std::lerp(first, last, share);
    double unit = 1;
    // 12345 raises the unit to 100, and 123.45 rounds to 123, which gives 12300. Values below 1000
    // keep a unit of 1 and lose their fraction.
    while (value / unit >= 1000)
        unit *= 10;
    return std::round(value / unit) * unit;
}

Numbers NumbersOfGroup(const MapNumbers& map, int group)
{
    const double share = static_cast<double>(group) / (groupsPerMap - 1);
    // Speed skips `Between`, whose rounding would turn 1.3 into 1.
    Numbers numbers{.speed = std::lerp(map.first.speed, map.last.speed, share)};
    // `gems` is not in this list, so the ordinary groups keep a gem reward of 0.
    for (const auto member : {&Numbers::health, &Numbers::damage, &Numbers::coins, &Numbers::exp, &Numbers::rank,
                              &Numbers::armor, &Numbers::absorb, &Numbers::crit})
        numbers.*member = Between(map.first.*member, map.last.*member, share);
    return numbers;
}

EnemyDefinition Define(int id, const std::string& name, engine::Look look, const Numbers& numbers)
{
    // Stops a missing number as well, since `health` is 0 unless the file sets it.
    if (numbers.health <= 0 || numbers.speed <= 0)
        throw engine::ContentError(numbersFile, fmt::format("health and speed of {} must be above 0", name));
    return {.Id = id,
            .enemyName = name,
            .maxHealth = numbers.health,
            .damage = numbers.damage,
            .coinReward = numbers.coins,
            .expReward = numbers.exp,
            .gemReward = numbers.gems,
            .rankPoints = engine::SaturatingInt(numbers.rank),
            .enemyMaxArmor = numbers.armor,
            .absorbChance = static_cast<float>(numbers.absorb),
            .critChance = static_cast<float>(numbers.crit),
            .attackSpeed = numbers.speed,
            .look = std::move(look)};
}

// The order of the result matters: maps first, then groups with the boss last, so that an entry's
// index is the slot which `FirstSlot` and `BossSlot` compute and `Farm` looks up.
std::vector<EnemyDefinition> DefineFarm(const Kinds& kinds, const AllNumbers& numbers, state::MapTier tier)
{
    const int tierIndex = static_cast<int>(tier);
    const std::string skin = tierIndex == 0 ? "default" : fmt::format("tier{}", tierIndex + 1);
    std::vector<EnemyDefinition> slots;
    for (int mapIndex = 1; mapIndex <= state::mapsPerTier; ++mapIndex)
    {
        const MapNumbers& map = numbers.maps[tierIndex * state::mapsPerTier + mapIndex - 1];
        for (int group = 0; group < slotsPerMap; ++group)
        {
            const Kind& kind = kinds.maps[mapIndex - 1][group];
            const bool isBoss = group == groupsPerMap;
            // For `tierIndex` 1 and map 2, group 3 gets 1000 + 7 + 3 = 1010 and the boss gets 202.
            // Bosses must take theirs from `BossId`, because `KillRewards` compares against it to
            // find the map to complete.
            const int id = isBoss ? BossId(tier, mapIndex) : 1000 * tierIndex + FirstSlot(mapIndex) + group;
            slots.push_back(Define(id, kind.names[tierIndex], {kind.skeleton, {skin}},
                                   isBoss ? map.boss : NumbersOfGroup(map, group)));
            slots.back().isBoss = isBoss;
        }
    }
    return slots;
}
}

EnemyCatalogue EnemyCatalogue::Load(const engine::Content& content)
{
    const auto kinds = engine::LoadJson<Kinds>(content, kindsFile);
    const auto numbers = engine::LoadJson<AllNumbers>(content, numbersFile);
    CheckShapes(kinds, numbers);

    EnemyCatalogue catalogue;
    for (const state::MapTier tier : state::allMapTiers)
        catalogue.farm[engine::Index(tier)] = DefineFarm(kinds, numbers, tier);

    // Ids follow the order of the calls below: dungeon 0 takes 9000 for its enemy and 9001 for its
    // boss, dungeon 1 starts at 9002. One more dungeon in the files moves the ids of the solo boss
    // and the whole cave by two.
    auto define = [id = firstModeId](const Kind& kind, const Numbers& values) mutable
    { return Define(id++, kind.name, {kind.skeleton}, values); };
    for (std::size_t i = 0; i < kinds.dungeons.size(); ++i)
    {
        catalogue.dungeonEnemies.push_back(define(kinds.dungeons[i].enemy, numbers.dungeons[i].enemy));
        auto& boss = catalogue.dungeonBosses.emplace_back(define(kinds.dungeons[i].boss, numbers.dungeons[i].boss));
        boss.isDungeonBoss = true;
        // Counts from 0, and the kill rewards later use it to pick the dungeon's set and chest.
        boss.dungeonNumber = static_cast<int>(i);
    }
    catalogue.soloGlobalBoss = define(kinds.soloBoss, numbers.soloBoss);
    catalogue.soloGlobalBoss.isUndead = true;
    for (std::size_t i = 0; i < kinds.caveEnemies.size(); ++i)
    {
        auto& enemy = catalogue.infiniteRunEnemies.emplace_back(define(kinds.caveEnemies[i], numbers.caveEnemies[i]));
        enemy.isInfiniteRunEnemy = true;
    }
    for (std::size_t i = 0; i < kinds.caveBosses.size(); ++i)
    {
        auto& boss = catalogue.infiniteRunBosses.emplace_back(define(kinds.caveBosses[i], numbers.caveBosses[i]));
        // A cave boss stays a run enemy, so it is scaled and rewarded as one, while `isBoss`
        // selects the boss souls and the large look.
        boss.isInfiniteRunEnemy = boss.isInfiniteRunBoss = boss.isBoss = true;
    }
    return catalogue;
}

std::vector<EnemyDefinition> EnemyCatalogue::GetEnemiesList(state::MapTier tier) const
{
    // Filters a copy, so `farm` keeps its slots. `erase_if` leaves the order as it was.
    std::vector<EnemyDefinition> enemies = farm.at(engine::Index(tier));
    std::erase_if(enemies, [](const EnemyDefinition& enemy) { return enemy.isBoss; });
    return enemies;
}

std::vector<EnemyDefinition> EnemyCatalogue::GetBosses(state::MapTier tier) const
{
    std::vector<EnemyDefinition> bosses = farm.at(engine::Index(tier));
    std::erase_if(bosses, [](const EnemyDefinition& enemy) { return !enemy.isBoss; });
    return bosses;
}
}
