/*
 * These tests cover the counters the game collects about play: how they are written as JSON, fed
 * by hub events and time, saved encrypted and uploaded. The fixture puts an AnalyticsManager on a
 * hand-driven loop, a fake HTTP layer and a folder in memory. Running the loop moves time, and
 * Answer completes an upload that is waiting. Calling Start again stands for a new launch, because
 * the folder and the hub stay while the manager is replaced.
 */
#include "engine/core/Log.h"
#include "net/API.h"
#include "shell/analytics/AnalyticsManager.h"
#include "state/save/AESManager.h"
#include "support/FakeHttp.h"
#include "support/StateFakes.h"

#include <gmock/gmock.h>

namespace
{
using shell::AnalyticStats;
using shell::Counter;
using testing::HasSubstr;

constexpr const char* localFile = "analyticslocalpath3.json";
constexpr const char* endpoint = "users/update/analytics";

struct Analytics : testing::Test, test::HubFixture
{
    // Destroys the running manager, if there is one, before it builds the next, so two never share
    // the folder.
    void Start() { manager.emplace(loop, hub, api, folder, cipher, server); }
    double Counted(Counter counter) const { return manager->GetAnalyticStats()[counter]; }

    // Reads the file itself and not the live record. FinishSaving comes first so that a save still
    // under way isn't missed, and a file that doesn't exist makes value() throw.
    double Stored(Counter counter)
    {
        manager->FinishSaving();
        return AnalyticStats::FromJson(cipher.DecryptStringFromBytes_Aes(folder.Read(localFile).value()))[counter];
    }

    // Gives the waiting upload this status and returns the body that was sent. The short run lets
    // the manager handle the reply before the test goes on.
    std::string Answer(int status)
    {
        std::string body = http.Answer(endpoint, status).body;
        loop.Run(0.1);
        return body;
    }

