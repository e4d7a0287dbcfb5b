/*
 * Tests saving to a real disk: the file's format, its survival of a killed process and a full
 * disk, and the folder's lock and location. The fixture leaves one finished save behind, so each
 * of its tests starts from a good file and checks what becomes of it. Saves are asked for first
 * and are on disk only after a separate wait, and the tests depend on that order.
 */
#include "platform/files/DiskFolder.h"

#include "engine/core/Log.h"
#include "state/record/Document.h"
#include "state/save/SaveGame.h"
#include "support/ReadFile.h"
#include "support/StateFakes.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

namespace platform
{
namespace
{
struct SaveOnDisk : testing::Test, test::HubFixture
{
    SaveOnDisk()
    {
        // Saving has to be allowed before it is asked for, and the wait at the end makes sure the
        // file is there when the test begins.
        saver.SetCanSave(true);
        saver.SaveLocally();
        saver.FinishSaving();
    }

    test::TemporaryFolder temporary;
    // Neither level exists beforehand, so the folder has to create both.
    std::filesystem::path path = temporary.Path() / "not" / "yet";
    DiskFolder folder{path};
    engine::Loop loop;
    test::FakeServer server;
    state::SaveGame saver{loop, hub, folder, {"tomewalker-key16", "tomewalker-iv-16"}, server, server};
};

TEST_F(SaveOnDisk, OpensWithOpenSsl)
{
    // The two hex strings are the bytes of the key and the IV given to the saver below the
    // fixture's constructor, 16 bytes each as AES-128 in CBC mode needs. The file must hold
    // nothing but the encrypted record, since any header would break the decryption.
    const std::string command =
        fmt::format("cd '{}' && openssl enc -d -aes-128-cbc -K 746f6d6577616c6b65722d6b65793136 "
                    "-iv 746f6d6577616c6b65722d69762d3136 -in savelocalpath3.json -out plain",
                    path.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(test::ReadFile(path / "plain"), state::ToDocument(stats));
}

TEST_F(SaveOnDisk, IsWholeWheneverTheProcessIsKilled)
{
    const auto recordNumber = [this](double number)
    {
        // Two fields get the same number, so a record pieced together from two saves would not
        // match.
        stats.itemMergeDamageBonus = stats.coin = number;
        return state::ToDocument(stats);
    };
    double saved = 0;
    // Runs at least 100 rounds, and goes on until 20 saves have been seen, so a slow machine
    // cannot pass without having saved.
    for (int round = 0; round < 100 || saved < 20; ++round)
    {
        ASSERT_LT(round, 5000) << "the process never got to save";
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            // The parent's writer has no thread in here.
            state::SaveGame childSaver{loop, hub, folder, {"tomewalker-key16", "tomewalker-iv-16"}, server, server};
            childSaver.SetCanSave(true);
            while (true)
            {
                // This raises the child's own copy of the number. The parent learns of it only
                // from the file.
                stats.itemMergeDamageBonus = stats.coin = ++saved;
                childSaver.SaveLocally();
                childSaver.FinishSaving();
            }
        }
        // The sleep is in microseconds and its upper bound grows: 5 milliseconds in round 0, 10 in
        // round 50. The kill thus hits different moments, and a slow child gets its chance in the
        // end.
        usleep(random.Range(0, 5000 + 100 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const state::Stats found = saver.GetSaveLocally().value();
        // A finished save must not be lost again, so the number may stand still but never fall.
        ASSERT_GE(found.coin, saved);
        saved = found.coin;
        ASSERT_EQ(state::ToDocument(found), recordNumber(saved));
    }
}

TEST_F(SaveOnDisk, SurvivesAFullDisk)
{
    const engine::LogCapture log;
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Files may grow to 1000 bytes, which is less than a save needs. Only the soft limit is
    // lowered, as a lowered hard limit could not be raised again by an ordinary process.
    const rlimit full{1000, usual.rlim_max};
    // Going over the limit raises a signal that ends the process by default. With it ignored, the
    // write fails with an error instead, as it would on a full disk.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    hub.SetCoin(5);
    saver.SaveLocally();
    // The write has to be over before the limit is lifted, or it could still succeed.
    saver.FinishSaving();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_THAT(log.Messages(engine::LogLevel::Error), testing::ElementsAre(testing::HasSubstr("Cannot write")));
    // The earlier save, with no coins, is still whole, and the half-written temporary file is
    // gone.
    EXPECT_EQ(saver.GetSaveLocally().value().coin, 0);
    EXPECT_FALSE(folder.Exists("savelocalpath3.json.tmp"));
}

TEST_F(SaveOnDisk, ThatCannotBeReadIsNotTakenForMissing)
{
    // Another server type means another path, where there is no file yet. That is an empty result
    // and not an error.
    server.type = state::MyServerType::serverdevelopment;
    EXPECT_FALSE(saver.GetSaveLocally());
    // A directory in the file's place exists but cannot be read as a file. Taking it for a missing
    // save would let a new game replace it, so this throws.
    create_directory(path / saver.GetSavePath());
    EXPECT_THROW(saver.GetSaveLocally(), state::UnreadableRecord);
}

TEST(DiskFolder, IsLockedByOneGameAtATime)
{
    const test::TemporaryFolder temporary;
    // Held in an optional so that it can be destroyed while the second folder lives on, which is
    // what releases the lock.
    std::optional<DiskFolder> first(std::in_place, temporary.Path() / "data");
    DiskFolder second(temporary.Path() / "data");
    EXPECT_TRUE(first->TryLock());
    EXPECT_FALSE(second.TryLock());
    first.reset();
    EXPECT_TRUE(second.TryLock());
}

TEST(DiskFolder, FollowsTheXdgConvention)
{
    // The XDG convention tells programs to ignore a path that is not absolute, so the default
    // below the home folder applies.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_THAT(DefaultDataFolder(), testing::EndsWith("/.local/share/tomewalker"));
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DefaultDataFolder(), "/data/tomewalker");
    unsetenv("XDG_DATA_HOME");
}
}
}
