/*
 * Numbers the record's fixed entries and derives from each enumeration an array of all its values.
 * Code loops over these arrays, sizes tables by them and checks stored numbers against their
 * length. `AllUpTo` counts from 0 to the last enumerator, so the values must stay without gaps,
 * and a new one goes at the end.
 */
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstddef>

/// The names of the record's fixed entries. Each number is stored in saves and, souls aside, is also the entry's
/// position in its list, so none may ever change.
namespace state
{
// `Skin` and `Necklace` stand after `Boot` so that `visibleGearTypes` can stop there.
enum class ItemType
{
    Melee,
    Armor,
    Shield,
    Helmet,
    Boot,
    Skin,
    Necklace
};

// Migration grows the counters in this order: 12 up to `Tier3Chest` at first, then 6 up to
// `Pearl`, then `CaveChest`.
enum class Stone
{
    Red,
    Blue,
    Yellow,
    Purple,
    Green,
    Egg,
    BronzeKey,
    SilverKey,
    GoldKey,
    Tier1Chest,
    Tier2Chest,
    Tier3Chest,
    GearNut,
    SoulPiece,
    Oyster,
    Gear,
    Soul,
    Pearl,
    CaveChest,
};

enum class SkillType
{
    active,
    passive
};
enum class ActiveSkill
{
    BurningSword,
    UnforeseeableRage,
    DebuffThem,
    PhantomStrike
};
enum class PassiveSkill
{
    Damage,
    Armor,
    Health,
    MoveSpeed,
    AttackSpeed,
    CritChance,
    CritDamage
};

enum class PotionId
{
    Damage,
    Armor,
    AttackSpeed,
    MoveSpeed,
    Exp
};
enum class PetId
{
    Mysticpaw,
    Shadowflame,
    Luminara,
    Draketooth,
    Frostbite
};

// The list of souls starts empty and is checked by id, not by position, so it may hold a few of
// these in any order.
enum class SoulId
{
    Blessed,
    SkillsFortune,
    CritThem,
    LuckyDay,
    EasyEnemy,
    EasyBoss,
    EasyDungeon,
    FullOfLife,
    ShatterArmor,
    BreakTheTitan,
};

// Migration appends buildings in this order, each only when the list has exactly as many entries
// as its index.
enum class BuildingUpgrade
{
    Market,
    Chest,
    BookTimer,
    DungeonChest,
    BookIncome,
    OfflineHunt
};

enum class CampaignQuest
{
    PlayMinutes,
    ReadPages,
    MergeItems,
    SlayEnemies,
    SlayBosses,
    ReachLevel,
    CompleteDungeons,
    CriticalHits,
    CollectMapBonuses,
};

enum class DailyQuest
{
    PlayMinutes,
    SlayEnemies,
    SlayBosses,
    CompleteDungeons,
    WatchAds,
    CompleteAll
};

enum class EnhancementType
{
    none,
    damage,
    armorpen
};
enum class MapBonus
{
    Damage,
    Armor,
    Coin,
    Exp
};
enum class MapTier
{
    One,
    Two,
    Three
};
enum class LevelGift
{
    Level5,
    Level10,
    Level20,
    Level30,
    Level40,
    Level50
};

using engine::Index; // NOLINT(misc-unused-using-decls)

/// Every value of an enumeration from the first up to `last`.
template <auto last>
constexpr auto AllUpTo()
{
    // One more than the last index: `Exp` is 4 among the potions, which makes an array of 5.
    std::array<decltype(last), Index(last) + 1> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i)
    {
        ids[i] = static_cast<decltype(last)>(i);
    }
    return ids;
}

// Each line names the last enumerator by hand. After adding a value, change its line too, or loops
// and size checks will leave the new value out.
inline constexpr auto allItemTypes = AllUpTo<ItemType::Necklace>();
inline constexpr auto allStones = AllUpTo<Stone::CaveChest>();
inline constexpr auto allActiveSkills = AllUpTo<ActiveSkill::PhantomStrike>();
inline constexpr auto allPassiveSkills = AllUpTo<PassiveSkill::CritDamage>();
inline constexpr auto allPotions = AllUpTo<PotionId::Exp>();
inline constexpr auto allPets = AllUpTo<PetId::Frostbite>();
inline constexpr auto allSouls = AllUpTo<SoulId::BreakTheTitan>();
inline constexpr auto allBuildingUpgrades = AllUpTo<BuildingUpgrade::OfflineHunt>();
inline constexpr auto allCampaignQuests = AllUpTo<CampaignQuest::CollectMapBonuses>();
inline constexpr auto allDailyQuests = AllUpTo<DailyQuest::CompleteAll>();
inline constexpr auto allMapBonuses = AllUpTo<MapBonus::Exp>();
inline constexpr auto allMapTiers = AllUpTo<MapTier::Three>();
inline constexpr auto allLevelGifts = AllUpTo<LevelGift::Level50>();

/// The five kinds that show on the hero, and for which a skin has a look.
inline constexpr auto visibleGearTypes = AllUpTo<ItemType::Boot>();

// A number read from a document need not be an enumerator; 7, for instance, is one past `Necklace`
// and is refused.
constexpr bool IsKnown(ItemType type)
{
    return Index(type) < allItemTypes.size();
}
}
