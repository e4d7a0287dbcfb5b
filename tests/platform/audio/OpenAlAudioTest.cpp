/*
 * Renders OpenAlAudio into memory through a loopback device and compares the mix with the decoded
 * files. Playback advances only as frames are rendered, so a test decides exactly where in a track
 * a new volume, a mute or another sound falls. Render tops up the music before each tenth of a
 * second, while RenderWithoutRefill leaves it to what is already queued. Heard yields the expected
 * samples, and ExpectMix compares them by index. The last test instead calls OpenAudio in a child
 * process without a sound device.
 */
#include "platform/audio/OpenAlAudio.h"

#include "platform/ResourceContent.h"
#include "platform/audio/VorbisReader.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform
{
namespace
{
using shell::SoundEffect;
using shell::Track;

constexpr int second = 44100;
constexpr int tenth = second / 10;

/// The left channel of a mix, from -1 to 1.
using Samples = std::vector<float>;

/// Plays into memory, where the mix is compared with the decoded files sample by sample.
class OpenAlAudioTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Float stereo at the rate of the files avoids conversion. The limiter is off because it
        // would turn loud mixes down, and they would no longer be the plain sum of their parts.
        const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT, //
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT, //
                                 ALC_FREQUENCY,
                                 second, //
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
        device = alcLoopbackOpenDeviceSOFT(nullptr);
        audio = OpenAlAudio::Open(content, device, format);
        ASSERT_TRUE(audio);
        music = audio->CreateSource();
        effects = audio->CreateSource();
        music->SetVolume(0.25f);
        effects->SetVolume(0.5f);
    }

    Samples RenderWithoutRefill(int frames)
    {
        std::vector<float> stereo(2 * frames);
        alcRenderSamplesSOFT(device, stereo.data(), frames);
        Samples left(frames);
        for (int i = 0; i < frames; ++i)
            left[i] = stereo[2 * i];
        return left;
    }

    Samples Render(int frames)
    {
        Samples all;
        // One second is ten pieces of 4410 frames; 5000 frames make a piece of 4410 and one of
        // 590.
        for (; frames > 0; frames -= tenth)
        {
            audio->RefillMusic();
            const Samples piece = RenderWithoutRefill(std::min(frames, tenth));
            all.insert(all.end(), piece.begin(), piece.end());
        }
        return all;
    }

    // A decoded sample of 16384 at volume 0.25 is expected in the mix as 0.5 * 0.25 * masterGain.
    template <class Sound>
    Samples Heard(Sound sound, float volume)
    {
        Samples samples;
        for (const StereoFrame& frame : VorbisReader(content, shell::FileOf(sound)).ReadToEnd())
            samples.push_back(frame.left / 32768.0f * volume * OpenAlAudio::masterGain);
        return samples;
    }

    /// Skips the first moment, in which OpenAL glides to a new gain.
    static void ExpectMix(const Samples& mix, const std::function<float(std::size_t)>& expected)
    {
        for (std::size_t i = 2048; i < mix.size(); ++i)
            ASSERT_NEAR(mix[i], expected(i), 0.001) << "at frame " << i;
    }

    static void ExpectSilence(const Samples& mix)
    {
        ExpectMix(mix, [](std::size_t) { return 0.0f; });
    }

    // These are destroyed from the bottom up: the sources first, then the audio that made them,
    // then the content it was opened with.
    ResourceContent content;
    ALCdevice* device = nullptr;
    std::unique_ptr<OpenAlAudio> audio;
    std::unique_ptr<shell::AudioSource> music;
    std::unique_ptr<shell::AudioSource> effects;
};

TEST_F(OpenAlAudioTest, EffectsMixOverMusicAtTheLatestVolumeOfTheirSource)
{
    music->PlayLoop(Track::Town);
    effects->PlayOneShot(SoundEffect::ArenaWin);
    Render(tenth);
    effects->SetVolume(0.25f);
    effects->PlayOneShot(SoundEffect::LevelUp);

    // The town music and the arena effect have already played a tenth, hence their offset. The
    // arena effect began at 0.5 but is expected at 0.25, since a new volume also reaches effects
    // that are playing.
    const Samples town = Heard(Track::Town, 0.25f);
    const Samples win = Heard(SoundEffect::ArenaWin, 0.25f);
    const Samples levelUp = Heard(SoundEffect::LevelUp, 0.25f);
    ExpectMix(Render(second), [&](std::size_t i) { return town[tenth + i] + win[tenth + i] + levelUp[i]; });
}

TEST_F(OpenAlAudioTest, MutedMusicRunsOn)
{
    music->SetMuted(true);
    music->PlayLoop(Track::Town);
    ExpectSilence(Render(3 * second));

    music->SetMuted(false);
    // The track is expected three seconds in: muting silences it but does not pause it.
    const Samples town = Heard(Track::Town, 0.25f);
    ExpectMix(Render(second), [&](std::size_t i) { return town[3 * second + i]; });

    music->SetMuted(true);
    effects->SetMuted(true);
    effects->SetVolume(0.25f);
    effects->PlayOneShot(SoundEffect::LevelUp);
    ExpectSilence(Render(second));
}

TEST_F(OpenAlAudioTest, ATrackReplacesTheLastFromItsStartAndLoopsWithoutAGap)
{
    music->PlayLoop(Track::Town);
    Render(second);
    music->PlayLoop(Track::Dungeon);

    const Samples dungeon = Heard(Track::Dungeon, 0.25f);
    // One second more than the track is long, so the mix runs over the seam, where the index wraps
    // to 0.
    ExpectMix(Render(static_cast<int>(dungeon.size()) + second),
              [&](std::size_t i) { return dungeon[i % dungeon.size()]; });
}

TEST_F(OpenAlAudioTest, MusicOutlastsASlowFrameAndRecoversByItselfFromRunningDry)
{
    music->PlayLoop(Track::Town);
    const Samples town = Heard(Track::Town, 0.25f);
    ExpectMix(RenderWithoutRefill(second), [&](std::size_t i) { return town[i]; });

    // This drains the queue. RefillMusic is not called from here on, so the audio has to recover
    // on its own and in real time, hence the pauses and the deadline.
    RenderWithoutRefill(10 * second);
    const auto isAudible = [](float sample) { return std::abs(sample) > 0.01f; };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::ranges::none_of(RenderWithoutRefill(tenth), isAudible))
    {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST_F(OpenAlAudioTest, AFloodOfEffectsLeavesRoomForMusicAndEndsWithItsSource)
{
    for (int i = 0; i < 1000; ++i)
        effects->PlayOneShot(SoundEffect::LevelUp);
    music->PlayLoop(Track::Town);
    effects.reset();

    const Samples town = Heard(Track::Town, 0.25f);
    ExpectMix(Render(second), [&](std::size_t i) { return town[i]; });
    EXPECT_EQ(alGetError(), AL_NO_ERROR);

    music.reset();
    ExpectSilence(Render(tenth));
}

// OpenAL chooses its driver once, so this needs a process of its own.
TEST(OpenAudioDeathTest, WithoutADeviceTheGameRunsSilentlyAfterOneLogLine)
{
    // This style runs the test program afresh for the child, so OpenAL has not yet chosen a driver
    // when the variables are set.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play = []
    {
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        const ResourceContent content;
        const auto audio = OpenAudio(content);
        const auto source = audio->CreateSource();
        source->PlayLoop(Track::Town);
        source->PlayOneShot(SoundEffect::ButtonClick);
        std::_Exit(0);
    };
    // The pattern spans all that the child writes to stderr, so a second line would fail it.
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "^[^\n]*No sound device[^\n]*\n$");
}
}
}
