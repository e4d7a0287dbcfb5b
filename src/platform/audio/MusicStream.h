#pragma once

#include "platform/audio/OpenAlObjects.h"

#include <array>

namespace platform
{
/// A looping track that plays for as long as this object lives, decoded about a second ahead of the listener.
class MusicStream
{
public:
    MusicStream(const engine::Content& content, std::string_view path, float gain);

    void SetGain(float gain) { voice.SetGain(gain); }

    /// Replaces what has been played with what comes next.
    void Refill();

private:
    void QueueNext();

    VorbisReader reader;
    std::array<OpenAlBuffer, 8> ring;
    std::size_t next = 0;
    OpenAlVoice voice;
};
}
