/*
 * Plays the effects through one source, and the merge sound by itself whenever the record reports
 * a merge. Play first sets the source to the effect's own volume, which also changes effects that
 * are still sounding.
 */
#include "shell/sound/SoundManager.h"

#include "state/hub/StatsManager.h"

namespace shell
{
namespace
{
constexpr float popUpDelay = 0.25f;
}

using enum SoundEffect;

SoundManager::SoundManager(engine::Loop& loop, Audio& audio, state::StatsManager& statsManager)
    : audioSource(audio.CreateSource()), owner(loop)
{
    owner.Listen(statsManager.onItemMerged, [this] { PlayMergeSound(); });
    MuteSounds(!statsManager.GetIsEffectsSoundsOpen());
}

void SoundManager::PlayScreenPopUpSound()
{
    owner.After(popUpDelay, [this] { Play(ScreenPopUp); });
}

void SoundManager::PlayPlayerAttackSound(int attack)
{
    PlayOneOf({PlayerAttack1, PlayerAttack2}, attack);
}

void SoundManager::PlaySkillUsedSound(int skill)
{
    PlayOneOf({Skill1Used, Skill2Used, Skill3Used, Skill4Used}, skill);
}

void SoundManager::PlayInfiniteRunCollectableSound(InfiniteRunCollectableType type)
{
    // The list must keep the enum's order: GreenGem is 0 and PurpleGem is 1.
    PlayOneOf({InfiniteRunGreenGemCollected, InfiniteRunPurpleGemCollected}, static_cast<int>(type));
}

void SoundManager::Play(SoundEffect effect)
{
    audioSource->SetVolume(VolumeOf(effect));
    audioSource->PlayOneShot(effect);
}

void SoundManager::PlayOneOf(std::initializer_list<SoundEffect> family, int index)
{
    // An index outside the family, such as 4 for the four skills, plays nothing, but the volume
    // still moves to that of the family's first sound.
    if (index >= 0 && index < std::ssize(family))
        Play(family.begin()[index]);
    else
        audioSource->SetVolume(VolumeOf(*family.begin()));
}
}
