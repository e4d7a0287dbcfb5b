#pragma once

#include "pacing/Forecast.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace pacing
{
inline constexpr double minute = 60;
inline constexpr double hour = 60 * minute;
inline constexpr int mapCount = 24;

/// Play time in seconds, or nothing for what has not happened.
using Moment = std::optional<double>;

/// What a second of hunting brings.
struct Income
{
    double coins = 0;
    double exp = 0;
};

struct MapEntry
{
    /// When the boss before it was slain and its tier reached.
    Moment opened;
    /// Whether the hero of that moment, with every potion and skill, beat its boss.
    bool isBossBeatenAtOnce = false;

    Moment cleared;
    // At that time:
    int level = 0;
    float mapBonus = 0;
    Fighter hero;
    Income income;
    double fightSeconds = 0;
    /// How many times as long the fight would have been without a necklace.
    double necklaceGain = 1;
};

struct DungeonEntry
{
    Moment firstWon;
    /// Just before that.
    Income income;
};

/// What happened in one playthrough.
struct Journal
{
    std::uint64_t seed = 0;
    double played = 0;
    int deaths = 0;
    /// Why the playthrough broke off, if it did.
    std::string failure;

    Moment firstKill;
    Moment firstSword;
    Moment level5;
    Moment level50;
    /// By the character tier.
    std::array<Moment, 6> tiers;
    /// From map 1 on.
    std::array<MapEntry, mapCount> maps;
    std::array<DungeonEntry, 3> dungeons;
};
}
