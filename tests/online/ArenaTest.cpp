/*
 * Plays the arena from the town to the result of a fight, with the test in the role of the server.
 * A tap sends a request, Answer replies to it and lets the game handle the reply, and Run passes
 * the time that countdowns, swings and uploads need. The lobby must be open before a fight, the
 * history or the shop is used, which OpenLobby and StartFight see to. Two tests leave the screens
 * aside and check the damage rules and the replacement of unknown gear directly.
 */
#include "app/GameScene.h"
#include "engine/json/Json.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace
{
using shell::ButtonColor;
using state::ItemType;
using testing::EndsWith;
using testing::HasSubstr;

constexpr const char* cannotConnect = "Cannot connect to server";
// Later figures start from these: a win leads to 1016 trophies and 3 wins, a defeat to 984
// trophies, and the single ticket is used up by one fight.
constexpr const char* standing =
    R"({"openUi":{"uid":"uid","total_points":1000,"total_wins":2,"total_losses":3,"season":7},
        "arenaInfoStats":{"uid":"uid","tickets":1}})";

/// Neither hurts the other enough to end the fight.
net::ArenaStats Dummy()
{
    return {.uid = "rival", .damage = 1, .health = 1e9, .total_points = 990, .username = "<color=red>Rex"};
}

/// A named hero of level 50 without gear (2,000 health, 1,000 damage), before the arena's gate.
struct ArenaTest : testing::Test, test::TestGame
{
    // The level is set through the constructor's callback, the name and the building once the game
    // exists. Both bases have a Run, the one in testing::Test being private, so the
    // using-declaration below is needed to make calls to it unambiguous.
    ArenaTest() : TestGame([](state::Stats& record) { record.level = 50; })
    {
        stats.SetUsername("Rowan");
        Find("arenaBuilding").Show();
    }

    using TestGame::Run;

    // Returns the body of the request, so that a test can check what was sent. Advancing by zero
    // handles the reply without moving a countdown or a fight, and the loading cover must be gone
    // afterwards, whatever the status.
    std::string Answer(std::string_view path, int status, std::string text = "")
    {
        std::string body = http.Answer(path, status, std::move(text)).body;
        game.core.loop.Advance(0);
        EXPECT_FALSE(IsVisible("loading"));
        return body;
    }

    void OpenLobby()
    {
        Tap("arenaButton");
        Answer("arena/enter", 200, standing);
    }

    // The opponent is sent as JSON and so passes through the same reading as a server's reply.
    void StartFight(const net::ArenaStats& opponent)
    {
        OpenLobby();
        Tap("findOpponentButton");
        Answer("arena/findopponent", 200, engine::ToJson(opponent));
    }

    // Closes the pop-up as well, so that the next call reports a new one. Without a pop-up the
    // text is empty.
    std::string TakePopUp()
    {
        std::string text = IsVisible("popUp") ? Text("popUpText") : "";
        Scene().shell.ui.ClosePopUp();
        return text;
    }

    ButtonColor Color(std::string_view path) const { return Find(path).GetState().color; }
    void SetClock(const char* time) { game.core.clock.SetCurrentTime(engine::DateTime::Parse(time).value()); }
};

TEST_F(ArenaTest, NeedsANameAndLevelFiftyAndRegistrationGivesTheDaysAds)
{
    // Without a name the player is asked for one before anything is sent.
    stats.SetUsername("");
    Tap("arenaButton");
    EXPECT_TRUE(IsVisible("usernameDialog"));
    EXPECT_EQ(http.Count("arena/"), 0);

    stats.SetUsername("Rowan");
    // Level 49 may still ask to enter, and the 404 leads to the lock, but registering there sends
    // nothing.
    stats.GetStats().level = 49;
    Tap("arenaButton");
    Answer("arena/enter", 404);
    EXPECT_TRUE(IsVisible("arenaLock"));
    Tap("arenaRegister");
    EXPECT_EQ(http.Count("arena/insert"), 0);

    stats.GetStats().level = 50;
    stats.GetStats().equippedShieldItem = test::OwnedItem(ItemType::Shield, 5);
    stats.GetStats().equippedSkinItem = test::OwnedItem(ItemType::Skin, 2);
    stats.GetStats().equippedSkinItem->showSkin = true;
    Tap("arenaRegister");
    // Slots without gear are sent as 0, and the skin's showSkin as the number 1.
    EXPECT_THAT(Answer("arena/insert", 201, standing),
                HasSubstr(R"("meleeId":0,"armorId":0,"shieldId":5,"helmetId":0,"bootId":0,"skinId":2,"skin_show":1)"));
    EXPECT_TRUE(IsVisible("arenaShopDot"));
    EXPECT_EQ(Text("arenaSeason"), "Season: 7");
    EXPECT_EQ(stats.GetArenaAdCanWatchCount(), 3);
    EXPECT_EQ(stats.GetArenaAdCanWatchTime(), engine::DateTime::FromDate(2026, 3, 12));
    // The reply to the registration already holds the standing, so the lobby opens without a
    // second request to enter.
    EXPECT_EQ(http.Count("arena/enter"), 1);
}

