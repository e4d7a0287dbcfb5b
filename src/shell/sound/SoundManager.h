#pragma once

#include "engine/core/Owner.h"
#include "shell/sound/Audio.h"
#include "shell/sound/InfiniteRunCollectableType.h"

namespace state
{
class StatsManager;
}

namespace shell
{
/// The game's short effects. They share one source, so each effect's volume also holds for those still sounding.
class SoundManager
{
public:
    /// Reads the player's switch once; after that only `MuteSounds` changes it.
    SoundManager(engine::Loop& loop, Audio& audio, state::StatsManager& statsManager);

    void PlayButtonSound() { Play(SoundEffect::ButtonClick); }
    void PlayItemBuySound() { Play(SoundEffect::ItemBuy); }
    void PlaySkillOpenSound() { Play(SoundEffect::SkillOpen); }
    void PlayQuestCompletedSound() { Play(SoundEffect::QuestCompleted); }
    void PlayMergeSound() { Play(SoundEffect::Merge); }
    void PlayChestOpenSound() { Play(SoundEffect::ChestOpen); }
    void PlayCoinEarnedSound() { Play(SoundEffect::CoinEarned); }
    void PlayPlayerDeathSound() { Play(SoundEffect::PlayerDeath); }
    void PlayPlayerHealSound() { Play(SoundEffect::PlayerHeal); }
    void PlayUIRewardSound() { Play(SoundEffect::UiReward); }
    void PlayDungeonCompletedSound() { Play(SoundEffect::DungeonCompleted); }
    void PlayPetUpgradeSound() { Play(SoundEffect::PetUpgrade); }
    void PlayLevelUpSound() { Play(SoundEffect::LevelUp); }
    void PlayArenaTimerSound() { Play(SoundEffect::ArenaCounter); }
    void PlayArenaWinSound() { Play(SoundEffect::ArenaWin); }
    void PlayArenaLoseSound() { Play(SoundEffect::ArenaLose); }
    void PlayMapBonusCollectedSound() { Play(SoundEffect::MapBonusCollected); }
    void PlayInfiniteRunEnemySlayedSound() { Play(SoundEffect::InfiniteRunEnemySlayed); }
    void PlayInfiniteRunPointsAddedSound() { Play(SoundEffect::InfiniteRunPointsAdded); }

    /// Sounds a quarter of a second later, after the click that opened the screen.
    void PlayScreenPopUpSound();

    /// Attacks are 0 and 1, skills 0 to 3. Any other number plays nothing.
    void PlayPlayerAttackSound(int attack);
    void PlaySkillUsedSound(int skill);
    void PlayInfiniteRunCollectableSound(InfiniteRunCollectableType type);

    void MuteSounds(bool isMuted) { audioSource->SetMuted(isMuted); }

private:
    void Play(SoundEffect effect);
    void PlayOneOf(std::initializer_list<SoundEffect> family, int index);

    std::unique_ptr<AudioSource> audioSource;
    engine::Owner owner;
};
}
