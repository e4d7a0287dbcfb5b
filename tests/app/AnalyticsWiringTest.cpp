/*
 * Plays a short game and reads the saved analytics file back, to check that the counted seconds
 * are written on losing focus and on quitting.
 */
#include "support/TestGame.h"

#include "app/GameScene.h"

#include "shell/analytics/AnalyticStats.h"

#include <gtest/gtest.h>

namespace
{
using shell::Counter;

TEST(AnalyticsWiring, TheTimeUnderAutoHuntReachesTheFileWhenTheGameIsLeft)
{
    test::TestGame game([](state::Stats& stats) { stats.level = 5; });
    const auto stored = [&game](Counter counter)
    {
        // Waits for the pending save, so that the file read next is up to date.
        game.Scene().shell.analytics.FinishSaving();
        const std::string bytes = game.folder.Read("analyticslocalpath3.json").value();
        return shell::AnalyticStats::FromJson(game.game.core.cipher.DecryptStringFromBytes_Aes(bytes))[counter];
    };
    game.Run(1);
    game.Tap("autoHuntButton");
    game.Tap("autoHuntSwitch");

    game.Run(2);
    game.device.onFocusChanged.Raise(false);
    EXPECT_NEAR(stored(Counter::totalAutoFarmUsedInSeconds), 2, 0.1);

    game.Run(1);
    game.device.onQuitting.Raise();
    // The play time covers all three runs, 1 + 2 + 1 seconds, while auto hunt counted only the
    // middle one up to the loss of focus.
    EXPECT_NEAR(stored(Counter::totalPlayTimeInSeconds), 4, 0.1);
}
}
