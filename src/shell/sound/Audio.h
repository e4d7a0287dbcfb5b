#pragma once

#include "shell/sound/Sounds.h"

#include <memory>

namespace shell
{
/// One fader of the mixer. Its volume and its mute apply to all that it plays, including what is already sounding, and
/// all of that ends with it.
class AudioSource
{
public:
    virtual ~AudioSource() = default;

    /// From 0 to 1.
    virtual void SetVolume(float volume) = 0;

    /// A muted source plays on unheard.
    virtual void SetMuted(bool isMuted) = 0;

    /// Mixes the effect with whatever is sounding.
    virtual void PlayOneShot(SoundEffect effect) = 0;

    /// Starts the track from its beginning, in place of the one that was playing, and repeats it without end.
    virtual void PlayLoop(Track track) = 0;
};

/// The port to the loudspeakers. It must outlive its sources.
class Audio
{
public:
    virtual ~Audio() = default;

    virtual std::unique_ptr<AudioSource> CreateSource() = 0;
};
}
