/*
 * Walks the start of the game from the version check through sign-in and server choice to the
 * login, with HTTP replies, accounts and the save folder all faked in memory. The tests check
 * which save is adopted, that failures can be retried, and how linked accounts and push topics
 * behave. One launch stands for one run of the game, and what outlasts it lies in the folder it
 * was given. Requests must be answered in the order the game sends them, version first and login
 * after a server has been chosen.
 */
#include "engine/core/Log.h"
#include "net/CurrentTime.h"
#include "net/ServerCloudSave.h"
#include "online/login/LoginHandler.h"
#include "online/login/LoginScreen.h"
#include "platform/online/LocalAccounts.h"
#include "platform/online/LocalPush.h"
#include "shell/sound/SilentAudio.h"
#include "state/record/Defaults.h"
#include "state/record/Document.h"
#include "state/save/SaveGame.h"
#include "support/FakeHttp.h"
#include "support/StateFakes.h"

#include <gmock/gmock.h>

namespace online
{
namespace
{
using Step = platform::LocalAccounts::Step;
using testing::ElementsAre;
using testing::HasSubstr;

// The game and the tests share this cipher, so that a save written by a test can be read by the
// launch that follows.
const state::AESManager cipher("0123456789abcdef", "0123456789abcdef");
// This is where the game keeps its save once ChooseServer has made its pick, so the two must be
// changed together.
const std::string saveName = "saveprodpath3.json";
const engine::DateTime noon = test::Date("2030-01-09T12:00:00Z");
const std::string currentVersion = R"({"data":{"version_game":6}})";

/// One start of a "prod" game, up to the version check's request.
struct Launch
{
    explicit Launch(test::MemoryFolder& folder) : folder(folder)
    {
        // The subscription comes before the start, so no login can go uncounted.
        handler.onLoggedIn.Subscribe([this] { ++logins; });
        signIn.Start();
    }

    void Answer(std::string_view path, int status, const std::string& text = "")
    {
        http.Answer(path, status, text);
        // A short run of the loop lets it deliver what the reply has set off before the test looks
        // at the result.
        loop.Run(0.1);
    }

    void Tap(shell::Button& button)
    {
        button.Tap();
        loop.Run(0.1);
    }

    /// Goes on to the login's request.
    void ChooseServer()
    {
        Answer("gameversion", 200, currentVersion);
        Tap(screen.anonymousSignInButton);
        Tap(screen.serverButtons[2]);
    }

    // A button under the loading cover cannot be reached, so being visible is not enough.
    bool Offers(const shell::Widget& widget) const { return widget.IsVisible() && !screen.loadingCover.IsShown(); }

