/*
 * Plays the music through one looping source and picks the track for a map by its number.
 */
#include "shell/sound/BackgroundSoundManager.h"

#include "state/hub/StatsManager.h"

#include <array>

namespace shell
{
namespace
{
constexpr std::array landscapes{Track::Meadow, Track::Forest, Track::Swamp,   Track::Desert,
                                Track::Snow,   Track::Mines,  Track::Volcano, Track::Citadel};
}

BackgroundSoundManager::BackgroundSoundManager(Audio& audio, const state::StatsManager& statsManager)
    : audioSource(audio.CreateSource())
{
    audioSource->SetVolume(musicVolume);
    MuteSounds(!statsManager.GetIsBackgroundSoundsOpen());
    PlayTownSound();
}

void BackgroundSoundManager::PlayMapSound(int map)
{
    // Map 9 gives 8 % 8 = 0, the Meadow again, and map 24 gives 23 % 8 = 7, the Citadel. The test
    // for map > 0 also keeps map - 1 from wrapping round as an unsigned number.
    audioSource->PlayLoop(map > 0 ? landscapes[(map - 1) % landscapes.size()] : Track::Town);
}
}