TEST_F(ArenaTest, TheStandingServesItsMinuteAndTheFighterIsUploadedOnTimeAndOnATierUpgrade)
{
    // Tickets added before the standing has arrived leave no trace: the lobby shows the server's
    // 1, not 6.
    Scene().online.arenaUI.IncreaseTicketsByAmount(5);
    OpenLobby();
    EXPECT_EQ(Text("arenaTickets"), "Tickets: 1");
    // The first upload is due ten seconds after the opening: not yet at 9.9, but done at 10.1. The
    // tier upgrade then uploads at once, without waiting for the next turn.
    Run(9.9);
    EXPECT_EQ(http.Count("arena/updatestats"), 0);
    Run(0.2);
    EXPECT_EQ(http.Count("arena/updatestats"), 1);
    stats.IncreaseCharacterTierLevel();
    EXPECT_EQ(http.Count("arena/updatestats"), 2);

    // Now 59.1 seconds after the opening, the standing is still used as it is; at 71.1 it is
    // fetched again.
    Run(49);
    Tap("arenaButton");
    EXPECT_EQ(http.Count("arena/enter"), 1);
    Run(12);
    Tap("arenaButton");
    EXPECT_EQ(http.Count("arena/enter"), 2);
    EXPECT_EQ(http.Count("arena/updatestats"), 3);
}

TEST_F(ArenaTest, AFailedRequestLiftsTheCoverAndChangesNothing)
{
    // Takes one button through four failures. A 200 with an unreadable body counts as no
    // connection, and a 503 brings no message of this kind. The screen that a success would open
    // must stay hidden each time.
    const auto expectFailures = [this](const char* button, const char* path, const char* screen)
    {
        for (const auto& [status, message] :
             {std::pair{0, cannotConnect}, {500, cannotConnect}, {200, cannotConnect}, {503, ""}})
        {
            SCOPED_TRACE(path + std::to_string(status));
            Tap(button);
            EXPECT_TRUE(IsVisible("loading"));
            Answer(path, status, "<html>");
            EXPECT_EQ(TakePopUp(), message);
            EXPECT_FALSE(IsVisible(screen));
        }
    };
    expectFailures("arenaButton", "arena/enter", "arenaLobby");
    // The 404 brings up the lock, where the button to register is found.
    Tap("arenaButton");
    Answer("arena/enter", 404);
    expectFailures("arenaRegister", "arena/insert", "arenaStanding");
    EXPECT_FALSE(stats.GetIsEnteredArena());
    OpenLobby();
    expectFailures("fightHistoryButton", "arena/fighthistory", "fightHistory");
    expectFailures("findOpponentButton", "arena/findopponent", "arenaUIHolder");

    // The second tap sends nothing while the first request is pending: four requests from the
    // helper and one from here make five.
    Tap("findOpponentButton");
    Tap("findOpponentButton");
    EXPECT_EQ(http.Count("arena/findopponent"), 5);
    // A 409 shows the server's own message, with its markup characters unchanged, and costs no
    // ticket.
    Answer("arena/findopponent", 409, R"({"message":"No <b>tickets"})");
    EXPECT_EQ(TakePopUp(), "No <b>tickets");
    EXPECT_EQ(Text("arenaTickets"), "Tickets: 1");
}