    engine::Loop loop;
    test::FakeHttp http;
    net::MyServer server;
    net::API api{http, server, {}};
    test::MemoryFolder folder;
    state::AESManager cipher{"0123456789abcdef", "fedcba9876543210"};
    std::optional<shell::AnalyticsManager> manager;
};

TEST(AnalyticStats, WritesEachCounterUnderItsKeyAndInItsType)
{
    // An unknown key is skipped, a key with a capital first letter still finds its counter, and a
    // whole number is accepted for a decimal counter.
    AnalyticStats record = AnalyticStats::FromJson(R"({"newer":[1],"PetsOpened":3,"totalCoinsEarned":2})");
    record.Add(Counter::totalPlayTimeInSeconds, 0.1);
    // Nth steps from the first potion's counter to the one for this potion, so the two enums must
    // keep the same order.
    record.Add(Nth(Counter::damagePotionUpgraded, state::PotionId::Exp), 4);
    // Whole-number counters stop at the 32-bit maximum, 2,147,483,647.
    record.Add(Counter::booksAddToBankCollected, 1e12);

    const std::string json = record.ToJson();
    EXPECT_THAT(json, testing::StartsWith(R"({"totalCoinsEarned":2.0,"totalCoinsSpent":0.0,)"));
    EXPECT_THAT(json, HasSubstr(R"("totalPlayTimeInSeconds":0.1,)"));
    EXPECT_THAT(json, HasSubstr(R"("expPotionUpgraded":4,)"));
    EXPECT_THAT(json, HasSubstr(R"("petsOpened":3,)"));
    EXPECT_THAT(json, testing::EndsWith(R"("booksAddToBankCollected":2147483647})"));
}

TEST_F(Analytics, CountsCurrenciesMergesAndTime)
{
    Start();
    bool isHunting = true;
    // The condition is read again as time passes, so only the 2 seconds before isHunting turns
    // false are counted, out of 5.
    manager->CountTimeWhile(Counter::totalAutoFarmUsedInSeconds, [&] { return isHunting; });
    hub.SetCoin(70);
    hub.SetCoin(-50);
    hub.SetGem(9);
    hub.SetGem(-4);
    const state::Item boots = test::OwnedItem(state::ItemType::Boot, 1);
    hub.AddItem(boots, 0);
    hub.MergeItem(boots, 0);
    loop.Run(2);
    isHunting = false;
    loop.Run(3);

    using enum Counter;
    // With one session the average equals the total of 5 seconds. Times are sums of small steps,
    // hence the tolerance.
    for (const auto& [counter, expected] : {std::pair{totalCoinsEarned, 70},
                                            {totalCoinsSpent, 50},
                                            {totalGemsEarned, 9},
                                            {totalGemsSpent, 4},
                                            {bootsMerged, 1},
                                            {sessionsCount, 1},
                                            {totalPlayTimeInSeconds, 5},
                                            {averageSessionLengthInSeconds, 5},
                                            {totalAutoFarmUsedInSeconds, 2}})
        EXPECT_NEAR(Counted(counter), expected, 1e-3) << engine::Index(counter);
}

TEST_F(Analytics, TheServerGetsEveryCountExactlyOnce)
{
    hub.SetUID("u1");
    Start();
    manager->Aggregate(Counter::petsOpened);
    // The first upload leaves 10 seconds after the start: nothing at 9.9, one request at 10.1.
    loop.Run(9.9);
    EXPECT_EQ(http.Count(endpoint), 0);
    loop.Run(0.2);
    // A failed upload must not lose its count. The 1 it carried stays, and the next pet makes it
    // 2.
    EXPECT_THAT(Answer(500), testing::StartsWith(R"({"uid":"u1","jsonData":{"totalCoinsEarned")"));

    manager->Aggregate(Counter::petsOpened);
    loop.Run(300);
    // These 5 arrive while the request with 2 is on its way. Success takes off only the 2 that
    // were sent, so 5 remain, in memory and on disk.
    manager->Aggregate(Counter::petsOpened, 5);
    loop.Run(301);
    EXPECT_EQ(http.Count(endpoint), 2) << "One upload runs at a time.";
    EXPECT_THAT(Answer(204), HasSubstr(R"("petsOpened":2,)"));
    EXPECT_EQ(Stored(Counter::petsOpened), 5);

    loop.Run(300);
    EXPECT_THAT(Answer(200), HasSubstr(R"("petsOpened":5,)"));
    EXPECT_EQ(Counted(Counter::petsOpened), 0);
}

TEST_F(Analytics, EachServerKeepsItsOwnFileAcrossStarts)
{
    Start();
    // A missing file is first replaced by an empty record and the session is counted afterwards,
    // so the file says 0 while the live count is already 1.
    EXPECT_EQ(Stored(Counter::sessionsCount), 0);
    loop.Run(61);
    Start();
    EXPECT_EQ(Counted(Counter::sessionsCount), 2);

    server.ChooseServer(state::MyServerType::server2production);
    Start();
    EXPECT_EQ(Counted(Counter::sessionsCount), 1);
    // Stored still reads the first server's file. It holds 1 although the last manager for that
    // server had counted 2.
    EXPECT_EQ(Stored(Counter::sessionsCount), 1);
    EXPECT_TRUE(folder.Exists("analyticsprodpathsv2.json"));
}

TEST_F(Analytics, ADamagedFileIsReplacedWithAWarning)
{
    // An empty file, bytes that can't be decrypted, JSON that isn't an object, and an object with
    // one wrong value. In the last case the good count of 7 is dropped too, so a record is taken
    // whole or not at all.
    for (const std::string& bytes : {std::string(), std::string("rubbish"), cipher.EncryptStringToBytes_Aes("[1]"),
                                     cipher.EncryptStringToBytes_Aes(R"({"sessionsCount":7,"petsOpened":"x"})")})
    {
        // Made anew in each round, so exactly one warning is expected per damaged file.
        const engine::LogCapture log;
        folder.Write(localFile, bytes);
        Start();
        EXPECT_EQ(Counted(Counter::sessionsCount), 1);
        EXPECT_EQ(Stored(Counter::sessionsCount), 0);
        EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), 1U);
    }
}
}
