/*
 * Runs SaveGame against a folder in memory, a fake server and a loop whose time the tests advance.
 * Local saves are written on another thread, so a test calls FinishSaving or GetSaveLocally, which
 * wait for pending writes, before it checks the result. Nothing is saved until SetCanSave(true).
 * FaultyFolder notes the order of the disk operations and makes chosen ones fail, to show which
 * record is left after each.
 */
#include "state/save/SaveGame.h"

#include "engine/core/Log.h"
#include "state/record/Document.h"
#include "support/StateFakes.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace state
{
namespace
{
using engine::LogLevel;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::SizeIs;

constexpr const char* localFile = "savelocalpath3.json";

/// Notes its operations, and fails the one that is named. A failed write leaves half of its bytes. Given a disk that is
/// not ready, a write waits for it.
struct FaultyFolder : test::MemoryFolder
{
    void Write(const std::string& name, std::string_view bytes) override
    {
        // The wait ends after 2 seconds, so a save that blocks the test's own thread sets wasStuck
        // and fails the test instead of hanging it.
        if (disk.valid() && disk.wait_for(std::chrono::seconds(2)) == std::future_status::timeout)
            wasStuck = true;
        MemoryFolder::Write(name, bytes.substr(0, bytes.size() / 2));
        Reach("Write");
        MemoryFolder::Write(name, bytes);
    }

    void Flush(const std::string& /*name*/) override { Reach("Flush"); }

    void Rename(const std::string& from, const std::string& to) override
    {
        Reach("Rename");
        MemoryFolder::Rename(from, to);
    }

    void FlushFolder() override { Reach("FlushFolder"); }

    void Remove(const std::string& name) override
    {
        Reach("Remove");
        MemoryFolder::Remove(name);
    }

    void Reach(const std::string& operation)
    {
        operations.push_back(operation);
        if (std::ranges::count(failing, operation) > 0)
            throw FileError(operation + " failed");
    }

    // Filled on the saving thread. Read it, and change failing, only while no save is pending.
    std::vector<std::string> operations;
    std::vector<std::string> failing;
    std::shared_future<void> disk;
    bool wasStuck = false;
};

struct Saving : testing::Test, test::HubFixture
{
    engine::LogCapture log;
    engine::Loop loop;
    FaultyFolder folder;
    test::FakeServer server;
    AESManager cipher{"tomewalker-key16", "tomewalker-iv-16"};
    // Declared last, so it is destroyed first, while the loop, folder and server it was given
    // still exist.
    SaveGame saver{loop, hub, folder, cipher, server, server};
};

TEST_F(Saving, RunsOnItsTimersOnceSwitchedOn)
{
    loop.Run(400);
    saver.SaveLocally();
    saver.SaveToCloud();
    saver.FinishSaving();
    EXPECT_THAT(folder.Files(), IsEmpty());
    EXPECT_FALSE(saver.GetSaveLocally());

    saver.SetCanSave(true);
    struct Moment
    {
        int second;
        int localSaves;
        std::size_t cloudSaves;
    };
    int now = 0;
    // The timers count from SetCanSave, not from the 400 seconds before it. A cloud save comes
    // between 19 and 21 seconds and again 300 later; local saves come each minute, so 319 seconds
    // hold 5. Run takes a span, hence 21 - 19 = 2 for the second moment.
    for (const Moment moment : {Moment{19, 0, 0}, {21, 0, 1}, {59, 0, 1}, {61, 1, 1}, {319, 5, 1}, {321, 5, 2}})
    {
        loop.Run(moment.second - std::exchange(now, moment.second));
        saver.FinishSaving();
        EXPECT_EQ(std::ranges::count(folder.operations, "Write"), moment.localSaves) << now;
        EXPECT_EQ(server.uploads.size(), moment.cloudSaves) << now;
    }
}

TEST_F(Saving, SendsTheStampedRecordUnderTheLoginsUid)
{
    hub.SetUID("from-login");
    saver.SetCanSave(true);
    saver.SaveToCloud();
    saver.SetCanOfflineFarmSave(true);
    saver.SaveToCloud();

    ASSERT_THAT(server.uploads, SizeIs(2));
    EXPECT_EQ(server.uploads[0].uid, "from-login");
    EXPECT_EQ(FromDocument(server.uploads[0].jsonData).gameLastClosedTime, clock.now);
    EXPECT_EQ(FromDocument(server.uploads[0].jsonData).offlineFarmGameLastClosedTime, engine::DateTime());
    EXPECT_EQ(FromDocument(server.uploads[1].jsonData).offlineFarmGameLastClosedTime, clock.now);
    // Only 204 lies between 200 and 299, so the five answers give a single message.
    for (const int status : {0, 199, 204, 300, 500})
        server.uploads[0].answer(status, "");
    EXPECT_THAT(log.Messages(LogLevel::Info), ElementsAre("GAME STATE SAVED"));
}

TEST_F(Saving, KeepsAFileForEachServer)
{
    saver.SetCanSave(true);
    const std::array names{localFile, "savedevpath3.json", "saveprodpath3.json", "saveprodpathsv2.json",
                           "saveprodpathsv3.json"};
    for (int number = 0; number < std::ssize(names); ++number)
    {
        server.type = MyServerType{number};
        stats.coin = number;
        saver.SaveLocally();
        saver.FinishSaving();
        EXPECT_EQ(cipher.DecryptStringFromBytes_Aes(folder.Read(names[number]).value()), ToDocument(stats));
    }
    // No file belongs to type 5, so the record of type 0 is read, whose coin is 0.
    server.type = MyServerType{5};
    EXPECT_EQ(saver.GetSaveLocally().value().coin, 0);
}

TEST_F(Saving, LeavesTheOldRecordOrTheNewWhicheverOperationFails)
{
    saver.SetCanSave(true);
    saver.SaveLocally();
    saver.FinishSaving();
    EXPECT_THAT(folder.operations, ElementsAre("Write", "Flush", "Rename", "FlushFolder"));

    using Case = std::pair<std::vector<std::string>, double>;
    stats.coin = 7;
    // A failure up to Rename leaves the old coin 0, as the bytes go to a draft first. FlushFolder
    // fails after the rename, when the new 7 is already in place; it must be the last case, since
    // the others expect 0. If Remove fails too, the draft stays beside the save, which makes 2
    // files.
    for (const auto& [failing, coinOnDisk] :
         {Case{{"Write", "Remove"}, 0}, {{"Write"}, 0}, {{"Flush"}, 0}, {{"Rename"}, 0}, {{"FlushFolder"}, 7}})
    {
        log.lines.clear();
        folder.failing = failing;
        saver.SaveLocally();
        EXPECT_EQ(saver.GetSaveLocally().value().coin, coinOnDisk) << failing[0];
        EXPECT_THAT(log.Messages(LogLevel::Error), ElementsAre(testing::HasSubstr(failing[0] + " failed")));
        EXPECT_THAT(folder.Files(), SizeIs(failing.size())) << "a draft stays only if it cannot be removed";
    }
}

TEST_F(Saving, LeavesTheDiskToAThreadOfItsOwnAndReportsItsFailuresInAFrame)
{
    std::promise<void> disk;
    folder.disk = disk.get_future().share();
    saver.SetCanSave(true);
    saver.SaveLocally();
    stats.coin = 3;
    saver.SaveLocally();
    EXPECT_THAT(folder.Files(), IsEmpty());
    disk.set_value();
    // The second save is written last, so its coin 3 wins; both writes still take place.
    EXPECT_EQ(saver.GetSaveLocally().value().coin, 3);
    EXPECT_FALSE(folder.wasStuck) << "the save waited for the disk";
    EXPECT_THAT(folder.operations, testing::Contains("Write").Times(2));

    folder.failing = {"Rename"};
    saver.SaveLocally();
    // Without FinishSaving, the failure has to surface in a frame of the loop. The sleeps give the
    // saving thread about 3 real seconds, while the loop advances 5 at most, too little for a
    // timed save.
    for (int frame = 0; frame < 300 && log.lines.empty(); ++frame)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        loop.Run(1.0 / 60);
    }
    EXPECT_THAT(log.Messages(LogLevel::Error), ElementsAre("The game could not be saved: Rename failed"));
}

TEST_F(Saving, ReportsAnUnreadableFileAndLeavesItAlone)
{
    const std::string good = cipher.EncryptStringToBytes_Aes(ToDocument(stats));
    const AESManager otherKey("another-key-1234", "tomewalker-iv-16");
    const AESManager otherIv("tomewalker-key16", "another-iv-12345");
    // 100 bytes end inside a 16-byte block, while 160 are ten whole blocks of a longer text. The
    // last text decrypts and parses, so GetSaveLocally must also reject a record that lacks its
    // contents.
    for (const std::string& bytes :
         {std::string(), good.substr(0, 100), good.substr(0, 160), otherKey.EncryptStringToBytes_Aes(ToDocument(stats)),
          otherIv.EncryptStringToBytes_Aes(ToDocument(stats)),
          cipher.EncryptStringToBytes_Aes(R"({"statsVersion":8})")})
    {
        folder.Write(localFile, bytes);
        EXPECT_THROW(saver.GetSaveLocally(), UnreadableRecord);
        EXPECT_EQ(folder.Read(localFile), bytes);
    }
}

TEST_F(Saving, SetsUnreadableFilesAsideWithoutOverwritingOne)
{
    for (const char* bytes : {"first", "second"})
    {
        folder.Write(localFile, bytes);
        // The first call moves the file to -1; the second finds that name taken and uses -2.
        const std::string name = saver.SetAsideUnreadableSave();
        EXPECT_EQ(folder.Read(name), bytes);
    }
    EXPECT_THAT(folder.Files(),
                ElementsAre(Key("savelocalpath3.json.unreadable-1"), Key("savelocalpath3.json.unreadable-2")));
}

TEST_F(Saving, TheCipherPadsToTheNextBlockAndChecksItsArguments)
{
    // Padding is always added: 32 bytes already fill two blocks and still get a third, and 33
    // round up to the same 48.
    EXPECT_THAT(cipher.EncryptStringToBytes_Aes(std::string(32, 'x')), SizeIs(48));
    EXPECT_THAT(cipher.EncryptStringToBytes_Aes(std::string(33, 'x')), SizeIs(48));
    EXPECT_THROW(cipher.EncryptStringToBytes_Aes(""), std::invalid_argument);
    EXPECT_THROW(AESManager("short", "tomewalker-iv-16"), std::invalid_argument);
}
}
}
