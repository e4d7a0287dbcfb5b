/*
 * Plays two complete games without a window against a real server process, over real HTTP, and
 * follows both players from their first login to the prizes of an arena season. The helpers press
 * buttons by name and read the texts on screen, so the expectations are what a player would see.
 * Each player has a clock of their own that moves only in that player's waits, while the network
 * client is shared. The single test is one long story whose later numbers depend on the earlier
 * fights, so steps cannot be reordered or dropped.
 */
#include "app/GameScene.h"
#include "localserver/LocalServer.h"
#include "platform/online/QtHttpClient.h"
#include "state/hub/Curves.h"
#include "support/Paths.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using Lines = std::vector<std::string>;

constexpr int levelBoard = 0;
constexpr int arenaBoard = 6;

app::Options OptionsFor(const tools::LocalServer& server, const std::string& playerId)
{
    app::Options options;
    options.login.environment = "local";
    // Tells the two players apart, as they talk to the same server from one process.
    options.login.testPlayerId = playerId;
    options.servers.origins = {server.Url()};
    return options;
}

/// A new player who has logged in to the real server and stands in the town.
struct Player : test::FakePorts, tools::HeadlessGame
{
    // The ports come first among the base classes because the game is built on the folder and the
    // audio they provide.
    Player(platform::QtHttpClient& network, const tools::LocalServer& server, const std::string& playerId)
        : HeadlessGame(folder, audio, network, OptionsFor(server, playerId)), network(network)
    {
        Wait(0.5);
        Press({"serverLocal", "tutorialSkip", "skipTutorialYes"});
        Scene().world.mapsUI.ChangeMap(world::townMap);
        Press({"leftArrow"});
    }

    // Half a second makes ten frames of 0.05. Open requests are waited for before each frame, so
    // the outcome does not depend on how fast the server answers.
    void Wait(double seconds)
    {
        constexpr float frameTime = 0.05f;
        for (int frame = 0; frame < seconds / frameTime; ++frame)
        {
            network.WaitForReplies();
            game.core.loop.Advance(frameTime);
        }
    }

    void Press(const Lines& buttons)
    {
        for (const std::string& button : buttons)
        {
            Tap(button);
            Wait(0.5);
        }
    }

    void AskForName(const std::string& name)
    {
        Press({"leaderboardsButton"});
        Find("usernameField").Type(name);
        Press({"usernameSend"});
    }

    void ReachLevel(int level)
    {
        // Starts one level lower and earns the rest, so that the game sees a real level-up and
        // uploads it. Setting the level alone would send nothing at once.
        stats.GetStats().level = level - 1;
        stats.AddExp(state::GetMaxExp(level - 1), false);
        Wait(1);
    }

    void OpenArena()
    {
        // The arena button is there only for a hero standing at the gate, and half a second gives
        // the game time to notice him.
        constexpr float gate = 75;
        Scene().world.hero.body.position.x = gate;
        Wait(0.5);
        Press({"arenaButton"});
    }

    /// Returns the text of the result screen.
    std::string Fight(const char* button)
    {
        Press({button});
        // The limit of 60 seconds keeps a fight that never ends from hanging the test. The text is
        // then returned as it is, and the caller's expectation fails.
        for (int second = 0; second < 60 && !IsVisible("fightResult"); ++second)
            Wait(1);
        return Text("fightResultText");
    }

    Lines Standing() const
    {
        return {Text("arenaTrophies"), Text("arenaWins"), Text("arenaLosses"), Text("arenaTickets")};
    }

    /// The standing as the server has it, once the lobby's copy has gone stale.
    Lines FetchStanding()
    {
        Press({"arenaClose"});
        // Reopening the lobby earlier would show the standing it remembers and not the server's.
        Wait(61);
        OpenArena();
        return Standing();
    }

    Lines History()
    {
        Press({"fightHistoryButton"});
        Lines fights;
        for (int i = 0; i < Find("fights").GetState().rowCount; ++i)
            fights.push_back(Row("fights/" + std::to_string(i), "resultText"));
        Press({"fightHistoryClose"});
        return fights;
    }

    /// The first two places, and then the player's own.
    Lines Board(int tab)
    {
        Press({"leaderboardsButton", "boardTabs/" + std::to_string(tab)});
        // The third entry pairs the name with the rank, not the score, so "Bob 2" means second
        // place.
        Lines rows{Row("ranks/0", "scoreText"), Row("ranks/1", "scoreText"), Row("ownRank", "rankText")};
        Press({"leaderboardsClose"});
        return rows;
    }

    std::string Row(const std::string& row, const std::string& column) const
    {
        return Text(row + "/usernameText") + " " + Text(row + "/" + column);
    }

    /// Claims every gift whose title names the arena, and returns how many there were.
    int ClaimArenaRewards()
    {
        Press({"inboxButton"});
        int claimed = 0;
        // Goes from the last row to the first, because a claimed gift leaves the list and the rows
        // below it move up.
        for (int i = Find("gifts").GetState().rowCount - 1; i >= 0; --i)
        {
            const std::string gift = "gifts/" + std::to_string(i);
            if (Text(gift + "/titleText") != "Arena Season")
                continue;
            // Taps once without waiting and then once more, so the second tap falls while the
            // first claim is under way. It must not pay twice.
            Tap(gift + "/claim");
            Press({gift + "/claim", "rewardPopUpClose"});
            ++claimed;
        }
        Press({"inboxClose"});
        return claimed;
    }

