/*
 * Tests the skills screen by tapping its buttons and reading back its texts, colours and the
 * player's stats. Each test sets the stats it needs, opens the screen with skillsButton and then
 * spends points, gems or coins. Prices are tried at the exact amount and just below it, and again
 * between opening a confirmation and accepting it. Two counters tell how often the screen and the
 * hub announced a change.
 */
#include "support/ServicesFixture.h"
#include "world/skills/SkillsUI.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace
{
using shell::ButtonColor;
using state::ActiveSkill;
using state::PassiveSkill;

struct SkillsScreen : testing::Test, test::ServicesFixture
{
    SkillsScreen()
    {
        owner.Listen(screen.onActiveSkillsChanged, [this] { ++barRedraws; });
        owner.Listen(hub.onStatUpdated, [this] { ++statUpdates; });
    }

    ButtonColor ColorOf(std::string_view path) const { return Find(path).GetState().color; }

    world::SkillsUI screen{context};
    int barRedraws = 0;
    int statUpdates = 0;
    // Declared last and so destroyed first, while the screen and the counters that its listeners
    // use still exist.
    engine::Owner owner{loop};
};

TEST_F(SkillsScreen, RowsDescribeEachSkillAtItsLevel)
{
    stats.activeSkillsList[1].level = 3;
    stats.activeSkillsList[3].level = 2;
    stats.passiveSkillsList[2].level = 4;
    stats.passiveSkillsList[6].level = 3;
    Tap("skillsButton");

    // Row numbers match the list indices set above. Passive skill 2 at level 4 gives +8000, or
    // 2000 a level. Rows 0 and 2 were not given a level: the passive row 0 shows %0, while the
    // active row 2 already lists its effects.
    const std::pair<const char*, const char*> cases[] = {
        {"activeSkillRows/1/descriptionText", "<color=green>%+36 move speed</color>, <color=green>%+30 armor</color>"},
        {"activeSkillRows/2/descriptionText",
         "<color=green>%-10 enemy damage</color>, <color=green>%-6 enemy health</color>, "
         "<color=green>%-8 enemy defence</color>"},
        {"activeSkillRows/3/descriptionText",
         "Deals <color=green>%400</color> of your current damage(This skill can deal critical damage)"},
        {"activeSkillRows/0/cooldownText", "<sprite=0>480 seconds"},
        {"passiveSkillRows/0/descriptionText", "<color=green>%0</color> permanent damage"},
        {"passiveSkillRows/2/descriptionText", "<color=green>+8000</color> permanent hp"},
        {"passiveSkillRows/6/descriptionText", "<color=green>%30</color> permanent crit damage"},
    };
    for (const auto& [path, text] : cases)
        EXPECT_EQ(Text(path), text);
}

TEST_F(SkillsScreen, PointsBuyLevelsUntilTheyRunOutOrTheSkillIsAtItsMaximum)
{
    hub.AddExp(state::GetMaxExp(1), false);
    EXPECT_TRUE(IsVisible("skillsDot"));
    stats.skillPoints = 20;
    // Gaining the level above has already sent updates, which must not count among those of the
    // purchases.
    statUpdates = 0;
    Tap("skillsButton");
    EXPECT_FALSE(IsVisible("skillsDot"));

    // Five levels take 15 of the 20 points, three each, and the sixth tap does nothing, so both
    // counters stop at 5.
    for (int tap = 0; tap < 6; ++tap)
        Tap("activeSkillRows/0/upgradeButton");
    EXPECT_EQ(Text("activeSkillRows/0/upgradeButton"), "Max");
    EXPECT_EQ(Text("skillPointsText"), "Skill Points: 5");
    EXPECT_EQ(barRedraws, 5);
    EXPECT_EQ(statUpdates, 5);
    EXPECT_EQ(ColorOf("activeSkillRows/1/upgradeButton"), ButtonColor::Purple);

    Tap("activeSkillRows/1/upgradeButton");
    // The remaining 5 points pay for one level and leave 2, too few for another.
    Tap("activeSkillRows/1/upgradeButton");
    EXPECT_EQ(hub.GetSkill(ActiveSkill::UnforeseeableRage).level, 1);
    EXPECT_EQ(ColorOf("activeSkillRows/2/upgradeButton"), ButtonColor::LightGrey);

    Tap("skillTabs/1");
    // Passive levels cost one point, so the last 2 points buy two levels and the third tap is
    // refused. Health becomes 2000 + 2 * 2000 = 6000.
    for (int tap = 0; tap < 3; ++tap)
        Tap("passiveSkillRows/2/upgradeButton");
    EXPECT_EQ(hub.GetMaxHealth().value, 6000);
    EXPECT_EQ(stats.skillPoints, 0);
}

TEST_F(SkillsScreen, AResetCostsItsGemsOnceAndGivesAPointForEachLevel)
{
    stats.level = 120;
    stats.skillPoints = 5;
    // One gem short of the price of 2000. SetGem takes a change, not a total, so the calls below
    // move the balance to 2000, back to 1999 and then to 4000.
    stats.gem = 1999;
    stats.passiveSkillsList[0].level = 20;
    Tap("skillsButton");
    Tap("skillReset");
    EXPECT_FALSE(IsVisible("skillResetConfirm"));
    EXPECT_EQ(ColorOf("skillReset"), ButtonColor::LightGrey);

    hub.SetGem(1);
    EXPECT_EQ(ColorOf("skillReset"), ButtonColor::Purple);
    Tap("skillReset");
    hub.SetGem(-1);
    Tap("skillResetYes");
    EXPECT_EQ(stats.skillPoints, 5);

    hub.SetGem(2001);
    Tap("skillResetYes");
    // A second tap must not charge again: 4000 less one price leaves 2000.
    Tap("skillResetYes");
    EXPECT_EQ(stats.gem, 2000);
    // The points are set from the level, 120, and not by returning the 20 spent to the 5 in hand.
    EXPECT_EQ(Text("skillPointsText"), "Skill Points: 120");
    EXPECT_EQ(hub.GetSkill(PassiveSkill::Damage).level, 0);
    EXPECT_EQ(Text("passiveSkillRows/0/levelText"), "0");
}

TEST_F(SkillsScreen, EachTierNeedsItsCoinsItsLevelAndTheTierBefore)
{
    const float firstDropChance = stats.soulStoneDropChance;
    // Overwrites coins and level, so every attempt starts from known amounts, and returns the tier
    // reached. Row 0 sells tier 2, hence tier - 2. The second tap on the confirmation would show a
    // double purchase.
    const auto buy = [this](int tier, double coins, int level)
    {
        stats.coin = coins;
        stats.level = level;
        Tap("skillsButton");
        Tap(fmt::format("tierRows/{}/upgradeButton", tier - 2));
        Tap("tierUpgradeYes");
        Tap("tierUpgradeYes");
        return stats.characterTierLevel;
    };

    EXPECT_EQ(buy(3, 1e20, 400), 1);
    EXPECT_EQ(Text("tierRows/1/upgradeButton"), "Tier 2 Needed");
    EXPECT_TRUE(IsVisible("tierRows/1/lock"));

    const std::tuple<int, double, int> cases[] = {
        {2, 2.5e12, 100}, {3, 2.5e14, 180}, {4, 2.5e15, 240}, {5, 2.5e16, 280}};
    for (const auto& [tier, coins, level] : cases)
    {
        // nextafter gives the largest double below the price, the closest possible miss. Then the
        // level is one short, and only the third attempt meets both conditions exactly, which
        // leaves 0 coins.
        EXPECT_EQ(buy(tier, std::nextafter(coins, 0.0), level), tier - 1);
        EXPECT_EQ(buy(tier, coins, level - 1), tier - 1);
        EXPECT_EQ(buy(tier, coins, level), tier);
        EXPECT_EQ(stats.coin, 0);
        EXPECT_EQ(buy(tier, 1e20, 400), tier);
        EXPECT_EQ(Text(fmt::format("tierRows/{}/upgradeButton", tier - 2)), "Upgraded");
    }
    // All three chances are held against the soul stone's starting value; the four upgrades
    // together add 0.02 to each.
    for (const float chance :
         {stats.buildingStoneDropChance, stats.soulStoneDropChance, stats.enhancementStoneDropChance})
        EXPECT_NEAR(chance, firstDropChance + 0.02, 1e-6);
}

TEST_F(SkillsScreen, ATierConfirmationChecksTheCoinsAgain)
{
    stats.level = 100;
    stats.coin = 2.5e12;
    Tap("skillsButton");
    Tap("tierRows/0/upgradeButton");
    // Takes one coin away while the confirmation is open, so the check made on opening it no
    // longer holds. The refusal leaves it open.
    hub.SetCoin(-1);
    Tap("tierUpgradeYes");
    EXPECT_EQ(stats.characterTierLevel, 1);
    EXPECT_TRUE(IsVisible("tierConfirm"));
}
}
