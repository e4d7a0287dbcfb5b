#pragma once

#include "drive/Driver.h"

#include <QTemporaryDir>

namespace tools
{
/// The real game in its window, with a late-game record, logged in and standing in the town.
class BenchGame
{
public:
    BenchGame();

    /// Throws if the driver refuses the command.
    void Execute(const std::string& line);

    GameRun& Run() { return driver.Run(); }
    app::GameScene& Scene() { return *Run().game.Scene(); }

    /// Keeps the hero hunting with all his skills, going through `enter` again whenever the hunt has stopped.
    void KeepFighting(const std::function<void()>& enter);

private:
    QTemporaryDir folder;
    Driver driver;
};
}
