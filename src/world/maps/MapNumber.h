#pragma once

#include "state/record/Constants.h"
#include "state/record/Ids.h"

namespace world
{
enum class MapType
{
    farm,
    /// The town and every game mode's map.
    other
};

/// The world's maps are numbered 0 for the town, then 1 to 24 through the three tiers.
inline constexpr int townMap = 0;

struct MapPlace
{
    static constexpr MapPlace Of(int mapNumber)
    {
        const int tier = std::clamp((mapNumber - 1) / state::mapsPerTier, 0, static_cast<int>(state::MapTier::Three));
        return {static_cast<state::MapTier>(tier), mapNumber - tier * state::mapsPerTier};
    }

    constexpr int Number() const { return static_cast<int>(tier) * state::mapsPerTier + mapIndex; }

    state::MapTier tier;
    /// From 1 to 8, or 0 for the town.
    int mapIndex;
};

/// By map index, and by tier.
inline constexpr std::array landscapes{"town", "meadow", "forest",  "swamp",  "desert",
                                       "snow", "mines",  "volcano", "citadel"};
inline constexpr std::array moods{"day", "dusk", "night"};
}
