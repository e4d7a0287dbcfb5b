#pragma once

#include <string>

namespace shell
{
enum class SoundEffect
{
    ButtonClick,
    ScreenPopUp,
    ItemBuy,
    SkillOpen,
    QuestCompleted,
    Merge,
    ChestOpen,
    CoinEarned,
    PlayerAttack1,
    PlayerAttack2,
    PlayerDeath,
    PlayerHeal,
    UiReward,
    DungeonCompleted,
    PetUpgrade,
    LevelUp,
    ArenaCounter,
    ArenaWin,
    ArenaLose,
    MapBonusCollected,
    Skill1Used,
    Skill2Used,
    Skill3Used,
    Skill4Used,
    InfiniteRunEnemySlayed,
    InfiniteRunPointsAdded,
    InfiniteRunGreenGemCollected,
    InfiniteRunPurpleGemCollected
};
constexpr int soundEffectCount = static_cast<int>(SoundEffect::InfiniteRunPurpleGemCollected) + 1;

enum class Track
{
    Login,
    Town,
    Meadow,
    Forest,
    Swamp,
    Desert,
    Snow,
    Mines,
    Volcano,
    Citadel,
    Dungeon,
    Arena
};
constexpr int trackCount = static_cast<int>(Track::Arena) + 1;

/// The volume at which music starts, low enough for every effect to be heard over it.
constexpr float musicVolume = 0.25f;

float VolumeOf(SoundEffect effect);

/// The Ogg file's path below `content/`.
std::string FileOf(SoundEffect effect);
std::string FileOf(Track track);
}
