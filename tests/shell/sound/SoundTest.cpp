/*
 * These tests check which clips and tracks the sound managers ask for, at what volume and when. A
 * recording audio device collects the requests, and TakeEffects hands over the effects since its
 * last call. Effects follow hub events and direct calls, while delayed ones need the loop to run.
 */
#include "shell/sound/BackgroundSoundManager.h"
#include "shell/sound/LoginSoundManager.h"
#include "shell/sound/SoundManager.h"
#include "support/RecordingAudio.h"
#include "support/StateFakes.h"

#include <gmock/gmock.h>

namespace shell
{
namespace
{
using enum SoundEffect;
using enum Track;
using testing::ElementsAre;
using testing::IsEmpty;

class SoundTest : public testing::Test, protected test::HubFixture
{
protected:
    // Raises the hub's event directly, so no items have to be set up.
    void Merge() { hub.onItemMerged.Raise(state::ItemType::Melee, 0); }

    engine::Loop loop;
    test::RecordingAudio audio;
};

TEST_F(SoundTest, NumberedEffectsPlayTheirOwnClipOrOnlySetTheVolume)
{
    SoundManager sound(loop, audio, hub);
    // None of these three numbers has a clip, yet each call must be harmless and still set the
    // volume.
    sound.PlaySkillUsedSound(-1);
    sound.PlayPlayerAttackSound(2);
    sound.PlaySkillUsedSound(4);
    EXPECT_THAT(audio.TakeEffects(), IsEmpty());
    EXPECT_EQ(audio.volume, 0.5f);

    sound.PlaySkillUsedSound(3);
    sound.PlayPlayerAttackSound(0);
    sound.PlayInfiniteRunCollectableSound(InfiniteRunCollectableType::PurpleGem);
    // Numbers count from zero: skill 3 plays the fourth skill's clip and attack 0 the first
    // attack's.
    EXPECT_THAT(audio.TakeEffects(), ElementsAre(Skill4Used, PlayerAttack1, InfiniteRunPurpleGemCollected));
    EXPECT_EQ(audio.volume, 0.25f);
}

TEST_F(SoundTest, EveryPopUpSoundsAQuarterOfASecondLater)
{
    SoundManager sound(loop, audio, hub);
    // Each call waits its own 0.25 seconds, and the second doesn't replace the first. Nothing has
    // played at 0.2 and both have at 0.3.
    sound.PlayScreenPopUpSound();
    sound.PlayScreenPopUpSound();
    loop.Run(0.2);
    EXPECT_THAT(audio.TakeEffects(), IsEmpty());
    loop.Run(0.1);
    EXPECT_THAT(audio.TakeEffects(), ElementsAre(ScreenPopUp, ScreenPopUp));
    EXPECT_EQ(audio.volume, 0.15f);
}

TEST_F(SoundTest, EffectsStartAsTheRecordSaysAndEndWithTheManager)
{
    hub.SetSoundEffects(false);
    {
        SoundManager sound(loop, audio, hub);
        Merge();
        EXPECT_THAT(audio.TakeEffects(), IsEmpty());

        sound.MuteSounds(false);
        Merge();
        // Needs the enum's name in front, because the fixture's Merge method hides the imported
        // value.
        EXPECT_THAT(audio.TakeEffects(), ElementsAre(SoundEffect::Merge));
        // Still waiting when the manager goes out of scope. Neither this sound nor the merge after
        // the block may reach the audio device.
        sound.PlayScreenPopUpSound();
    }
    Merge();
    loop.Run(1);
    EXPECT_THAT(audio.TakeEffects(), IsEmpty());
}

TEST_F(SoundTest, MusicStartsInTownAsTheRecordSaysAndFollowsTheLandscapeInEveryTier)
{
    hub.SetBackgroundSound(false);
    BackgroundSoundManager music(audio, hub);
    EXPECT_TRUE(audio.isMuted);

    for (const int map : {1, 3, 8, 9, 24, 0})
        music.PlayMapSound(map);
    // Seven tracks for six calls, since the constructor starts Town even while muted. Landscapes
    // repeat every eight maps: 9 sounds like 1, and 24 like 8.
    EXPECT_THAT(audio.tracks, ElementsAre(Town, Meadow, Swamp, Citadel, Meadow, Citadel, Town));
}

TEST_F(SoundTest, TheLoginClickTurnsItsMusicDown)
{
    LoginSoundManager sound(audio);
    sound.PlayBackgroundSound();
    EXPECT_EQ(audio.volume, musicVolume);
    sound.PlayButtonSound();
    // The click lowers the shared volume but leaves the track running, so no second track is
    // requested.
    EXPECT_EQ(audio.volume, 0.15f);
    EXPECT_THAT(audio.tracks, ElementsAre(Login));
    EXPECT_THAT(audio.TakeEffects(), ElementsAre(ButtonClick));
}
}
}
