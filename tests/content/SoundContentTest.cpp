/*
 * Decodes the sound files of the game and measures them, so that a missing, copied, clipped or
 * badly cut file fails a test. Levels are in decibels below full scale, taken either as the
 * highest sample or as the average energy. Effects are checked at their start and end, tracks for
 * length, loudness and a clean loop.
 */
#include "platform/ResourceContent.h"
#include "platform/audio/VorbisReader.h"
#include "shell/sound/Sounds.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>

namespace
{
using platform::StereoFrame;
using Frames = std::span<const StereoFrame>;

// Frames in one second, so second / 20 is 2205 frames or 50 ms. DecodeUnclipped checks that each
// file really has this rate.
constexpr int second = 44100;

double Decibels(double amplitude)
{
    // Full scale gives 0 and half of it about -6. Silence gives minus infinity, which still passes
    // an upper limit.
    return 20 * std::log10(amplitude / INT16_MAX);
}

double Peak(Frames frames)
{
    int peak = 0;
    for (const StereoFrame& frame : frames)
        peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    return Decibels(peak);
}

double Level(Frames frames)
{
    double energy = 0;
    for (const StereoFrame& frame : frames)
        energy += (1.0 * frame.left * frame.left + 1.0 * frame.right * frame.right) / 2;
    return Decibels(std::sqrt(energy / std::ssize(frames)));
}

class SoundContentTest : public testing::Test
{
protected:
    std::vector<StereoFrame> DecodeUnclipped(const std::string& file)
    {
        platform::VorbisReader reader(content, file);
        EXPECT_EQ(reader.FramesPerSecond(), second);
        auto frames = reader.ReadToEnd();
        // The upper limit leaves headroom below clipping, the lower one catches a file that is
        // nearly silent.
        EXPECT_THAT(Peak(frames), testing::AllOf(testing::Gt(-15), testing::Lt(-0.5)));
        return frames;
    }

    platform::ResourceContent content;
};

TEST_F(SoundContentTest, EverySoundHasAFileOfItsOwnAndNoFileIsUnused)
{
    std::vector<std::string> files;
    files.reserve(shell::soundEffectCount + shell::trackCount);
    for (int i = 0; i < shell::soundEffectCount; ++i)
        files.push_back(FileOf(static_cast<shell::SoundEffect>(i)));
    for (int i = 0; i < shell::trackCount; ++i)
        files.push_back(FileOf(static_cast<shell::Track>(i)));
    // Compares in both directions: a sound without a file fails, and so does a file that no sound
    // uses.
    ASSERT_THAT(content.List("sound"), testing::UnorderedElementsAreArray(files));

    std::set<std::string_view> seen;
    // The set holds whole file contents, so the same bytes under two names are found.
    for (const std::string& file : files)
        EXPECT_TRUE(seen.insert(content.Read(file)).second) << file << " is a copy";
}

TEST_F(SoundContentTest, EffectsStartAtOnceAndFadeOut)
{
    for (int i = 0; i < shell::soundEffectCount; ++i)
    {
        const std::string file = FileOf(static_cast<shell::SoundEffect>(i));
        SCOPED_TRACE(file);
        const auto frames = DecodeUnclipped(file);
        // Has to stop the test, because taking more frames than there are is undefined.
        ASSERT_GT(frames.size(), second / 20);
        EXPECT_GT(Peak(Frames(frames).first(second / 20)), -30);
        // The last 32 frames are under a millisecond; a sound cut off before it has faded would
        // end in a click.
        EXPECT_LT(Peak(Frames(frames).last(32)), -45);
    }
}

TEST_F(SoundContentTest, TracksAreLongEquallyLoudAndSeamless)
{
    for (int i = 0; i < shell::trackCount; ++i)
    {
        const std::string file = FileOf(static_cast<shell::Track>(i));
        SCOPED_TRACE(file);
        const auto frames = DecodeUnclipped(file);
        ASSERT_GE(frames.size(), 45 * second);
        EXPECT_NEAR(Level(frames), -20.5, 1);

        // A seam is a hole on either side of the join, or a step across it.
        EXPECT_GT(Level(Frames(frames).first(second / 200)), -45);
        EXPECT_GT(Level(Frames(frames).last(second / 200)), -45);
        // Compares the last sample with the first, which follows it when the track loops. A jump
        // of about 1300 out of 32767 is the limit.
        EXPECT_LT(Decibels(std::abs(frames.front().left - frames.back().left)), -28);
        EXPECT_LT(Decibels(std::abs(frames.front().right - frames.back().right)), -28);
    }
}
}
