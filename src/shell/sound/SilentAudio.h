#pragma once

#include "shell/sound/Audio.h"

namespace shell
{
/// For tools, tests and machines without a sound device.
class SilentAudio : public Audio
{
public:
    std::unique_ptr<AudioSource> CreateSource() override { return std::make_unique<Source>(); }

private:
    class Source : public AudioSource
    {
    public:
        void SetVolume(float) override {}
        void SetMuted(bool) override {}
        void PlayOneShot(SoundEffect) override {}
        void PlayLoop(Track) override {}
    };
};
}
