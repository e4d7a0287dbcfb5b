#pragma once

#include "platform/audio/VorbisReader.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <span>

namespace platform
{
/// Owns a piece of decoded sound in the current OpenAL context. It must outlive any voice that plays it.
class OpenAlBuffer
{
public:
    OpenAlBuffer() { alGenBuffers(1, &id); }
    ~OpenAlBuffer() { alDeleteBuffers(1, &id); }
    OpenAlBuffer(const OpenAlBuffer&) = delete;
    OpenAlBuffer& operator=(const OpenAlBuffer&) = delete;

    ALuint Id() const { return id; }

    void Fill(std::span<const StereoFrame> frames, int framesPerSecond)
    {
        alBufferData(id, AL_FORMAT_STEREO16, frames.data(), static_cast<ALsizei>(frames.size_bytes()), framesPerSecond);
    }

private:
    ALuint id = 0;
};

/// Owns what OpenAL calls a source: it plays one buffer, or a queue of them.
class OpenAlVoice
{
public:
    OpenAlVoice()
    {
        alGenSources(1, &id);
        // Left stays left and right stays right, with no pretended room around the listener.
        alSourcei(id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    ~OpenAlVoice() { alDeleteSources(1, &id); }
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;

    ALuint Id() const { return id; }

    void SetGain(float gain) { alSourcef(id, AL_GAIN, gain); }

    bool IsPlaying() const { return Get(AL_SOURCE_STATE) == AL_PLAYING; }

    ALint Get(ALenum property) const
    {
        ALint value = 0;
        alGetSourcei(id, property, &value);
        return value;
    }

private:
    ALuint id = 0;
};
}