TEST_F(ArenaTest, TheSeasonCountsDownToTheLastSecondOfTheMonth)
{
    OpenLobby();
    // The date counts as written, without its offset: at 23:00 there are 59:59 left, although it
    // is 20:00 in UTC. February 2028 has 29 days, so two full days remain on the evening of the
    // 27th.
    for (const auto& [now, left] :
         {std::pair{"2026-12-31T23:00:00+03:00", ":0:0:59:59"}, {"2028-02-27T23:59:59Z", ":2:0:0:0"}})
    {
        SetClock(now);
        Tap("seasonInfoButton");
        EXPECT_THAT(Text("arenaInfoText"), EndsWith(left));
    }
    // The text follows the clock while it is open. The last digit is left out of the match, as it
    // depends on where the frames fall.
    Run(2.5);
    EXPECT_THAT(Text("arenaInfoText"), HasSubstr(":1:23:59:5"));
}

struct ArenaPaceTest : ArenaTest, testing::WithParamInterface<int>
{
};

TEST_P(ArenaPaceTest, AfterFiveSecondsTheySwingInTurnAtTheFastestSpeedOwned)
{
    const int speed = GetParam();
    // Speed 4 owns both upgrades, and the faster one must win.
    stats.GetStats().is2xArenaSpeedBought = speed >= 2;
    stats.GetStats().is4xArenaSpeedBought = speed == 4;
    StartFight(Dummy());
    // Half a second in, each check falls in the middle of a countdown second, away from its edges.
    // The last step is half a second too, which completes the five.
    Run(0.5);
    for (const char* left : {"4", "3", "2", "1", "0"})
    {
        EXPECT_EQ(Text("fightCountdown"), std::string("Fight starts in ") + left + " seconds");
        EXPECT_FALSE(IsVisible("giveUpButton"));
        EXPECT_EQ(Find("ownFighter/healthBar").GetState().value, 1);
        Run(*left == '0' ? 0.5 : 1);
    }
    Run(4);
    EXPECT_FALSE(IsVisible("fightCountdown"));
    // The bar holds a fraction of 2,000 health, and each blow of the dummy takes 1. Four seconds
    // bring two blows at speed 1, four at speed 2 and eight at speed 4, where one blow more or
    // less is accepted.
    EXPECT_NEAR(Find("ownFighter/healthBar").GetState().value * 2000, 2000 - 2 * speed, speed == 4 ? 1.01 : 0.01);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ArenaPaceTest, testing::Values(1, 2, 4));

TEST_F(ArenaTest, ArmorSoftensEveryBlowUpToTheOneThatBreaksItAndCritsMultiplyTheRest)
{
    online::ArenaFighter attacker(Scene().shell.context, online::ArenaFighter::Side::Player);
    online::ArenaFighter defender(Scene().shell.context, online::ArenaFighter::Side::Opponent);
    // The defender was built last, so its plate is the last child of the holder.
    const shell::Widget& plate = *Find("arenaUIHolder").Children().back();
    const auto strike = [&](double critChance)
    {
        // The attacker enters anew with each strike to change its critical chance, while the
        // defender enters once and carries its losses on.
        attacker.Enter({.damage = 100, .crit_chance = critChance, .crit_damage = 3, .armor_pen = 200}, {});
        defender.TakeDamage(attacker);
        return plate.Find("healthBar")->GetState().text + " " + plate.Find("armorBar")->GetState().text;
    };
    // While armor stands, 60 of 100 damage get through and 200 armor is lost: 500 falls to 440,
    // 300 to 100. The critical blow that breaks the armor is still softened, 300 to 180, which
    // leaves 260. After that the full 100 counts, and the last 300 stop at zero health.
    defender.Enter({.armor = 300, .health = 500}, {});
    EXPECT_EQ(strike(0), "440.00/500.00 100.00/300.00");
    EXPECT_EQ(strike(1), "260.00/500.00 0/300.00");
    EXPECT_EQ(strike(0), "160.00/500.00 0/300.00");
    EXPECT_FALSE(defender.IsDead());
    EXPECT_EQ(strike(1), "0/500.00 0/300.00");
    EXPECT_TRUE(defender.IsDead());
}

