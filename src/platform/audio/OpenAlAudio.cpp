/*
 * Plays effects and music through OpenAL, or falls back to silence when no device can be used.
 * Each source owns its voices and at most one music stream, and enters itself in the list of the
 * audio object. A background thread walks that list and tops up the streams. `musicMutex` guards
 * the list and the replacing of streams, while effects and volumes are handled on the caller's
 * thread without it.
 */
#include "platform/audio/OpenAlAudio.h"

#include "engine/core/Log.h"
#include "platform/audio/MusicStream.h"
#include "platform/files/FileDescriptor.h"
#include "shell/sound/SilentAudio.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <list>

namespace platform
{
namespace
{
// At 44,100 frames a second, the eight buffers of 6,144 frames in a stream last about 1.1 seconds,
// so a round that comes late is not heard.
constexpr std::chrono::milliseconds refillInterval(100);

/// Beyond this many effects at once, the oldest gives way.
constexpr std::size_t voicesPerSource = 24;

/// Looking for a device that is not there makes ALSA and OpenAL fill standard error, which is our log. Whoever wants to
/// read that sets OpenAL's own ALSOFT_LOGLEVEL.
ALCdevice* OpenDeviceQuietly()
{
    const FileDescriptor log(dup(STDERR_FILENO));
    const FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
    // Without both descriptors the log could not be silenced and then restored, so the device is
    // opened with its messages showing.
    if (std::getenv("ALSOFT_LOGLEVEL") != nullptr || !log.IsOpen() || !nowhere.IsOpen())
        return alcOpenDevice(nullptr);

    dup2(nowhere.Get(), STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    // Restored whether or not a device was found, since the rest of the program logs here.
    dup2(log.Get(), STDERR_FILENO);
    return device;
}

void DestroyContext(ALCcontext* context)
{
    // OpenAL wants a context to be released as the current one before it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}
}

// The audio object keeps plain pointers to its sources, and each source refers back to it, so a
// source must be destroyed before the audio object.
class OpenAlAudio::Source : public shell::AudioSource
{
public:
    explicit Source(OpenAlAudio& audio) : audio(audio)
    {
        const std::scoped_lock lock(audio.musicMutex);
        audio.sources.push_back(this);
    }

    ~Source() override
    {
        // The destructor's body runs before the members are destroyed. Waiting for the lock here
        // means a refill in progress has ended, and no later one can reach `music`.
        const std::scoped_lock lock(audio.musicMutex);
        std::erase(audio.sources, this);
    }

    void SetVolume(float newVolume) override
    {
        volume = newVolume;
        ApplyGain();
    }

    void SetMuted(bool newIsMuted) override
    {
        isMuted = newIsMuted;
        ApplyGain();
    }

    // A sound that cannot be played is logged, and must not cut short the rule that asked for it.
    void PlayOneShot(shell::SoundEffect effect) override
    {
        engine::RunGuarded([&] { StartVoice(audio.Decoded(effect)); });
    }

    void PlayLoop(shell::Track track) override
    {
        // `emplace` destroys the old stream, which the background thread might be refilling at
        // that moment. If the new track cannot be opened, the old one has ended already and
        // `music` stays empty.
        const std::scoped_lock lock(audio.musicMutex);
        engine::RunGuarded([&] { music.emplace(audio.content, shell::FileOf(track), Gain()); });
    }

    // Called with `musicMutex` held. Until a first loop is played there is nothing to refill.
    void RefillMusic()
    {
        if (music)
            music->Refill();
    }

private:
    // The volume is kept apart from the muting, so 0.4 becomes 0 while muted and 0.4 again
    // afterwards.
    float Gain() const { return isMuted ? 0 : volume; }

    void ApplyGain()
    {
        for (OpenAlVoice& voice : voices)
            voice.SetGain(Gain());
        // This needs no lock, and so never waits for decoding: only this thread replaces the stream.
        if (music)
            music->SetGain(Gain());
    }

    void StartVoice(const OpenAlBuffer& buffer)
    {
        // Voices that have finished go first, so only those still playing count towards the limit.
        voices.remove_if([](const OpenAlVoice& voice) { return !voice.IsPlaying(); });
        // New voices are added at the back, so the front is the oldest: a 25th effect cuts off the
        // first of 24. One voice is added per call, so removing one is enough.
        if (voices.size() == voicesPerSource)
            voices.pop_front();

        OpenAlVoice& voice = voices.emplace_back();
        // The gain is set before playing starts, so a muted source does not let the beginning
        // through.
        voice.SetGain(Gain());
        alSourcei(voice.Id(), AL_BUFFER, static_cast<ALint>(buffer.Id()));
        alSourcePlay(voice.Id());
    }

    OpenAlAudio& audio;
    float volume = 1;
    bool isMuted = false;
    std::list<OpenAlVoice> voices;
    std::optional<MusicStream> music;
};

std::unique_ptr<shell::Audio> OpenAudio(const engine::Content& content)
{
    if (auto audio = OpenAlAudio::Open(content, OpenDeviceQuietly()))
        return audio;
    engine::LogWarning("No sound device: the game runs silently");
    return std::make_unique<shell::SilentAudio>();
}

std::unique_ptr<OpenAlAudio> OpenAlAudio::Open(const engine::Content& content, ALCdevice* device,
                                               const ALCint* attributes)
{
    if (device == nullptr)
        return nullptr;
    // The device belongs to this function from here on, and each early return closes it. The
    // context is declared after it and so is destroyed before it, as OpenAL requires.
    Device ownedDevice(device, alcCloseDevice);
    Context context(alcCreateContext(device, attributes), DestroyContext);
    if (!context || !alcMakeContextCurrent(context.get()))
        return nullptr;
    return std::unique_ptr<OpenAlAudio>(new OpenAlAudio(content, std::move(ownedDevice), std::move(context)));
}

// The thread starts while the object is still being constructed. The mutex and the list of
// sources, which it uses at once, therefore have to be declared before `refiller`.
OpenAlAudio::OpenAlAudio(const engine::Content& content, Device device, Context context)
    : content(content), device(std::move(device)), context(std::move(context)),
      refiller([this](const std::stop_token& stop) { KeepRefilling(stop); })
{
    alListenerf(AL_GAIN, masterGain);
}

OpenAlAudio::~OpenAlAudio() = default;

std::unique_ptr<shell::AudioSource> OpenAlAudio::CreateSource()
{
    return std::make_unique<Source>(*this);
}

void OpenAlAudio::RefillMusic()
{
    // Held for the whole round, so no source can leave the list meanwhile. Creating or destroying
    // a source and starting a loop may have to wait for the decoding.
    const std::scoped_lock lock(musicMutex);
    for (Source* source : sources)
        source->RefillMusic();
}

const OpenAlBuffer& OpenAlAudio::Decoded(shell::SoundEffect effect)
{
    // An effect is decoded in full on first use and kept for later ones. The buffer has its own
    // allocation, so the returned reference does not depend on where the pointer is stored.
    std::unique_ptr<OpenAlBuffer>& buffer = effects[effect];
    if (!buffer)
    {
        VorbisReader reader(content, shell::FileOf(effect));
        buffer = std::make_unique<OpenAlBuffer>();
        buffer->Fill(reader.ReadToEnd(), reader.FramesPerSecond());
    }
    return *buffer;
}

void OpenAlAudio::KeepRefilling(const std::stop_token& stop)
{
    // Waiting on a condition rather than sleeping lets a stop request end the thread at once.
    std::mutex mutex;
    // The plain condition variable cannot wait on a stop token, so this kind is needed. The mutex
    // protects no data; waiting merely requires a lock.
    std::condition_variable_any pause;
    std::unique_lock lock(mutex);
    // The wait returns what the predicate says: false after each 100 ms, which leads to a refill,
    // and true once a stop is requested, which ends the loop.
    while (!pause.wait_for(lock, stop, refillInterval, [&] { return stop.stop_requested(); }))
        RefillMusic();
}
}
