#pragma once

#include "shell/sound/Audio.h"

#include <utility>
#include <vector>

namespace test
{
/// Notes what would have been played, so that a test can ask.
class RecordingAudio : public shell::Audio
{
public:
    std::unique_ptr<shell::AudioSource> CreateSource() override { return std::make_unique<Source>(*this); }

    /// The effects started on an unmuted source since the last call.
    std::vector<shell::SoundEffect> TakeEffects() { return std::exchange(effects, {}); }

    /// Every track started, muted or not.
    std::vector<shell::Track> tracks;

    /// As last set on any source.
    float volume = 1;
    bool isMuted = false;

private:
    class Source : public shell::AudioSource
    {
    public:
        explicit Source(RecordingAudio& audio) : audio(audio) {}

        void SetVolume(float volume) override { audio.volume = volume; }
        void SetMuted(bool muted) override { audio.isMuted = isMuted = muted; }
        void PlayLoop(shell::Track track) override { audio.tracks.push_back(track); }

        void PlayOneShot(shell::SoundEffect effect) override
        {
            if (!isMuted)
                audio.effects.push_back(effect);
        }

    private:
        RecordingAudio& audio;
        bool isMuted = false;
    };

    std::vector<shell::SoundEffect> effects;
};
}