TEST(OpponentGear, ReplacesIdsThatTheGameDoesNotKnow)
{
    const auto skinOf = [](int id, int show)
    { return online::OpponentGear({.skin_equipped_id = id, .skin_show = show}).skinId; };
    // An unknown skin, 7, becomes skin 1, but a skin_show other than 1 gives no skin at all.
    EXPECT_EQ(skinOf(4, 1), 4);
    EXPECT_EQ(skinOf(7, 1), 1);
    EXPECT_EQ(skinOf(4, 0), 0);
    EXPECT_EQ(skinOf(4, 2), 0);

    const net::ArenaStats record{.melee_equipped_id = 60,
                                 .armor_equipped_id = 3,
                                 .shield_equipped_id = 5,
                                 .helmet_equipped_id = -1,
                                 .boot_equipped_id = 2,
                                 .skin_show = 1};
    // The unknown weapon 60 falls back to 0 and the helmet -1 to an empty slot. One armor id, 3,
    // names the armor, the shoulder and the arm.
    EXPECT_THAT(online::OpponentGear(record).Skins(),
                testing::ElementsAre("MELEE 0", "SHIELD 5", "ARMOR 3", "EMPTY", "SHOULDER 3", "ARM 3", "FEET 2",
                                     "HAIR 1", "EYES 1"));
}

TEST_F(ArenaTest, AWinIsReportedAndCountedAndTheHistoryFetchedAnew)
{
    OpenLobby();
    Tap("fightHistoryButton");
    Answer("arena/fighthistory", 200, R"({"fights":[]})");
    // The second opening shows the history already fetched; the fight below makes it stale, and
    // the count rises to 2.
    Tap("fightHistoryButton");
    Tap("fightHistoryClose");
    EXPECT_EQ(http.Count("arena/fighthistory"), 1);

    net::ArenaStats weakling = Dummy();
    weakling.health = 1;
    Tap("findOpponentButton");
    Answer("arena/findopponent", 200, engine::ToJson(weakling));
    EXPECT_EQ(Text("opponentFighter/usernameText"), "<color=red>Rex");
    Run(10);
    EXPECT_EQ(Answer("arena/fight", 200), R"({"uid":"uid","uid2":"rival","winner":"uid"})");
    EXPECT_EQ(Text("fightResultText"),
              "Congratulations! You won the fight vs <color=red>Rex and earned   16 trophies.");
    EXPECT_EQ(Color("nextOpponentButton"), ButtonColor::LightGrey);

    Tap("leaveArenaButton");
    // No reply is given here, so the figures are those the game has counted itself: 1000 + 16
    // trophies, 2 + 1 wins and 1 - 1 tickets.
    Scene().online.arenaUI.OpenArenaUIRequest();
    EXPECT_EQ(Text("arenaTrophies") + Text("arenaWins") + Text("arenaTickets"), "1016Wins: 3Tickets: 0");
    Tap("fightHistoryButton");
    EXPECT_EQ(http.Count("arena/fighthistory"), 2);
}

TEST_F(ArenaTest, GivingUpUnderAFatalBlowLosesOnce)
{
    net::ArenaStats giant = Dummy();
    // Two blows of 1,200 are needed against 2,000 health, so the second one kills.
    giant.damage = 1200;
    StartFight(giant);
    // His second swing, which is fatal, begins two seconds after his first and takes 0.17 seconds to land.
    for (int frame = 0; frame < 600 && Find("ownFighter/healthBar").GetState().value == 1; ++frame)
        Run(1.0 / 60);
    // Counted from the landing of the first blow, the second lands after 2 seconds and its swing
    // begins 0.17 earlier, at 1.83. Giving up at 1.93 therefore falls within the swing, and both
    // endings compete for the one report.
    Run(1.93);
    Tap("giveUpButton");
    Tap("giveUpYes");
    Run(2.4);
    EXPECT_EQ(Find("ownFighter/healthBar").GetState().value, 0) << "the blow was not under way";
    EXPECT_EQ(http.Count("arena/fight"), 0);
    Run(5);
    EXPECT_EQ(http.Count("arena/fight"), 1);
    EXPECT_THAT(Answer("arena/fight", 200), HasSubstr(R"("winner":"rival")"));
    EXPECT_EQ(Text("resultTrophies"), "984");
}

