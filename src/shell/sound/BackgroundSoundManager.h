#pragma once

#include "shell/sound/Audio.h"

namespace state
{
class StatsManager;
}

namespace shell
{
/// The game's music, one track at a time. It begins with the town's.
class BackgroundSoundManager
{
public:
    /// Reads the player's switch once; after that only `MuteSounds` changes it.
    BackgroundSoundManager(Audio& audio, const state::StatsManager& statsManager);

    void PlayTownSound() { audioSource->PlayLoop(Track::Town); }
    void PlayDungeonsSound() { audioSource->PlayLoop(Track::Dungeon); }
    void PlayArenaSound() { audioSource->PlayLoop(Track::Arena); }

    /// Map 0 is the town, and 1 to 24 are the eight landscapes in each of the three tiers.
    void PlayMapSound(int map);

    /// The track runs on while muted.
    void MuteSounds(bool isMuted) { audioSource->SetMuted(isMuted); }

private:
    std::unique_ptr<AudioSource> audioSource;
};
}
