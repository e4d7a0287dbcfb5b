#pragma once

namespace state
{
class StatsManager;
}

namespace tools
{
/// How far a player has come.
struct Progress
{
    const char* name;
    int level = 1;
    int characterTier = 1;
    /// Counted through all tiers.
    int openMaps = 1;
    /// The number of the best gear that he owns, or 0 for a player who has yet to begin.
    int gear = 0;
    double coins = 0;
    double gems = 0;
    /// Of each kind, and as many bat runes.
    int stones = 0;
    int freeSlots = 0;

    /// Brings a new player that far.
    void GrantTo(state::StatsManager& hub) const;
};

inline constexpr Progress stagesOfTheGame[] = {
    {.name = "early"},
    {"middle", 45, 2, 6, 6, 1e9, 4000, 60, 8},
    {"late", 395, 5, 24, 15, 1e60, 1e6, 100'000, 1},
};
}