    // Held by reference, so the files stay when the launch ends and a later one can find them. The
    // members below are declared in the order they depend on each other.
    test::MemoryFolder& folder;
    engine::LogCapture log;
    test::FakeHttp http;
    shell::SilentAudio audio;
    engine::Random random{1};
    engine::Loop loop;
    net::MyServer server;
    net::API api{http, server, {{"", "", "https://one"}}};
    net::CurrentTime clock{loop, api};
    net::ServerCloudSave cloud{loop, api};
    state::StatsManager hub{clock, random};
    state::SaveGame saveGame{loop, hub, folder, cipher, server, cloud};
    platform::LocalAccounts accounts{loop, folder};
    shell::Widget root;
    LoginScreen screen{root};
    FirebaseLogin signIn{loop, api, accounts, accounts, screen, {"prod"}};
    // The device's time is fixed at noon, while the login reply says 13:00.
    LoginHandler handler{screen, {loop, api, server, clock, hub, saveGame, signIn, audio, [] { return noon; }}};
    int logins = 0;
};

// The tick count shifts the record's time, and a single tick is enough to make one record newer
// than another.
std::string Record(const std::string& uid, double gems, std::int64_t ticksAfterNoon = 0)
{
    state::Stats stats = state::InstantiateStats(noon + engine::TimeSpan{ticksAfterNoon}, uid);
    stats.gem = gems;
    return state::ToDocument(stats);
}

std::string LoginReply(const std::string& record)
{
    // The record is pasted in as raw JSON, not as a quoted string, so "null" becomes a real null:
    // an account without a cloud save.
    return R"({"data":{"uid":"me","username":null,"currentTime":"2030-01-09T13:00:00Z","jsonData":)" + record + "}}";
}

TEST(LoginTest, ChoosesTheRecordOrOverwritesNothing)
{
    constexpr int local = 111;
    constexpr int remote = 222;
    constexpr int retry = 0;
    // Each case gives the save on the device, the server's copy, and the gems of the record that
    // must win. The newer record wins, and on a tie the local one does. A missing or unreadable
    // server copy also leaves the local one in place. If neither side has a usable record of this
    // player, the login must not go through, since a fresh start could overwrite something.
    const struct
    {
        std::string file;
        std::string serverCopy;
        int adopted;
    } cases[] = {
        {"", Record("the player id", remote), remote},
        {Record("me", local), Record("me", remote, 1), remote},
        {Record("me", local), Record("me", remote), local},
        // Registered on a device whose clock runs ahead, and back before the first cloud save.
        {Record("me", local), Record("the player id", remote, 1), local},
        {Record("me", local), "null", local},
        {Record("me", local), R"({"level":"high"})", local},
        {"", "null", retry},
        {"damaged", "null", retry},
        {Record("other", local), "null", retry},
    };
    for (const auto& given : cases)
    {
        // The reference points into the array, so the difference of the addresses is the case's
        // index in a failure message.
        SCOPED_TRACE(&given - cases);
        test::MemoryFolder folder;
        if (!given.file.empty())
            folder.Write(saveName, cipher.EncryptStringToBytes_Aes(given.file));
        Launch game(folder);
        game.ChooseServer();
        // Taken only now because the accounts use the same folder, and what sign-in stores there
        // should not count as a change.
        const auto before = folder.Files();
        game.Answer("login", 200, LoginReply(given.serverCopy));
        if (given.adopted == retry)
        {
            game.loop.Run(61, 3);
            EXPECT_TRUE(game.Offers(game.screen.tryAgainForLoginButton));
            // Saves may still be waiting to be written. Finishing them first makes sure that a
            // late overwrite would show up in the comparison.
            game.saveGame.FinishSaving();
            EXPECT_EQ(folder.Files(), before);
            EXPECT_EQ(game.http.Count("gamestate"), 0);
            continue;
        }
        EXPECT_EQ(game.logins, 1);
        EXPECT_EQ(game.saveGame.GetSaveLocally().value().gem, given.adopted);
        // The adopted record carries the uid from the login reply, even where the server's copy
        // was stored under another id.
        EXPECT_EQ(game.saveGame.GetSaveLocally().value().uid, "me");
    }
}

TEST(LoginTest, NoFailedRequestIsADeadEnd)
{
    // The last two cases are replies that do arrive but cannot be used: a page of HTML, and a 200
    // whose JSON lacks the data.
    for (const auto& [status, text] : {std::pair{0, ""}, {500, ""}, {502, ""}, {403, "<html>"}, {200, "{}"}})
    {
        SCOPED_TRACE(status);
        test::MemoryFolder folder;
        Launch game(folder);
        game.Answer("gameversion", status, text);
        EXPECT_THAT(game.screen.infoMessage.Text(), HasSubstr("Error while fetching game version."));
        game.Tap(game.screen.tryAgainForVersionButton);
        game.ChooseServer();

        game.Answer("login", status, text);
        EXPECT_EQ(game.screen.infoMessage.Text(), "Internal server error. Please try again later.");
        game.Tap(game.screen.tryAgainForLoginButton);
        // 404 means that the account is unknown and leads on to registering. When that fails, the
        // retry starts from the login again, which also covers a registration the server did carry
        // out.
        game.Answer("login", 404);
        game.Answer("register", status, text);
        game.Tap(game.screen.tryAgainForLoginButton);
        game.Answer("login", 200, LoginReply(Record("me", 1)));
        EXPECT_EQ(game.logins, 1);
    }
}

TEST(LoginTest, RegisteringAnewKeepsTheEarlierSave)
{
    test::MemoryFolder folder;
    // The text is not encrypted, so the game cannot read it as a save. Registering still moves it
    // aside under a new name instead of writing over it.
    folder.Write(saveName, "years of play");
    Launch game(folder);
    game.ChooseServer();
    game.Answer("login", 404);
    game.Answer("register", 200, LoginReply("null"));
    EXPECT_EQ(game.logins, 1);
    EXPECT_EQ(folder.Read(saveName + ".replaced-1"), "years of play");
}

TEST(LoginTest, TheWatchdogOfAnAnsweredCheckLeavesTheNextAlone)
{
    test::MemoryFolder folder;
    Launch game(folder);
    game.loop.Run(2);
    game.Answer("gameversion", 500);
    game.Tap(game.screen.tryAgainForVersionButton);
    // The first check would now be 4.7 seconds old and the second is 2.6. A timer left over from
    // the first would end the second too early and replace the message.
    game.loop.Run(2.5);
    EXPECT_EQ(game.screen.infoMessage.Text(), "Checking game version...");
}

TEST(LoginTest, EveryFailedSignInCanBeTriedAgain)
{
    for (const Outcome outcome : {Outcome::Cancelled, Outcome::Failed})
    {
        test::MemoryFolder folder;
        Launch game(folder);
        // Each spoiled step fails once and then works, which the order of the taps below relies
        // on.
        for (const Step step : {Step::Dependencies, Step::Anonymous, Step::Platform, Step::Credential})
            game.accounts.Spoil(step, outcome);
        game.Answer("gameversion", 200, currentVersion);
        // The failed dependencies send the player back to the version button, so the version has
        // to be answered a second time.
        game.Tap(game.screen.tryAgainForVersionButton);
        game.Answer("gameversion", 200, currentVersion);
        auto& playGames = game.screen.playGamesSignInButton;
        // The first tap meets the spoiled anonymous step, the next two the platform and the
        // credential, and the last one succeeds.
        for (auto* button : {&game.screen.anonymousSignInButton, &playGames, &playGames, &playGames})
        {
            EXPECT_TRUE(game.Offers(*button));
            game.Tap(*button);
        }
        EXPECT_TRUE(game.Offers(game.screen.chooseServerUI));
        EXPECT_FALSE(game.signIn.GetIsAnonymous());
    }
}

TEST(LoginTest, ALinkedAccountComesBackAndCannotBeLinkedTwice)
{
    test::MemoryFolder folder;
    std::vector<std::string> texts;
    const auto link = [&texts](Launch& game)
    {
        // Subscribing anew for each attempt keeps it to one text per call. With the subscriptions
        // left in place, three attempts would record 1 + 2 + 3 = 6 texts. The loop has to run
        // before unsubscribing, or the result would go unheard.
        const auto id = game.signIn.OnGooglePlayLinkedEvent.Subscribe([&](bool, const std::string& text)
                                                                      { texts.push_back(text); });
        game.signIn.LinkAccountWithPlayGames();
        game.loop.Run(0.1);
        game.signIn.OnGooglePlayLinkedEvent.Unsubscribe(id);
    };
    Launch first(folder);
    first.ChooseServer();
    const std::string playerId = first.signIn.GetUserUID();
    first.accounts.Spoil(Step::Platform, Outcome::Failed);
    first.accounts.Spoil(Step::Link, Outcome::Cancelled);
    // Two attempts use up the spoiled steps, and the third links the account.
    for (int attempt = 0; attempt < 3; ++attempt)
        link(first);
    first.signIn.SignOut();
    EXPECT_THAT(first.log.Messages(engine::LogLevel::Info), testing::Each(testing::Not(HasSubstr(playerId))));

    Launch second(folder);
    second.ChooseServer();
    // This launch signed in as a new anonymous player, and the platform account already belongs to
    // the first one, so linking is refused.
    link(second);
    second.signIn.SignOut();
    EXPECT_THAT(texts,
                ElementsAre("Unknown Error", "Cancelled.", HasSubstr("successfully"), HasSubstr("anouther user")));

    Launch third(folder);
    third.Answer("gameversion", 200, currentVersion);
    third.Tap(third.screen.playGamesSignInButton);
    // Signing in through the platform account leads back to the player who was linked to it, not
    // to the second one.
    EXPECT_EQ(third.signIn.GetUserUID(), playerId);
}

TEST(PushTest, OnlyTheFirstSessionSubscribes)
{
    test::HubFixture state;
    engine::Loop loop;
    platform::LocalPush push;
    // Creating the first session subscribes, and the temporary is gone after this line. The second
    // learns from the shared hub that this has been done, so the topic is listed once.
    FirebaseMessages(loop, state.hub, push).UnSubscribeToOther();
    FirebaseMessages later(loop, state.hub, push);
    EXPECT_THAT(push.topics, ElementsAre("leaderboards"));

    push.isReachable = false;
    later.UnSubscribeToLeaderboard();
    // The player's choice is recorded even though the push service cannot be reached.
    EXPECT_FALSE(state.stats.subscribedToLeaderboardNotifications);
}
}
}
