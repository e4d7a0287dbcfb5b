#pragma once

#include "state/record/Ids.h"

#include <string_view>

namespace engine
{
class Random;
}
namespace state
{
class StatsManager;
}

namespace world
{
template <class T>
struct Bounds
{
    T min;
    T max;
};

/// A dungeon's name, key and prizes. The maximum of a whole number is never drawn.
struct DungeonTable
{
    std::string_view name;
    state::Stone key;
    state::Stone chest;
    Bounds<int> eggs;
    Bounds<int> potionStones;
    Bounds<double> coins;
    Bounds<double> gems;
    Bounds<double> exp;
};

inline constexpr std::array<DungeonTable, 3> dungeonTables{{
    {"Basic Dungeon",
     state::Stone::BronzeKey,
     state::Stone::Tier1Chest,
     {1, 3},
     {1, 3},
     {300'000, 400'000},
     {120, 280},
     {25'000, 60'000}},
    {"Hard Dungeon",
     state::Stone::SilverKey,
     state::Stone::Tier2Chest,
     {5, 8},
     {5, 8},
     {8'000'000, 12'000'000},
     {300, 700},
     {300'000, 450'000}},
    {"Extreme Dungeon",
     state::Stone::GoldKey,
     state::Stone::Tier3Chest,
     {10, 15},
     {10, 15},
     {40'000'000, 60'000'000},
     {800, 1'600},
     {1'650'000, 3'000'000}},
}};

/// What one dungeon boss pays.
struct DungeonReward
{
    int dungeonNumber;
    int eggs;
    double coins;
    double gems;
    double exp;
    state::Stone potionStone;
    int potionStones;
    state::Stone chest;
};

/// `dungeonNumber` counts from 0.
DungeonReward GetRandomDungeonRewards(int dungeonNumber, engine::Random& random);

/// One chest, and one more for each whole point of the dungeon-chest upgrade.
int GetDungeonChestCount(const state::StatsManager& stats);
}
