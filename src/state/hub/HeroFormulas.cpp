/*
 * Derives the hero's combat and reward numbers from the record and his surroundings, and stores
 * nothing. The small helpers return a neutral value when their source is absent, 0 for a bonus
 * that is added and 1 for a factor, so the statistics can combine them without checks. Most
 * statistics first build a multiplier and then apply it to a base made of gear and constants.
 * Skills, potions and map bonuses are looked up by Index without a bounds check, so the lists must
 * hold an entry for the ids asked for.
 */
#include "state/hub/HeroFormulas.h"

#include "state/record/Constants.h"

#include <algorithm>

namespace state::formulas
{
namespace
{
constexpr double baseDamage = 1000;
constexpr double baseHealth = 2000;
constexpr double baseAttackSpeed = 1.5;
constexpr double baseMoveSpeed = 4;
constexpr double maxMoveSpeed = 50;
constexpr double baseCritDamage = 2;
constexpr double caveBoost = 2;
constexpr float tier3MapDamage = 0.8f;
constexpr float tier3MapAttackSpeed = 0.7f;
constexpr float coinBoost = 2;
constexpr float dropBoost = 0.05f;

// An empty slot adds 0, so a hero without a weapon still strikes with baseDamage.
double GearBonus(const std::optional<Item>& item)
{
    return item ? MainBonus(*item) : 0;
}

double PassiveBonus(const Stats& stats, PassiveSkill id)
{
    const Skill& skill = stats.passiveSkillsList[Index(id)];
    return skill.bonusIncreaseAmount * skill.level;
}

double BonusWhileActive(const Stats& stats, ActiveSkill skill, BonusKey key)
{
    return IsActive(stats, skill) ? SkillBonus(stats, skill, key) : 0;
}

double PotionFactor(const Stats& stats, PotionId id)
{
    const Potion& potion = stats.potionsList[Index(id)];
    // Summed in float and widened afterwards; doing it in double would change the last digits. A
    // base bonus of 0.5 with 0.1 per level at level 3 gives a factor of about 1.8.
    const float factor = potion.baseBonus + potion.increaseAmount * static_cast<float>(potion.level) + 1;
    return IsActive(stats, id) ? static_cast<double>(factor) : 1;
}

double MapFactor(const Surroundings& around, MapBonus bonus)
{
    // The bonus is a percentage: 25 becomes 25 / 100 + 1 = 1.25.
    return static_cast<double>(around.mapBonuses[Index(bonus)] / 100 + 1);
}

double Tier3MapFactor(const Surroundings& around, float penalty)
{
    return around.isInTier3Map ? static_cast<double>(penalty) : 1;
}

/// `factor` once for each character tier that the hero has reached from `firstTier` on.
double TierFactor(const Stats& stats, double factor, int firstTier)
{
    double product = 1;
    // With a factor of 4 from tier 2 on, tier 1 gives 1 and tier 2 gives 4. The limit keeps a
    // larger stored tier from adding further factors.
    for (int tier = firstTier; tier <= std::min(stats.characterTierLevel, maxCharacterTier); ++tier)
    {
        product *= factor;
    }
    return product;
}

// The member pointer chooses which of the soul's bonuses to read, since one soul can feed two
// statistics.
double SoulBonus(const Stats& stats, SoulId id, double Soul::*bonus)
{
    const Soul* soul = FindSoul(stats, id);
    return soul != nullptr ? soul->*bonus : 0;
}
}

// Bonuses from different sources multiply instead of adding up: a skill bonus of 0.5 and a passive
// bonus of 0.2 give 1.5 * 1.2 = 1.8, not 1.7.
Statistic Damage(const Stats& stats, const Surroundings& around)
{
    double m = 1 + BonusWhileActive(stats, ActiveSkill::BurningSword, BonusKey::AttackDamage);
    m *= 1 + PassiveBonus(stats, PassiveSkill::Damage);
    m *= PotionFactor(stats, PotionId::Damage);
    m *= 1 + PetsBonus(stats, BonusKey::AttackDamage);
    m *= MapFactor(around, MapBonus::Damage);
    m *= 1 + AllSkinsBonus(stats, BonusKey::Damage);
    m *= TierFactor(stats, 4, 2);
    m *= 1 + stats.itemMergeDamageBonus;
    if (around.inInfiniteRunMap && around.infiniteRunDamageBonusActive)
    {
        m *= caveBoost;
    }
    // Having charges switches the bonus on; their number does not scale it, and computing damage
    // uses none up.
    if (stats.enhancementDamageCount > 0)
    {
        m *= ENHANCEMENTDAMAGEBONUS;
    }
    const double base = GearBonus(stats.equippedMeleeItem) + baseDamage;
    // Gear joins the base before the multiplier: a weapon bonus of 500 and a multiplier of 2 give
    // (500 + 1000) * 2 = 3000. The tier 3 penalty lowers this to about 2400 but stays out of the
    // multiplier.
    return {base * m * Tier3MapFactor(around, tier3MapDamage), m};
}

// Potions, pets, skills, tiers and map bonuses have no part in this; beyond the weapon, only the
// PvpDamage bonus of skins counts.
Statistic PvpDamage(const Stats& stats)
{
    const double m = 1 + AllSkinsBonus(stats, BonusKey::PvpDamage);
    return {(GearBonus(stats.equippedMeleeItem) + baseDamage) * m, m};
}

Statistic Armor(const Stats& stats, const Surroundings& around)
{
    // There is no constant base as there is for damage, so with all four slots empty armor is 0
    // whatever the multiplier.
    const double base = GearBonus(stats.equippedArmorItem) + GearBonus(stats.equippedHelmetItem) +
                        GearBonus(stats.equippedShieldItem) + GearBonus(stats.equippedBootItem);
    double m = 1 + PassiveBonus(stats, PassiveSkill::Armor);
    m *= PotionFactor(stats, PotionId::Armor);
    m *= 1 + BonusWhileActive(stats, ActiveSkill::UnforeseeableRage, BonusKey::Armor);
    m *= 1 + PetsBonus(stats, BonusKey::Armor);
    m *= MapFactor(around, MapBonus::Armor);
    return {base * m, m};
}

Statistic ArmorPen(const Stats& stats)
{
    double m = 1 + AllSkinsBonus(stats, BonusKey::ArmorPen);
    if (stats.enhancementArmorPenCount > 0)
    {
        m *= ENHANCEMENTARMORPENBONUS;
    }
    return {GearBonus(stats.equippedNecklaceItem) * m, m};
}

Statistic AttackSpeed(const Stats& stats, const Surroundings& around)
{
    double m = 1 + BonusWhileActive(stats, ActiveSkill::BurningSword, BonusKey::AttackSpeed);
    m *= 1 + PassiveBonus(stats, PassiveSkill::AttackSpeed);
    m *= PotionFactor(stats, PotionId::AttackSpeed);
    m *= 1 + PetsBonus(stats, BonusKey::AttackSpeed);
    // The multiplier leaves out both the base speed and the tier 3 penalty.
    return {m * baseAttackSpeed * Tier3MapFactor(around, tier3MapAttackSpeed), m};
}

Statistic MaxHealth(const Stats& stats)
{
    double m = (1 + AllSkinsBonus(stats, BonusKey::Health)) * TierFactor(stats, 2, 2);
    // The soul's bonus is added after the product, so tiers do not enlarge it: skins of 0.5 and a
    // tier factor of 2 make 3, and a soul bonus of 0.25 makes 3.25.
    m += SoulBonus(stats, SoulId::FullOfLife, &Soul::initialBonus1);
    // The passive skill gives plain health points on top of the base, not a percentage.
    return {(baseHealth + PassiveBonus(stats, PassiveSkill::Health)) * m, m};
}

Statistic MoveSpeed(const Stats& stats, const Surroundings& around)
{
    double m = 1 + BonusWhileActive(stats, ActiveSkill::UnforeseeableRage, BonusKey::MoveSpeed);
    m *= 1 + PassiveBonus(stats, PassiveSkill::MoveSpeed);
    m *= PotionFactor(stats, PotionId::MoveSpeed);
    m *= 1 + PetsBonus(stats, BonusKey::MoveSpeed);
    if (around.inInfiniteRunMap && around.infiniteRunSpeedBonusActive)
    {
        m *= caveBoost;
    }
    // Only the value is capped: a multiplier of 20 would give 80, so the speed is 50 while the
    // multiplier is still reported as 20.
    return {std::min(baseMoveSpeed * m, maxMoveSpeed), m};
}

double CritChance(const Stats& stats)
{
    // These are shares of the same chance, so they are added: 0.1, 0.05 and 0.05 make 0.2.
    return BonusWhileActive(stats, ActiveSkill::BurningSword, BonusKey::CritChance) +
           PassiveBonus(stats, PassiveSkill::CritChance) + SoulBonus(stats, SoulId::CritThem, &Soul::initialBonus1);
}

double CritDamageBonus(const Stats& stats)
{
    return PassiveBonus(stats, PassiveSkill::CritDamage) + SoulBonus(stats, SoulId::CritThem, &Soul::initialBonus2) +
           baseCritDamage;
}

double ExpBonus(const Stats& stats)
{
    return PotionFactor(stats, PotionId::Exp);
}

double ExpBonusForStats(const Stats& stats, const Surroundings& around)
{
    // The inner parentheses fix the order of rounding. Unlike damage, the tier factor here starts
    // at tier 3.
    return (1 + AllSkinsBonus(stats, BonusKey::Exp)) * (ExpBonus(stats) * MapFactor(around, MapBonus::Exp)) *
           TierFactor(stats, 4, 3);
}

double CoinBonusForStats(const Stats& stats, const Surroundings& around)
{
    // The boost returns 2 while it runs and 1 is added, so boosted coins are tripled, not doubled.
    return (1 + AllSkinsBonus(stats, BonusKey::Coin)) * MapFactor(around, MapBonus::Coin) *
           static_cast<double>(CoinBonusFromBoost(stats) + 1) * TierFactor(stats, 4, 3);
}

float CoinBonusFromBoost(const Stats& stats)
{
    return stats.coinBoostTime > 0 ? coinBoost : 0;
}

float DropChanceFromBoost(const Stats& stats)
{
    return stats.preciousItemDropChanceBoostTime > 0 ? dropBoost : 0;
}

float DropChanceFromSoul(const Stats& stats)
{
    return static_cast<float>(SoulBonus(stats, SoulId::LuckyDay, &Soul::initialBonus1));
}

float DropChance(const Stats& stats, float storedChance)
{
    return storedChance + DropChanceFromBoost(stats) + DropChanceFromSoul(stats);
}

float StartMapBonus(const Stats& stats)
{
    return static_cast<float>(SoulBonus(stats, SoulId::Blessed, &Soul::initialBonus1));
}

float MapBonusCap(const Stats& stats)
{
    // The same soul raises both ends: its first bonus is where map bonuses start, its second lifts
    // their cap.
    return BASETOTALMAXMAPBONUS + static_cast<float>(SoulBonus(stats, SoulId::Blessed, &Soul::initialBonus2));
}

bool IsActive(const Stats& stats, ActiveSkill skill)
{
    return stats.activeSkillsList[Index(skill)].currentActiveTime > 0;
}

bool IsActive(const Stats& stats, PotionId potion)
{
    return stats.potionsList[Index(potion)].activeTimer > 0;
}

double SkillBonus(const Stats& stats, ActiveSkill skill, BonusKey key)
{
    const Skill& entry = stats.activeSkillsList[Index(skill)];
    // The stored bonus is per level: 0.1 at level 5 gives 0.5. A skill without this key gives 0.
    return FindBonus(entry.skillBonuses, key).value_or(0) * entry.level;
}

double PetsBonus(const Stats& stats, BonusKey key)
{
    double sum = 0;
    for (const Pet& pet : stats.petsList)
    {
        // Open pets all count together, and a pet that is not open gives nothing.
        if (pet.isPetOpen)
        {
            sum += FindBonus(pet.petBonuses, key).value_or(0);
        }
    }
    return sum;
}

double EquippedSkinBonus(const Stats& stats, BonusKey key)
{
    return stats.equippedSkinItem ? SkinBonus(*stats.equippedSkinItem, key) : 0;
}

double AllSkinsBonus(const Stats& stats, BonusKey key)
{
    double sum = 0;
    for (const InventorySlot& slot : stats.inventorySkinItemsList)
    {
        if (slot.item)
        {
            sum += SkinBonus(*slot.item, key);
        }
    }
    // Skins in the inventory count without being worn. The equipped one is added separately
    // because EquipItem empties its slot, so it is not in the list.
    return sum + EquippedSkinBonus(stats, key);
}

const Soul* FindSoul(const Stats& stats, SoulId id)
{
    const auto soul = std::ranges::find(stats.soulsList, id, &Soul::id);
    // Points into soulsList, so the result must not be kept across a change to that list.
    return soul != stats.soulsList.end() ? &*soul : nullptr;
}
}
