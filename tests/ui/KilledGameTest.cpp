/*
 * Plays the game in a separate process, kills it without warning and checks how much of its
 * growing bank survives. The runs share one data folder, so each kill sets the sum that the next
 * login must still show. Commands go in through standard input, and the answers come back as lines
 * of JSON from which the bank is read.
 */
#include "support/Paths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QProcess>

namespace tools
{
namespace
{
/// The game in a process of its own, with the books' bank as the measure of its progress: it grows every second.
class PlayedGame
{
public:
    explicit PlayedGame(const std::filesystem::path& dataFolder)
    {
        process.setStandardErrorFile(QProcess::nullDevice());
        process.setWorkingDirectory(test::SourcePath("tests/scenarios/steps").c_str());
        process.start(test::ProgramPath("tomewalker-drive").c_str(),
                      {"--size", "640x360", "--data", dataFolder.c_str()});
    }

    /// Returns the bank at the login, and then after each second, until the process was killed in full play some time
    /// after `seconds`.
    std::vector<double> PlayUntilKilled(const QByteArray& opening, std::size_t seconds)
    {
        constexpr int patienceMilliseconds = 300'000;
        // More seconds are queued than the longest run's 130, so the kill falls in full play and
        // not after the last command.
        constexpr int secondsQueued = 400;
        process.write("include login.drive\nstate\n" + opening + QByteArray("wait 1\nstate\n").repeated(secondsQueued));
        while (banks.size() <= seconds && process.waitForReadyRead(patienceMilliseconds))
            ReadAnswers();
        process.kill();
        process.waitForFinished();
        // Collects the answers that were sent before the kill but not yet read.
        ReadAnswers();
        return banks;
    }

private:
    void ReadAnswers()
    {
        // A line cut off by the kill stays unread, as parsing half an object would throw.
        while (process.canReadLine())
        {
            const auto answer = nlohmann::json::parse(process.readLine().toStdString());
            EXPECT_EQ(answer.value("error", ""), "");
            if (answer.contains("state"))
                banks.push_back(answer["state"]["bookBankTotal"]);
        }
    }

    QProcess process;
    std::vector<double> banks;
};

TEST(KilledGame, LosesAtMostTheLastMinute)
{
    constexpr std::size_t minute = 61;
    const test::TemporaryFolder folder;
    const std::pair<const char*, std::size_t> runs[] = {
        {"set booksTotalIncomePerSecond 5\nrestart\ninclude town.drive\ninclude first-map.drive\n", 110},
        {"dismiss offlineClose\ndismiss offlineLeave\ntap settingsButton\ntap settingsBatterySaver\n", 75},
        {"focus off\n", 130},
        {"", 0}};

    double safe = 0;
    for (const auto& [opening, seconds] : runs)
    {
        const std::vector<double> banks = PlayedGame(folder.Path()).PlayUntilKilled(opening, seconds);
        ASSERT_GT(banks.size(), seconds) << opening;
        EXPECT_GE(banks.front(), safe) << opening;
        if (seconds == 0)
            break;
        // With 110 seconds there are at least 111 readings, so the one at index 49 or later is the
        // sum that must survive.
        safe = banks.at(banks.size() - 1 - minute);
        ASSERT_GT(safe, banks.front()) << "the bank must grow";
    }
}
}
}
