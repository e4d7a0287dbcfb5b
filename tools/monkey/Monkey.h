#pragma once

#include "engine/core/Log.h"
#include "monkey/FaultyNetwork.h"
#include "monkey/Hands.h"
#include "monkey/Progress.h"

namespace tools
{
/// Plays the real game at random over a faulty network, and checks after every action that nothing has gone wrong.
class Monkey
{
public:
    explicit Monkey(std::uint64_t seed);

    /// Plays as a new player who is given that progress, in an empty data folder. Throws at the first fault.
    void Play(const Progress& progress, int actions, const std::string& dataFolder);

    /// The screens that it has seen and missed, and what the proxy did.
    std::string Report() const;
    /// The latest actions, oldest first.
    const std::deque<std::string>& Trail() const { return trail; }
    /// False if there is no window or the file cannot be written.
    bool SaveScreenshot(const QString& file);

private:
    void Begin(const Progress& progress);
    void Start();
    void Quit();
    void Step();
    void Meddle();
    void Note(std::string action);

    bool NoteScreens();
    void CheckWayOut(const std::vector<SeenItem>& seen);
    void CheckLogs();

    engine::Random random;
    SteppedAnimations animations;
    engine::LogCapture log;
    Hands hands;
    FaultyNetwork::Tally faults;
    /// Whether each was seen.
    std::map<std::string, bool> screens;
    std::deque<std::string> trail;
    int actionsConfined = 0;
    std::size_t rewardsWaitingBefore = 0;

    GameRun::Settings settings;
    std::optional<FaultyNetwork> network;
    std::optional<GameRun> run;
};
}
