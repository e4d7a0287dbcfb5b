/*
 * These tests pin down the numbers a hero's statistics are built from, along with the curves for
 * experience, quests and pet prices. A statistic has a final value and the multiplier shown for
 * it, and the two can differ where a penalty or a cap applies to the value alone. The tests write
 * to the record directly or go through the hub, and then read the hub's getters. Expected values
 * are spelled out as products so that a wrong factor can be traced.
 */
#include "support/StateFakes.h"

#include <gmock/gmock.h>

namespace state
{
namespace
{
using test::OwnedItem;

struct HeroFormulas : testing::Test, test::HubFixture
{
};

// Expands to two statements and calls the getter twice, so it needs braces as the body of a loop
// or condition. The comparison allows only a few units in the last place, which makes float
// rounding visible.
#define EXPECT_STATISTIC(statistic, expectedValue, expectedMultiplier)                                                 \
    EXPECT_DOUBLE_EQ((statistic).value, expectedValue);                                                                \
    EXPECT_DOUBLE_EQ((statistic).multiplier, expectedMultiplier)

// The starting values. Armor and armor penetration begin at zero, so their multipliers of 1 have
// nothing to act on.
TEST_F(HeroFormulas, OfANewHero)
{
    EXPECT_STATISTIC(hub.GetDamage(), 1000, 1);
    EXPECT_STATISTIC(hub.GetPvpDamage(), 1000, 1);
    EXPECT_STATISTIC(hub.GetArmor(), 0, 1);
    EXPECT_STATISTIC(hub.GetArmorPen(), 0, 1);
    EXPECT_STATISTIC(hub.GetAttackSpeed(), 1.5, 1);
    EXPECT_STATISTIC(hub.GetMaxHealth(), 2000, 1);
    EXPECT_STATISTIC(hub.GetMoveSpeed(), 4, 1);
    EXPECT_EQ(hub.GetCritChance(), 0);
    EXPECT_EQ(hub.GetCritDamageBonus(), 2);
    EXPECT_EQ(hub.GetExpBonusForStats(), 1);
    EXPECT_EQ(hub.GetCoinBonusForStats(), 1);
    EXPECT_EQ(hub.GetSoulStoneDropChance(), 0);
}

// Turns on many bonuses at once, so that a factor that is missing, doubled or added where it
// should be multiplied changes a result.
TEST_F(HeroFormulas, OfAHeroWithEveryBonus)
{
    for (const ItemType type : allItemTypes)
        stats.Equipped(type) = OwnedItem(type, 2, 3);
    stats.equippedSkinItem = OwnedItem(ItemType::Skin, 1, 2);
    hub.AddItem(OwnedItem(ItemType::Skin, 2), 3);
    hub.AddItem(OwnedItem(ItemType::Skin, 4), 17);
    for (Skill& skill : stats.activeSkillsList)
        skill.currentActiveTime = skill.level = 2;
    // Skills and potions get levels by their position, which makes them differ. A formula that
    // reads the wrong one then gives a wrong number.
    for (Skill& skill : stats.passiveSkillsList)
        skill.level = skill.id + 1;
    for (Potion& potion : stats.potionsList)
        potion.activeTimer = potion.level = Index(potion.id) + 1;
    hub.UpgradePet(PetId::Luminara);
    hub.UpgradePet(PetId::Frostbite);
    hub.AddSoulToSoulsList({SoulId::FullOfLife, 1, 5, 0.5, 0});
    hub.AddSoulToSoulsList({SoulId::Blessed, 1, 10, 15, 50});
    hub.AddSoulToSoulsList({SoulId::CritThem, 1, 5, 0.03, 0.5});
    hub.AddSoulToSoulsList({SoulId::LuckyDay, 1, 5, 0.005, 0});
    // Must follow the Blessed soul, whose start bonus of 15 is copied into the map bonuses here.
    // That gives the factor 1.15 below.
    hub.ResetMapBonuses();
    stats.characterTierLevel = 5;
    stats.itemMergeDamageBonus = 0.25;
    stats.enhancementDamageCount = stats.enhancementArmorPenCount = 1;
    stats.coinBoostTime = stats.preciousItemDropChanceBoostTime = 1;
    stats.soulStoneDropChance = 0.02f;

    // Worked out in float and widened only on return, because 0.1f is not exactly 0.1 and the
    // expected value must carry the same rounding. Level 1 gives about 1.2 and level 5 about 1.6.
    const auto potion = [](float level) -> double { return 0.1f + 0.1f * level + 1; };
    const double map = 15.0f / 100 + 1;
    const double damage = 1.3 * 1.05 * potion(1) * 2.2 * map * (1 + 0.5 + 0.36) * 256 * 1.25 * 5;
    const double armor = 1.1 * potion(2) * 1.2 * 2.2 * map;
    const double attackSpeed = 1.16 * 1.25 * potion(3) * 1.15;
    const double moveSpeed = 1.24 * 1.2 * potion(4) * 1.1;

    EXPECT_STATISTIC(hub.GetDamage(), 1476.1 * damage, damage);
    // Damage against players starts from the same 1476.1 but keeps only a factor of 1.2, so most
    // of the bonuses above don't reach it.
    EXPECT_STATISTIC(hub.GetPvpDamage(), 1476.1 * 1.2, 1.2);
    EXPECT_STATISTIC(hub.GetArmor(), 4 * 45 * 1.3225 * armor, armor);
    EXPECT_STATISTIC(hub.GetArmorPen(), 339.84 * 6, 6);
    EXPECT_STATISTIC(hub.GetAttackSpeed(), 1.5 * attackSpeed, attackSpeed);
    // The 0.5 is added after the multiplication: 1.2 * 16 + 0.5 = 19.7, the same factor that the
    // value uses.
    EXPECT_STATISTIC(hub.GetMaxHealth(), 8000 * 19.7, 1.2 * 16 + 0.5);
    EXPECT_STATISTIC(hub.GetMoveSpeed(), 4 * moveSpeed, moveSpeed);
    // The last 0.03 is the first amount of the CritThem soul. Its second amount, 0.5, goes into
    // the critical damage below, on top of the base of 2.
    EXPECT_DOUBLE_EQ(hub.GetCritChance(), 0.08 + 0.06 + 0.03);
    EXPECT_DOUBLE_EQ(hub.GetCritDamageBonus(), 0.7 + 0.5 + 2);
    EXPECT_DOUBLE_EQ(hub.GetExpBonusForStats(), (1 + 0.4 + 0.288) * potion(5) * map * 64);
    EXPECT_DOUBLE_EQ(hub.GetCoinBonusForStats(), (1 + 0.4 + 0.288) * map * 3 * 64);
    // Compared exactly, so the floats have to be added in this order.
    EXPECT_EQ(hub.GetSoulStoneDropChance(), 0.02f + 0.05f + 0.005f);
    EXPECT_EQ(hub.GetBuildingStoneDropChance(), 0.05f + 0.005f);
}

TEST_F(HeroFormulas, FollowTheSurroundings)
{
    // Both cave bonuses are on, but they count only once the hero is in the cave, so the first
    // checks don't show them.
    hub.SetCaveDamageBonus(true);
    hub.SetCaveSpeedBonus(true);
    hub.SetIsInfTier3Map(true);
    // The penalty is 0.8f widened to double, which explains the odd digits. It lowers the value
    // and leaves the multiplier at 1.
    EXPECT_STATISTIC(hub.GetDamage(), 800.000011920929, 1);
    EXPECT_STATISTIC(hub.GetAttackSpeed(), 1.5 * 0.699999988079071, 1);
    EXPECT_STATISTIC(hub.GetMoveSpeed(), 4, 1);

    hub.SetIsInfTier3Map(false);
    hub.SetCaveInMap(true);
    EXPECT_STATISTIC(hub.GetDamage(), 2000, 2);
    EXPECT_STATISTIC(hub.GetPvpDamage(), 1000, 1);
    EXPECT_STATISTIC(hub.GetMoveSpeed(), 8, 2);
    stats.passiveSkillsList[Index(PassiveSkill::MoveSpeed)].level = 120;
    // 4 * 14 would be 56, but the speed stops at 50. The multiplier is reported without the cap.
    EXPECT_STATISTIC(hub.GetMoveSpeed(), 50, 14);
}

TEST_F(HeroFormulas, MapBonusesStopAtTheirCap)
{
    // The soul adds 50 to a cap of 300 and starts the bonuses at 349.5. The cap is checked before
    // the step of 1, so the first increase reaches 350.5, and the next one brings it back to 350.
    hub.AddSoulToSoulsList({SoulId::Blessed, 1, 10, 349.5, 50});
    hub.ResetMapBonuses();
    for (const float expected : {350.5f, 350.0f, 350.0f})
    {
        hub.IncreaseMapBonuses();
        EXPECT_THAT(hub.GetMapBonusesAll(), testing::Each(expected));
    }
    // Unlike ResetMapBonuses, this ignores the soul's start bonus.
    hub.ResetMapBonusesToAbsoluteZero();
    EXPECT_THAT(hub.GetMapBonusesAll(), testing::Each(0));
}

TEST(Curves, StepAtTheirBoundaries)
{
    using Exponent = std::pair<int, double>;
    // Pairs of neighbouring levels fix where each exponent begins, for example 29 with 1.25 and 30
    // with 1.75. Past level 400 the exponent falls back to 1.
    for (const auto& [level, exponent] : {Exponent{1, 1.25},
                                          {29, 1.25},
                                          {30, 1.75},
                                          {49, 1.75},
                                          {50, 1.9},
                                          {99, 1.9},
                                          {100, 2.55},
                                          {149, 2.55},
                                          {150, 3},
                                          {199, 3},
                                          {200, 4},
                                          {249, 4},
                                          {250, 5},
                                          {300, 5},
                                          {301, 6},
                                          {400, 6},
                                          {401, 1}})
        EXPECT_EQ(GetMaxExp(level), 80 * std::pow(level, exponent)) << level;

    using Row = std::pair<int, int>;
    // The target is 50 times the level times a factor that steps up: 4 gives 200 with factor 1, 5
    // gives 500 with 2, 10 gives 2500 with 5 and 25 gives 25,000 with 20. The last row would be
    // 3,000,000,000 and stops at the 32-bit maximum.
    for (const auto& [level, target] : {Row{4, 200},
                                        {5, 500},
                                        {9, 900},
                                        {10, 2500},
                                        {14, 3500},
                                        {15, 6000},
                                        {19, 7600},
                                        {20, 10'000},
                                        {24, 12'000},
                                        {25, 25'000},
                                        {3'000'000, INT32_MAX}})
        EXPECT_EQ(GetQuestThreeMaxNumber(level, 50), target) << level;

    // The prices fit 1.5 to the power of the level, cut to a whole number before it is multiplied
    // by 10. Level 3 gives 3.375, then 3, then 30. Level 24 gives 16,834 and so 168,340. High
    // levels stop at the 32-bit maximum.
    for (const auto& [level, price] : {Row{0, 10}, {1, 10}, {3, 30}, {24, 168'340}, {60, INT32_MAX}, {9000, INT32_MAX}})
        EXPECT_EQ(getPetUpgradePrice(10, level), price) << level;
}
}
}