    Lines Skins() const
    {
        Lines names;
        for (const state::InventorySlot& slot : stats.GetInventoryItemList(state::ItemType::Skin))
            if (slot.item)
                names.push_back(slot.item->itemName);
        return names;
    }

    platform::QtHttpClient& network;
};

TEST(TwoPlayers, MeetOnTheBoardsAndInTheArenaAndTheChampionIsPaidOnce)
{
    const test::TemporaryFolder folder;
    tools::LocalServer server(folder.Path() / "server.db");
    // Half a day is left of the month, and with it of the arena season.
    server.Start({"--now", "2026-03-31T12:00:00Z"});
    platform::QtHttpClient network;
    Player ada(network, server, "AdasPhone");
    Player bob(network, server, "BobsPhone");

    ada.AskForName("Ada");
    bob.AskForName("Ada");
    EXPECT_EQ(bob.Text("usernameError"), "Username is taken!");
    bob.AskForName("Bob");

    ada.ReachLevel(52);
    bob.ReachLevel(51);
    // The own row follows each player's place: Bob is second with 51 and first after reaching 60.
    EXPECT_THAT(bob.Board(levelBoard), ElementsAre("Ada 52", "Bob 51", "Bob 2"));
    bob.ReachLevel(60);
    EXPECT_THAT(ada.Board(levelBoard), ElementsAre("Bob 60", "Ada 52", "Ada 2"));
    EXPECT_THAT(bob.Board(levelBoard), ElementsAre("Bob 60", "Ada 52", "Bob 1"));

    // Ada registers bare-handed. The sword and the health that make her the stronger reach the server by an upload.
    for (Player* player : {&ada, &bob})
    {
        player->OpenArena();
        player->Press({"arenaRegister"});
        EXPECT_THAT(player->Standing(), ElementsAre("1000", "Wins: 0", "Losses: 0", "Tickets: 10"));
    }
    // Set after registering, so the server learns of the new strength from a later upload and not
    // from the registration.
    ada.stats.GetStats().equippedMeleeItem = test::OwnedItem(state::ItemType::Melee, 15);
    ada.stats.IncreaseCharacterTierLevel();

    EXPECT_THAT(ada.Fight("findOpponentButton"), HasSubstr("You won the fight vs Bob"));
    EXPECT_THAT(ada.Fight("nextOpponentButton"), HasSubstr("You won the fight vs Bob"));
    EXPECT_THAT(bob.Fight("findOpponentButton"), HasSubstr("You lost the fight vs Ada"));
    // Ada's two wins brought her 16 trophies each, 1000 + 32, and Bob meets her with that number.
    EXPECT_EQ(bob.Text("opponentFighter/trophiesText"), "1032");
    for (Player* player : {&ada, &bob})
    {
        player->Press({"leaveArenaButton"});
        player->OpenArena();
    }
    // Three fights took place, two started by Ada and one by Bob, at 16 trophies each: 1048
    // against 952. Only the one who starts a fight pays a ticket, so 8 and 9 of the 10 are left.
    EXPECT_THAT(ada.FetchStanding(), ElementsAre("1048", "Wins: 3", "Losses: 0", "Tickets: 8"));
    EXPECT_THAT(bob.FetchStanding(), ElementsAre("952", "Wins: 0", "Losses: 3", "Tickets: 9"));
    EXPECT_EQ(ada.History(), Lines(3, "Bob Win"));
    EXPECT_EQ(bob.History(), Lines(3, "Ada Lose"));
    EXPECT_THAT(ada.Board(arenaBoard), ElementsAre("Ada 1048", "Bob 952", "Ada 1"));
    EXPECT_THAT(bob.Board(arenaBoard), ElementsAre("Ada 1048", "Bob 952", "Bob 2"));
    // The season is still running, so there must be no prize yet.
    EXPECT_EQ(ada.ClaimArenaRewards(), 0);

    // The server is killed, not closed, and started on the same database ten seconds into the next
    // month. What it knows about the season has to come from that file.
    server.Kill();
    server.Start({"--now", "2026-04-01T00:00:10Z"});
    // The new season puts trophies, wins and losses back to the start, while the tickets grow by
    // ten, from 8 to 18.
    EXPECT_THAT(ada.FetchStanding(), ElementsAre("1000", "Wins: 0", "Losses: 0", "Tickets: 18"));
    const double gemsBefore = ada.stats.GetGem();
    // The first round finds two gifts, the gems and the skin. The second finds none, and the
    // unchanged total shows that nothing was paid again.
    for (const int rewards : {2, 0})
    {
        // Just over the 180 seconds after which the inbox fetches its list unasked.
        ada.Wait(181);
        EXPECT_EQ(ada.ClaimArenaRewards(), rewards);
        EXPECT_EQ(ada.stats.GetGem() - gemsBefore, 60000);
        EXPECT_THAT(ada.Skins(), ElementsAre("Skin Arena Legend"));
    }
}
}
