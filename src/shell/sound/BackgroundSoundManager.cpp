#include "shell/sound/BackgroundSoundManager.h"

#include <array>

namespace shell
{
namespace
{
constexpr std::array landscapes{Track::Meadow, Track::Forest, Track::Swamp,   Track::Desert,
                                Track::Snow,   Track::Mines,  Track::Volcano, Track::Citadel};
}

BackgroundSoundManager::BackgroundSoundManager(Audio& audio) : audioSource(audio.CreateSource())
{
    audioSource->SetVolume(musicVolume);
    PlayTownSound();
}

void BackgroundSoundManager::PlayMapSound(int map)
{
    audioSource->PlayLoop(map > 0 ? landscapes[(map - 1) % landscapes.size()] : Track::Town);
}
}
