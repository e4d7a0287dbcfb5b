/*
 * Tests the solo boss from entry to the upload of the score, with the test answering the server's
 * side by hand. A fight is entered by button, damage is added directly, and time is run until the
 * request appears. AnswerUpload then decides whether the score counts as stored.
 */
#include "app/GameScene.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace
{
using testing::HasSubstr;

struct SoloBoss : testing::Test, test::TestGame
{
    using TestGame::Run;

    SoloBoss()
    {
        stats.SetUsername("Rowan");
        RestFor(0);
    }

    // Stores a moment on the game's clock, not a duration, so the rest shrinks as time runs. Zero
    // means that he can be fought at once.
    void RestFor(double seconds)
    {
        stats.GetStats().soloBossNextAttackDateTime =
            game.core.clock.GetCurrentTime() + engine::TimeSpan::FromSeconds(seconds);
    }

    void Enter() const
    {
        Tap("soloBossButton");
        Tap("soloBossEnter");
    }

    std::string AnswerUpload(int status)
    {
        std::string body = http.Answer("set/soloboss", status).body;
        Run(0.1);
        EXPECT_FALSE(IsVisible("loading"));
        return body;
    }

    world::GlobalBossMap& boss = Scene().world.soloBoss;
};

TEST_F(SoloBoss, HeCannotBeFoughtWhileHeRests)
{
    RestFor(3 * 3600 + 5 * 60 + 9);
    Enter();
    EXPECT_FALSE(boss.GetInMap());
    EXPECT_EQ(Text("soloBossButton"), "3:5:9");

    RestFor(2);
    Run(3.1);
    EXPECT_EQ(Text("soloBossButton"), "Ready");
    EXPECT_EQ(Text("soloBossEnter"), "Enter");
}

TEST_F(SoloBoss, OnlyAStoredScoreStartsTheRest)
{
    Enter();
    boss.AddDamage(1500);
    Run(59);
    EXPECT_EQ(http.Count("set/soloboss"), 0);
    Run(2.5);
    // The fight is over by now, so this point must appear in neither upload. The retry has to send
    // the same 1500 again.
    boss.AddDamage(1);
    EXPECT_THAT(AnswerUpload(500), HasSubstr(R"("damage":1500.0)"));
    EXPECT_TRUE(boss.canEnter());

    Tap("soloBossRetry");
    EXPECT_THAT(AnswerUpload(200), HasSubstr(R"("damage":1500.0)"));
    EXPECT_FALSE(IsVisible("soloBossError"));
    EXPECT_EQ(Text("completedDamageText"), "You did 1.50K damage to the boss!");
    EXPECT_FALSE(boss.canEnter());
}

TEST_F(SoloBoss, AFightRunsOnInTownAndCannotBeEnteredTwice)
{
    Enter();
    boss.AddDamage(7);
    Run(30);
    Scene().world.mapsUI.ChangeMap(world::townMap);
    Run(2);
    Enter();
    Run(70);
    EXPECT_EQ(http.Count("set/soloboss"), 1);
    // Status 0 stands for no success either. The single upload with 7 damage shows that entering
    // again did not restart the fight.
    EXPECT_THAT(AnswerUpload(0), HasSubstr(R"("damage":7.0)"));

    Tap("soloBossGiveUp");
    Run(2);
    Enter();
    EXPECT_EQ(Text("soloBossDamage"), "Total damage dealt: 0.00");
}
}
