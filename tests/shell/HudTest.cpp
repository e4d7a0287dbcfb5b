/*
 * These tests run a whole game and read the texts, colours and visibility of its on-screen
 * controls. Changes go in through the stats hub or the UI manager, and the results are looked up
 * by the path of the control.
 */
#include "app/GameScene.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace shell
{
namespace
{
TEST(Hud, FollowsTheHubAndBouncesOnlyOnGains)
{
    test::TestGame game;
    int bounces = 0;
    game.Find("status/coinText").onPulsed.Subscribe([&] { ++bounces; });
    game.stats.SetCoin(2000);
    game.stats.SetCoin(-500);
    // SetCoin adds its argument, so 2000 - 500 leaves 1500. Only the gain pulses the text.
    EXPECT_EQ(game.Text("status/coinText"), "1.50K");
    EXPECT_EQ(bounces, 1);

    game.stats.AddExp(100, false);
    EXPECT_EQ(game.Text("status/levelText"), "2");
    // Level 1 needs 80 experience, so 100 leaves 20. Level 2 then needs 80 * 2^1.25 = 190.27.
    EXPECT_EQ(game.Text("status/expSlider"), "20.00/190.27");

    game.stats.SetIsInfTier3Map(true);
    game.stats.OnSkillUsedInvoke();
    // This map lowers the attack speed of 1.5 to 1.05, shown as 105 percent.
    EXPECT_EQ(game.Text("status/attackSpeedText"), "%105");
    EXPECT_EQ(game.Find("status/damageText").GetState().textColor, engine::Color{0xFF0000});

    game.stats.SetUsername("<color=red>x");
    game.Scene().shell.ui.UpdateUsernameText();
    // Markup in a name must appear as plain text.
    EXPECT_EQ(game.Text("status/usernameText"), "<color=red>x");
}

TEST(Hud, EachModeShowsItsOwnControls)
{
    test::TestGame game;
    UIManager& ui = game.Scene().shell.ui;
    // One character for each control in the listed order, x for visible.
    const auto visible = [&game]
    {
        std::string names;
        for (const char* name : {"gameNormalUIHolderMain/status", "leftArrow", "townButton", "caveButton",
                                 "globalBossUIHolder", "arenaUIHolder", "infiniteRunUIHolder"})
            names += game.IsVisible(name) ? 'x' : '-';
        return names;
    };
    ui.ChangeGameUI(false);
    EXPECT_EQ(visible(), "xxx----");
    ui.ChangeGameUIFromTutorialFirst(false);
    EXPECT_EQ(visible(), "x-x----");
    ui.ChangeGameUI(true);
    EXPECT_EQ(visible(), "x---x--");
    ui.ChangeGameUIArena();
    EXPECT_EQ(visible(), "-----x-");
    ui.ChangeGameUIInfiniteRun();
    EXPECT_EQ(visible(), "------x");
    // The cave button stays hidden until this is set, which is why the same call shows one control
    // more than before.
    game.stats.SetIsFirstBatCollected();
    ui.ChangeGameUI(false);
    EXPECT_EQ(visible(), "xxxx---");
}
}
}