TEST_F(ArenaTest, AReportThatFailsInAnyWayLeadsToTheTownWithoutTheFighters)
{
    // Taken in the town before the first fight, as the measure of whether the fighters have been
    // removed.
    const auto actorsInTown = game.core.stage.VisibleActors().size();
    OpenLobby();
    for (const int status : {0, 302, 409, 503})
    {
        // Called directly, because after the first failure the town is on screen and not the lobby
        // with its button.
        Scene().online.arenaUI.FindOpponent();
        Answer("arena/findopponent", 200, engine::ToJson(Dummy()));
        // Outlasts the five-second countdown, during which the button to give up is hidden.
        Run(6);
        Tap("giveUpButton");
        Tap("giveUpYes");
        Run(3);
        Answer("arena/fight", status);
        EXPECT_EQ(TakePopUp(), "There was an unkown error while inserting fight result!");
        EXPECT_TRUE(IsVisible("townButton"));
        Run(0.1);
        EXPECT_EQ(game.core.stage.VisibleActors().size(), actorsInTown);
    }
    // The defeats count although their reports failed: four times 16 leaves 936.
    EXPECT_EQ(Scene().online.arenaUI.GetTrophies(), 1000 - 4 * 16);
}

TEST_F(ArenaTest, AnAdsTicketIsAnnouncedOnceConfirmedAndAFailureGivesTheAdBack)
{
    stats.RemoveAds();
    OpenLobby();
    Tap("arenaShopButton");
    // A tap uses up one of the three ads before the server has confirmed it, so the fourth tap
    // sends nothing.
    for (int tap = 0; tap < 4; ++tap)
        Tap("ticketAdButton");
    EXPECT_EQ(http.Count("arena/addticket"), 3);
    EXPECT_THAT(Text("adRefillText"), HasSubstr("Resets in: 11:59:5"));
    EXPECT_FALSE(IsVisible("rewardPopUp"));

    // The failure returns one ad, giving 1 of 3. The next reply confirms a ticket, and the third
    // request stays open until after midnight.
    Answer("arena/addticket", 404);
    EXPECT_EQ(TakePopUp(), cannotConnect);
    EXPECT_EQ(Text("ticketAdButton"), "Watch (1/3)");
    EXPECT_FALSE(IsVisible("rewardPopUp"));
    Answer("arena/addticket", 200);
    EXPECT_TRUE(IsVisible("rewardPopUp"));
    EXPECT_EQ(Text("arenaTickets"), "Tickets: 2");

    // Midnight refills only a shop that is opened anew, and yesterday's failures do not add to the new day.
    Tap("ticketAdButton");
    SetClock("2026-03-12T00:00:00Z");
    Run(1.1);
    EXPECT_THAT(Text("adRefillText"), HasSubstr("The time is reset!"));
    Tap("arenaShopButton");
    Answer("arena/addticket", 0);
    EXPECT_EQ(Text("ticketAdButton"), "Watch (3/3)");
    EXPECT_EQ(stats.GetArenaAdCanWatchTime(), engine::DateTime::FromDate(2026, 3, 13));
}

TEST_F(ArenaTest, TheShopSellsNothingTwiceForTheSameGems)
{
    // SetGem adds its argument to the gems, so passing the difference brings them to exactly
    // 2,000.
    stats.SetGem(2000 - stats.GetGem());
    OpenLobby();
    Tap("arenaShopButton");
    EXPECT_EQ(Color("arenaGoods/0/buy"), ButtonColor::Purple);
    EXPECT_EQ(Color("arenaGoods/1/buy"), ButtonColor::LightGrey);
    // The first tap claims the gems before the server replies. The three after it find too few
    // left and send nothing, so a single reply raises the tickets from 1 to 4.
    for (const char* card : {"arenaGoods/0/buy", "arenaGoods/0/buy", "arenaGoods/1/buy", "arenaGoods/2/buy"})
        Tap(card);
    Answer("arena/addticket", 200);
    EXPECT_EQ(http.Count("arena/addticket"), 1);
    EXPECT_EQ(Text("arenaTickets"), "Tickets: 4");
    EXPECT_EQ(Color("arenaGoods/0/buy"), ButtonColor::LightGrey);

    stats.SetGem(12000);
    Tap("arenaGoods/2/buy");
    Tap("arenaGoods/2/buy");
    // From 2,000 + 12,000 gems the two purchases took 7,800 together; the second tap on card 2
    // took nothing.
    EXPECT_EQ(stats.GetGem(), 6200);
    EXPECT_EQ(Text("arenaGoods/2/buy"), "Bought");
}
}
