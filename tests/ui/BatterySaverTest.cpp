/*
 * Lets the player hunt behind the battery saver and compares, frame by frame, whether the
 * overlay's widgets reported a change with whether Qt redrew the window. Each frame advances the
 * game, then the animations, then tells the window. A needless redraw fails as much as a missed
 * one.
 */
#include "app/GameScene.h"
#include "drive/SteppedWindow.h"
#include "support/TestGame.h"

#include <QtTest/qtestsystem.h>
#include <gtest/gtest.h>

namespace tools
{
namespace
{
TEST(BatterySaver, RedrawsTheWindowOnlyWhenTheOverlayChanges)
{
    SteppedAnimations animations;
    test::TestGame game([](state::Stats& record) { record.level = 30; });
    app::Core& core = game.game.core;
    app::WorldFeatures& world = game.Scene().world;
    ui::GameWindow window(core.stage, core.root, {1280, 720});
    // Otherwise the overlay takes more frames to appear the slower the machine is.
    window.spreadsWork = false;
    window.show();

    bool isDrawn = false;
    bool hasChanged = false;
    QObject::connect(&window, &QQuickWindow::afterAnimating, [&isDrawn] { isDrawn = true; });
    engine::Owner owner(core.loop);
    for (shell::Widget* const widget : core.batterySaverRoot.Children())
        owner.Listen(widget->onChanged, [&hasChanged] { hasChanged = true; });
    // After a change it waits up to 2000 ms for the redraw; without one, 15 quiet milliseconds
    // count as not redrawn.
    const auto frame = [&]
    {
        constexpr float seconds = 0.05f;
        isDrawn = hasChanged = false;
        core.loop.Advance(seconds);
        animations.Advance(seconds);
        Q_EMIT window.advanced();
        // Qt draws a few milliseconds after it is asked to.
        return QTest::qWaitFor([&isDrawn] { return isDrawn; }, hasChanged ? 2000 : 15);
    };

    world.mapsUI.ChangeMap(1);
    game.Run(2);
    world.playerAutoFarm.ActivateAutoFarm();
    frame();
    world.batterySaver.StartBatterySaver();
    // Frames in which the overlay is still appearing are not judged.
    for (int settling = 0; settling < 5; ++settling)
        frame();

    int redraws = 0;
    for (int count = 0; count < 200; ++count)
    {
        const bool isRedrawn = frame();
        ASSERT_EQ(isRedrawn, hasChanged) << "in frame " << count;
        redraws += isRedrawn ? 1 : 0;
    }
    // Shows that the hunt really went on; a game at rest would need few redraws anyway.
    EXPECT_NE(game.Text("saverEnemies"), "0");
    EXPECT_LT(redraws, 30);
}
}
}
