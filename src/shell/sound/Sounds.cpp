/*
 * Turns an effect or a music track into the path of its Ogg file, and an effect into its volume.
 * Two constexpr tables hold the data, and an enum value serves as the row number, so no name is
 * searched for. The tables and the enums in the header must therefore change together, row for
 * enumerator.
 */
#include "shell/sound/Sounds.h"

#include "engine/core/Math.h"

#include <fmt/core.h>

#include <array>
#include <string_view>

namespace shell
{
namespace
{
struct EffectRow
{
    // The file's name without its folder and extension, which `FileOf` adds.
    std::string_view name;
    float volume;
};

// Both tables are in the order of their enums.
constexpr auto effects = std::to_array<EffectRow>({
    {"buttonClick", 0.15f},
    {"screenPopUp", 0.15f},
    {"itemBuy", 0.25f},
    {"skillOpen", 0.25f},
    {"questCompleted", 0.5f},
    {"merge", 0.5f},
    {"chestOpen", 0.25f},
    {"coinEarned", 0.25f},
    {"playerAttack1", 0.25f},
    {"playerAttack2", 0.25f},
    {"playerDeath", 0.5f},
    {"playerHeal", 0.25f},
    {"uiReward", 0.25f},
    {"dungeonCompleted", 0.25f},
    {"petUpgrade", 0.25f},
    {"levelUp", 0.25f},
    {"arenaCounter", 0.25f},
    {"arenaWin", 0.5f},
    {"arenaLose", 0.5f},
    {"mapBonusCollected", 0.5f},
    {"skill1Used", 0.5f},
    {"skill2Used", 0.5f},
    {"skill3Used", 0.5f},
    {"skill4Used", 0.5f},
    {"infiniteRunEnemySlayed", 0.25f},
    {"infiniteRunPointsAdded", 0.25f},
    {"infiniteRunGreenGemCollected", 0.25f},
    {"infiniteRunPurpleGemCollected", 0.25f},
});
// Stops the build when an effect gains or loses an enumerator without its row. Rows in the wrong
// order still compile, and each effect would then play another's file.
static_assert(effects.size() == soundEffectCount);

constexpr auto tracks = std::to_array<std::string_view>({
    "login",
    "town",
    "meadow",
    "forest",
    "swamp",
    "desert",
    "snow",
    "mines",
    "volcano",
    "citadel",
    "dungeon",
    "arena",
});
static_assert(tracks.size() == trackCount);
}

float VolumeOf(SoundEffect effect)
{
    return effects.at(engine::Index(effect)).volume;
}

std::string FileOf(SoundEffect effect)
{
    // `SoundEffect::Merge` is 5, and row 5 gives "sound/effects/merge.ogg". A number beyond the
    // table makes `at` throw.
    return fmt::format("sound/effects/{}.ogg", effects.at(engine::Index(effect)).name);
}

std::string FileOf(Track track)
{
    return fmt::format("sound/music/{}.ogg", tracks.at(engine::Index(track)));
}
}
