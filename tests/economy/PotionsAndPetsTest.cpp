/*
 * Checks buying and upgrading potions and pets, and how the pets follow the hero. Both fixtures
 * build the screens over shared state and keep references into it, so a test can change gems,
 * stones, timers or levels while a window is open. Several tests do so between the first tap and
 * the confirmation, which must check the price again. The pet tests also move a hero body and let
 * the loop run, so the followers react frame by frame.
 */
#include "economy/pets/PetsOnScreen.h"
#include "economy/pets/PetsUI.h"
#include "economy/potions/PotionsUI.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace
{
using state::PetId;
using state::PotionId;
using state::Stone;

struct Potions : testing::Test, test::ServicesFixture
{
    Potions() { potions.OpenPotionsUI(); }

    economy::PotionsUI potions{context, analytics, root};
    // A reference into the hub's state, so the tests read and set the running timer directly.
    state::Potion& damagePotion = hub.GetPotion(PotionId::Damage);
};

TEST_F(Potions, APotionWorksUntilItsTimeIsUp)
{
    const std::string plainDamage = Text("damageText");
    stats.gem = 499;
    Tap("potions/0/buy");
    EXPECT_FALSE(IsVisible("potionsUpIcons/0"));

    stats.gem = 500;
    Tap("potions/0/buy");
    EXPECT_EQ(stats.gem, 0);
    // A potion lasts 1800 seconds and loses the first one at once, which is why the icon starts at
    // 29m and not 30m.
    EXPECT_EQ(damagePotion.activeTimer, 1799);
    EXPECT_EQ(Text("potionsUpIcons/0"), "29m");
    EXPECT_NE(Text("damageText"), plainDamage);

    // 61 drops to 60 in the first run and still reads as a minute here. One second later 59 is
    // shown in seconds.
    damagePotion.activeTimer = 61;
    loop.Run(1.1);
    EXPECT_EQ(Text("potionsUpIcons/0"), "1m");
    loop.Run(1);
    EXPECT_EQ(Text("potionsUpIcons/0"), "59s");
    loop.Run(62);
    EXPECT_FALSE(IsVisible("potionsUpIcons/0"));
    EXPECT_EQ(Text("damageText"), plainDamage);
}

TEST_F(Potions, AConfirmationChecksTheGemsAgain)
{
    // The order matters: buying all starts the damage potion, and a single potion asks for
    // confirmation when it is already running.
    for (const auto& [button, price] : {std::pair{"buyAllPotions", 2000}, {"potions/0/buy", 500}})
    {
        SCOPED_TRACE(button);
        const float before = damagePotion.activeTimer;
        stats.gem = price - 1;
        Tap(button);
        EXPECT_FALSE(IsVisible("potionsConfirm"));

        stats.gem = price;
        Tap(button);
        // The gems fall short after the window has opened. The refused confirmation leaves it
        // usable, so the later yes succeeds without another tap on the button.
        stats.gem = price - 1;
        Tap("potionsConfirm/yes");
        EXPECT_EQ(damagePotion.activeTimer, before);

        stats.gem = 2 * price;
        Tap("potionsConfirm/yes");
        Tap("potionsConfirm/yes");
        EXPECT_EQ(stats.gem, price);
        // A second purchase adds its 1800 seconds to the time left, again minus the one taken at
        // once.
        EXPECT_EQ(damagePotion.activeTimer, before + 1799);
    }
    EXPECT_TRUE(hub.isPotionActive(PotionId::Exp));
}

TEST_F(Potions, AnUpgradeNeedsAllItsGemsAndStones)
{
    state::Potion& potion = hub.GetPotion(PotionId::MoveSpeed);
    potion.maxLevel = 50;
    int& purpleStones = stats.stonesList[engine::Index(Stone::Purple)];
    // Overwrites both balances before each tap, so no attempt depends on what an earlier one left.
    const auto tryWith = [&](int gems, int stones)
    {
        stats.gem = gems;
        purpleStones = stones;
        Tap("potionUpgrades/3/buy");
    };
    // Level, gems and stones for one upgrade. Each price is tried one gem short, one stone short
    // and then exactly, which must leave both balances at zero.
    const std::array<int, 3> cases[] = {{1, 500, 5},    {20, 2400, 43},  {21, 2900, 65},
                                        {30, 3980, 92}, {31, 5300, 155}, {49, 8180, 245}};
    for (const auto& [level, gems, stones] : cases)
    {
        SCOPED_TRACE(level);
        potion.level = level;
        tryWith(gems - 1, stones);
        tryWith(gems, stones - 1);
        EXPECT_EQ(potion.level, level);
        tryWith(gems, stones);
        EXPECT_EQ(std::tuple(potion.level, stats.gem, purpleStones), std::tuple(level + 1, 0, 0));
    }
    // At the maximum level even a surplus of both must not raise the potion further.
    tryWith(99999, 999);
    EXPECT_EQ(potion.level, 50);
    EXPECT_EQ(Text("potionUpgrades/3/buy"), "MAX");
    EXPECT_EQ(Text("potions/3/descriptionText"),
              "<color=green>+%510</color> movement speed for <color=green>30</color> minutes.");
}

struct Pets : testing::Test, test::ServicesFixture
{
    engine::Body hero;
    // Declared after the hero because it is given that body to follow.
    economy::PetsOnScreen followers{context, hero};
    economy::PetsUI pets{context, analytics, root};
    int& eggs = stats.stonesList[engine::Index(Stone::Egg)];
};

TEST_F(Pets, EggsOpenAPetWhoThenAppears)
{
    eggs = 10;
    pets.OpenPetUI();
    EXPECT_FALSE(IsVisible("pets/3/buy"));
    EXPECT_EQ(Text("pets/0/descriptionText"), "If the pet is owned, you get below bonuses:\n"
                                              "<color=green>+%5 attack damage</color>\n<color=green>+%5 armor</color>");
    // Ten eggs do not open a confirmation for this pet, though they pay for the first one below.
    Tap("pets/1/buy");
    EXPECT_FALSE(IsVisible("petsConfirm"));
    EXPECT_FALSE(followers.GetBody(PetId::Mysticpaw).isActive);

    Tap("pets/0/buy");
    Tap("petsConfirm/yes");
    EXPECT_EQ(eggs, 0);
    EXPECT_EQ(Text("petNameText"), "Mysticpaw(Lv.1)");
    EXPECT_EQ(Text("pets/0/buy"), "Upgrade");
    EXPECT_TRUE(followers.GetBody(PetId::Mysticpaw).isActive);

    // Upgrades the pet behind the open screen: its button must appear and show the next price
    // without the screen being reopened.
    hub.UpgradePet(PetId::Draketooth);
    EXPECT_TRUE(IsVisible("pets/3/buy"));
    EXPECT_EQ(Text("pets/3/priceText"), "<sprite=0>80");
}

TEST_F(Pets, TheConfirmationChecksThePriceAndTheMaximumAgain)
{
    const state::Pet& pet = hub.GetPet(PetId::Draketooth);
    hub.UpgradePet(pet.id);
    eggs = 80;
    pets.OpenPetUI();
    Tap("pets/3/buy");
    // The hub raises the level without taking eggs, but the next level costs more than 80, so the
    // open confirmation must refuse.
    hub.UpgradePet(pet.id);
    Tap("petsConfirm/yes");
    EXPECT_EQ(eggs, 80);

    eggs = 100'000'000;
    while (pet.petLevel < pet.maxLevel)
        hub.UpgradePet(pet.id);
    // Eggs are plentiful now, so the maximum level alone has to stop this confirmation.
    Tap("petsConfirm/yes");
    EXPECT_EQ(pet.petLevel, 25);
    EXPECT_EQ(Text("pets/3/buy"), "Max");
}

TEST_F(Pets, FollowersNeverCoverOneAnotherHoweverTheHeroWanders)
{
    for (const PetId id : state::allPets)
        hub.UpgradePet(id);
    const auto speed = static_cast<float>(hub.GetMoveSpeed().value);
    const auto leader = [this]
    {
        // Starts far to the left of the tested positions, so the result is the x of the rightmost
        // pet.
        float x = -1000;
        for (const PetId id : state::allPets)
            x = std::max(x, followers.GetBody(id).position.x);
        return x;
    };
    const auto covers = [](const engine::Actor* a, const engine::Actor* b)
    {
        const engine::Vec2 apart = a->DrawnPosition() - b->DrawnPosition();
        // Two figures overlap when they are closer than 1.6 on both axes. The test for a != b is
        // needed because the loops below also pair each actor with itself.
        return a != b && std::abs(apart.x) < 1.6f && std::abs(apart.y) < 1.6f;
    };

    // Away from them, into their midst, right through them and back again.
    for (const float target : {20.0f, 14.0f, 9.0f, 4.0f, 11.0f, -10.0f, 0.0f, 30.0f})
        for (int frame = 0; frame < 200; ++frame)
        {
            // Moves the hero by at most a tenth of his speed per frame, matching the 0.1 seconds
            // run below. The clamp makes the last step land on the target instead of passing it.
            hero.position.x += std::clamp(target - hero.position.x, -speed / 10, speed / 10);
            loop.Run(0.1);
            const auto figures = stage.VisibleActors();
            for (const engine::Actor* a : figures)
                for (const engine::Actor* b : figures)
                    ASSERT_FALSE(covers(a, b));
        }
    EXPECT_NEAR(leader(), 30, 2.5);

    // Puts the hero far ahead, so for the whole second the pets run at full pace, which is one
    // unit a second below his own.
    hero.position.x += 50;
    const float before = leader();
    loop.Run(1);
    EXPECT_NEAR(leader() - before, speed - 1, 0.1);

    followers.DeactivatePetsOnArenaEntrance();
    EXPECT_TRUE(stage.VisibleActors().empty());
    followers.CheckPets();
    // After the arena the pets are placed beside the hero at 80 straight away instead of walking
    // the distance they lagged behind.
    EXPECT_NEAR(leader(), 80, 2.5);
    EXPECT_EQ(stage.VisibleActors().size(), 5U);
}
}
