#include "platform/audio/MusicStream.h"

namespace platform
{
namespace
{
constexpr std::size_t framesPerBuffer = 6144;
}

MusicStream::MusicStream(const engine::Content& content, std::string_view path, float gain) : reader(content, path)
{
    voice.SetGain(gain);
    for (std::size_t i = 0; i < ring.size(); ++i)
        QueueNext();
    alSourcePlay(voice.Id());
}

void MusicStream::Refill()
{
    // A voice that ran dry, as when the machine slept, has stopped. Asking first ensures that all its buffers are
    // replaced before it starts again, so that none is heard twice.
    const bool hasRunDry = !voice.IsPlaying();
    for (int played = voice.Get(AL_BUFFERS_PROCESSED); played > 0; --played)
    {
        ALuint oldest = 0;
        alSourceUnqueueBuffers(voice.Id(), 1, &oldest);
        QueueNext();
    }
    if (hasRunDry)
        alSourcePlay(voice.Id());
}

void MusicStream::QueueNext()
{
    OpenAlBuffer& buffer = ring[next];
    next = (next + 1) % ring.size();
    buffer.Fill(reader.ReadLooping(framesPerBuffer), reader.FramesPerSecond());
    const ALuint id = buffer.Id();
    alSourceQueueBuffers(voice.Id(), 1, &id);
}
}
