#pragma once

#include "engine/core/Content.h"
#include "shell/sound/Audio.h"

#include <AL/alc.h>

#include <map>
#include <mutex>
#include <thread>

namespace platform
{
class OpenAlBuffer;

/// The machine's sound device, or silence and one line in the log if it has none. `content` must outlive the result.
std::unique_ptr<shell::Audio> OpenAudio(const engine::Content& content);

/// Sound through OpenAL. Effects are decoded when first played and then kept. Music is decoded as it plays, on a thread
/// of its own, so a slow frame cannot starve it. OpenAL has one current context, so a process has one of these at a
/// time.
class OpenAlAudio : public shell::Audio
{
public:
    /// No effect plays above half volume and music stays at a quarter, which leaves room to double the whole mix.
    static constexpr float masterGain = 2;

    /// Takes over the device. Returns nothing if that is null or cannot be used.
    static std::unique_ptr<OpenAlAudio> Open(const engine::Content& content, ALCdevice* device,
                                             const ALCint* attributes = nullptr);
    ~OpenAlAudio() override;

    std::unique_ptr<shell::AudioSource> CreateSource() override;

    /// Tops up all music. Only someone who renders faster than real time needs to call this.
    void RefillMusic();

private:
    class Source;
    using Device = std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)>;
    using Context = std::unique_ptr<ALCcontext, void (*)(ALCcontext*)>;

    OpenAlAudio(const engine::Content& content, Device device, Context context);

    const OpenAlBuffer& Decoded(shell::SoundEffect effect);
    void KeepRefilling(const std::stop_token& stop);

    const engine::Content& content;
    Device device;
    Context context;
    std::map<shell::SoundEffect, std::unique_ptr<OpenAlBuffer>> effects;

    /// Guards the list of sources and each one's music, which is all that the thread touches.
    std::mutex musicMutex;
    std::vector<Source*> sources;
    std::jthread refiller;
};
}
